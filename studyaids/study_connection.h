#pragma once

namespace db {
class Database;
}

namespace study_connection {

// Gives `connection` a fresh connection to the question bank. When none can
// be made the user is told "Cannot open the database.  Aborting." with the
// reason and the program ends (false). When another program holds the file
// and the user gives up waiting, a connection the window already had is kept
// (true); without one, false: the window being opened closes, nothing more.
bool Reconnect(db::Database& connection);

} // namespace study_connection
