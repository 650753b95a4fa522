#include "db/connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace db::detail {
namespace {

// Never destroyed: connections held by statics may still go after it.
std::vector<Connection*>& OpenConnections()
{
    static auto* open = new std::vector<Connection*>;
    return *open;
}

} // namespace

Connection::Connection(sqlite3* handle, const QString& path) : handle_(handle), path_(path)
{
    OpenConnections().push_back(this);
}

Connection::~Connection()
{
    std::erase(OpenConnections(), this);
    Close();
}

void Connection::Close()
{
    // close_v2 waits for any statement still alive; none should be.
    if (handle_)
        sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

void Connection::CloseEvery()
{
    for (Connection* connection : OpenConnections())
        connection->Close();
}

void Connection::SetErrorFromHandle(int code, const QString& doing)
{
    const char* text = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(code);
    error_.Set(code, doing + QStringLiteral(": ") + QString::fromUtf8(text));
}

} // namespace db::detail
