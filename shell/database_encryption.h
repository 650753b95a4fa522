#pragma once
#include <QString>

namespace db {
class Database;
}

// The splash window's hidden Encrypt and Decrypt buttons. The key is a
// setting of the user's (empty unless set), never part of the program. Our
// SQLite has no encryption, so both only say so and change nothing.
namespace shell {

// The message both buttons show.
QString EncryptionUnavailableMessage();
// The key Encrypt would use: the setting "Database/EncryptionKey", empty by default.
QString StoredEncryptionKey();
// Would encrypt the connected database with key (an empty key removes the
// encryption); tells the user it is not available and leaves the file alone.
void EncryptQuestionDatabase(db::Database& database, const QString& key);

} // namespace shell
