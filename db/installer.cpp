#include "db/installer.h"

#include "db/bank_writer.h"
#include "db/sample_bank.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace db {

QString QuestionDatabasePath(const QString& documentsFolder)
{
    return QDir(documentsFolder).filePath(QStringLiteral("Brindleway Data/ZelD.rsd"));
}

QString StandardDocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

InstallResult InstallQuestionDatabase(const QString& path, const UserName& user)
{
    const QFileInfo existing(path);
    if (existing.exists() || existing.isSymLink()) {
        if (!existing.isFile())
            return {InstallStatus::Failed,
                    QStringLiteral("%1 exists but is not a file; nothing was installed.").arg(path)};
        return {InstallStatus::AlreadyPresent,
                QStringLiteral("A question database already exists at %1; it was left untouched.").arg(path)};
    }
    QString error;
    if (!WriteNewDatabase(path, SampleBank(user), &error))
        return {InstallStatus::Failed, QStringLiteral("The question database was not installed: %1").arg(error)};
    return {InstallStatus::Created, QStringLiteral("Installed the sample question database at %1.").arg(path)};
}

} // namespace db
