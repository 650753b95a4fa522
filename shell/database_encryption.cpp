#include "shell/database_encryption.h"

#include "framework/dialogs.h"

#include <QSettings>

namespace shell {

QString EncryptionUnavailableMessage()
{
    return QStringLiteral("Encrypting the question database is not available in this version. "
                          "The database was not changed.");
}

QString StoredEncryptionKey()
{
    const QSettings settings(QStringLiteral("Zeltmark"), QStringLiteral("Zeltmark"));
    return settings.value(QStringLiteral("Database/EncryptionKey"), QString()).toString();
}

// The SQLite the program links has no encryption, so whatever the key, the
// file stays as it is and the user is told.
void EncryptQuestionDatabase([[maybe_unused]] db::Database& database, [[maybe_unused]] const QString& key)
{
    fw::MsgBox(EncryptionUnavailableMessage());
}

} // namespace shell
