#include "db/connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>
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

sqlite3_stmt* Connection::TakePrepared(const QByteArray& sql)
{
    return prepared_.take(sql);
}

void Connection::GiveBackPrepared(const QByteArray& sql, sqlite3_stmt* stmt)
{
    constexpr int kKept = 32;
    if (!handle_ || prepared_.size() >= kKept || prepared_.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    prepared_.insert(sql, stmt);
}

void Connection::Close()
{
    for (sqlite3_stmt* stmt : std::as_const(prepared_))
        sqlite3_finalize(stmt);
    prepared_.clear();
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
