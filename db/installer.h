#pragma once
#include "db/bank_content.h"

#include <QString>

namespace db {

// Documents / "Brindleway Data" / "ZelD.rsd" for a given Documents folder.
QString QuestionDatabasePath(const QString& documentsFolder);
// The user's Documents folder as the desktop reports it (XDG user dirs).
// Needs a QCoreApplication. Empty when the system names none.
QString StandardDocumentsFolder();

enum class InstallStatus { Created, AlreadyPresent, Failed };

struct InstallResult {
    InstallStatus status;
    QString message; // one line for the user
};

// Installs the sample question database at path when nothing is there (nor
// a journal or log of a database that was: it says so, installing nothing),
// with the user's name in the settings row. An existing file is left
// untouched, whatever it holds.
InstallResult InstallQuestionDatabase(const QString& path, const UserName& user);

} // namespace db
