#include "db/connection.h"

#include "db/lock_wait.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace db::detail {
namespace {

bool lockWaitedOut = false;
quint64 operation = 1;
std::atomic<quint64> waitsBegun = 0;

// Never destroyed: connections held by statics may still go after it.
std::vector<Connection*>& OpenConnections()
{
    static auto* open = new std::vector<Connection*>;
    return *open;
}

} // namespace

quint64 CurrentOperation()
{
    return operation;
}

Connection::Connection(sqlite3* handle, const QString& path) : handle_(handle), path_(path)
{
    OpenConnections().push_back(this);
}

void Connection::SetBusyTimeout(int milliseconds)
{
    busyTimeoutMs_ = std::max(0, milliseconds);
    if (handle_)
        sqlite3_busy_handler(handle_, &Connection::WaitForLock, this);
}

// SQLite's busy handler: true to try again. Waits as SQLite's own timeout
// does, but a wait that ran out ends every wait of the user operation, so the
// reads and writes after it fail at once instead of waiting again each.
int Connection::WaitForLock(void* connection, int tries)
{
    auto* self = static_cast<Connection*>(connection);
    if (lockWaitedOut)
        return 0;
    if (tries == 0) {
        self->waiting_.start();
        if (self->busyTimeoutMs_ > 0)
            ++waitsBegun;
    }
    const qint64 waited = self->waiting_.elapsed();
    if (waited >= self->busyTimeoutMs_) {
        lockWaitedOut = self->busyTimeoutMs_ > 0;
        return 0;
    }
    static constexpr int kPauses[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int pause = kPauses[std::min<size_t>(size_t(tries), std::size(kPauses) - 1)];
    sqlite3_sleep(int(std::min<qint64>(pause, self->busyTimeoutMs_ - waited)));
    return 1;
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

} // namespace db::detail

namespace db {

bool LockWaitedOut()
{
    return detail::lockWaitedOut;
}

quint64 LockWaitsBegun()
{
    return detail::waitsBegun;
}

void ForgetLockWaits()
{
    detail::lockWaitedOut = false;
    ++detail::operation;
}

} // namespace db
