#pragma once
// The tests' door to the bank's layout: the program's connections create,
// alter and drop no table, index, view or trigger once open, and another
// program's write would refuse every write after it. A test that plants a
// trigger (a write made to fail) or bends the layout runs it here, on an
// open connection of the program to `path`, as the layer laying out a bank
// does.
#include "db/connection.h"

#include <QString>
#include <sqlite3.h>

namespace test_support {

// False when no connection to `path` is open or a statement fails.
inline bool ChangeLayout(const QString& path, const QString& sql)
{
    for (db::detail::Connection* connection : db::detail::Connection::EveryOpen()) {
        if (!connection->Handle() || connection->Path() != path)
            continue;
        connection->LayOut(true);
        const bool done =
            sqlite3_exec(connection->Handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        connection->LayOut(false);
        return done;
    }
    return false;
}

} // namespace test_support
