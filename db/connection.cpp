#include "db/connection.h"

#include <sqlite3.h>

namespace db::detail {

Connection::Connection(sqlite3* handle, const QString& path)
    : handle_(handle), path_(path)
{
}

Connection::~Connection()
{
    // close_v2 waits for any statement still alive; none should be.
    if (handle_)
        sqlite3_close_v2(handle_);
}

void Connection::SetErrorFromHandle(int code, const QString& doing)
{
    const char* text = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(code);
    error_.Set(code, doing + QStringLiteral(": ") + QString::fromUtf8(text));
}

} // namespace db::detail
