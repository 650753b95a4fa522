#include "db/connection.h"

#include "db/kept_mark_columns.h"
#include "db/lock_wait.h"
#include "db/mark_columns.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace db::detail {
namespace {

bool lockWaitedOut = false;
std::atomic<bool> waitsCut = false;
static_assert(std::atomic<bool>::is_always_lock_free);
quint64 operation = 1;
std::atomic<quint64> waitsBegun = 0;

// Never destroyed: connections held by statics may still go after it.
std::vector<Connection*>& OpenConnections()
{
    static auto* open = new std::vector<Connection*>;
    return *open;
}

// One of the tables only the session writes, in any letter case.
bool IsMarkTable(const char* name)
{
    if (!name)
        return false;
    for (const std::string_view table : {mark_table::List::kName, kept_mark_table::List::kName})
        if (std::strlen(name) == table.size() && sqlite3_strnicmp(name, table.data(), int(table.size())) == 0)
            return true;
    return false;
}

bool Named(const char* name, const char* expected)
{
    return name && sqlite3_stricmp(name, expected) == 0;
}

RefusedWrite lastRefused = RefusedWrite::kMarks;

int Refuse(RefusedWrite what)
{
    lastRefused = what;
    return SQLITE_DENY;
}

} // namespace

quint64 CurrentOperation()
{
    return operation;
}

RefusedWrite LastRefusedWrite()
{
    return lastRefused;
}

Connection::Connection(sqlite3* handle, const QString& path) : handle_(handle), path_(path)
{
    OpenConnections().push_back(this);
    if (handle_) {
        // Defensive: no statement can corrupt the file on purpose (writable
        // schema, the pages written directly, a journal turned off).
        sqlite3_db_config(handle_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_set_authorizer(handle_, &Connection::Authorize, this);
    }
}

// SQLite's authorizer, asked for each action of a statement as it is
// prepared; SQLITE_DENY fails the prepare with SQLITE_AUTH. Only what could
// change Mark or KeptMark, the layout or the journal is looked at, so every
// other statement costs a few comparisons, once.
// The layout (tables, indexes, views, triggers, in any schema) is the
// opening's and the upgrade's, made before this authorizer is set, or the
// new bank's (`layingOut_`): a partial or expression index, a table without
// row ids or a generated column added later would stay in the file, which
// SQLite before 3.8 then refuses whole.
int Connection::Authorize(void* connection, int action, const char* first, const char* second, const char* schema,
                          const char* trigger)
{
    const auto* self = static_cast<const Connection*>(connection);
    if (self->layingOut_)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // Rows: by the session's own statement, in the bank's own file; never
        // by a trigger, which would run on whoever wrote its table.
        if (!IsMarkTable(first))
            return SQLITE_OK;
        return self->markWrites_ > 0 && !trigger && Named(schema, "main") ? SQLITE_OK : Refuse(RefusedWrite::kMarks);
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_VTABLE:
        // In any schema: a temporary table of that name would stand in for
        // the bank's in every statement that does not name the schema.
        return Refuse(IsMarkTable(first) ? RefusedWrite::kMarks : RefusedWrite::kLayout);
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
        // The table the index or the trigger is on.
        return Refuse(IsMarkTable(second) ? RefusedWrite::kMarks : RefusedWrite::kLayout);
    case SQLITE_ALTER_TABLE:
        // SQLite names the table altered, not the name a rename gives: a
        // temporary table renamed to a mark table's name would stand in for it.
        return Refuse(IsMarkTable(second) || Named(first, "temp") ? RefusedWrite::kMarks : RefusedWrite::kLayout);
    case SQLITE_PRAGMA:
        // With it, the schema's own text could be rewritten.
        if (Named(first, "writable_schema"))
            return Refuse(RefusedWrite::kMarks);
        // How the bank is journalled and locked is set once, as it opens
        // (before this authorizer is set), for every connection; one set
        // anew would write past the watch over the file (db/own_writes.h):
        // with no journal file (MEMORY, OFF) another program's write since
        // the last commit is written over; with one that stays (PERSIST,
        // TRUNCATE, EXCLUSIVE locking) the next own write is taken for
        // another program's; in a log (WAL) it lands beside whatever file
        // lies at the path. Reading them passes. Durability (synchronous),
        // caches, memory maps and temporary files leave every write in the
        // journal and the file, where the watch sees it.
        if ((Named(first, "journal_mode") || Named(first, "locking_mode")) && second)
            return Refuse(RefusedWrite::kJournal);
        return SQLITE_OK;
    default: return SQLITE_OK;
    }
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
    if (lockWaitedOut || waitsCut)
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

sqlite3_stmt* Connection::TakePrepared(const QByteArray& sql, bool markWrites)
{
    return (markWrites ? preparedForMarks_ : prepared_).take(sql);
}

void Connection::GiveBackPrepared(const QByteArray& sql, sqlite3_stmt* stmt, bool markWrites)
{
    constexpr int kKept = 32;
    QHash<QByteArray, sqlite3_stmt*>& kept = markWrites ? preparedForMarks_ : prepared_;
    if (!handle_ || kept.size() >= kKept || kept.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    kept.insert(sql, stmt);
}

void Connection::Close()
{
    for (QHash<QByteArray, sqlite3_stmt*>* kept : {&prepared_, &preparedForMarks_}) {
        for (sqlite3_stmt* stmt : std::as_const(*kept))
            sqlite3_finalize(stmt);
        kept->clear();
    }
    // What was not committed is rolled back now, also where a statement is
    // still alive (the program ending in haste, in the middle of a walk over
    // rows): close_v2 would leave the rollback until that statement goes, and
    // the process may end before.
    if (handle_ && !sqlite3_get_autocommit(handle_))
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (handle_)
        sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

void Connection::OpenMarkWrites()
{
    ++markWrites_;
}

void Connection::CloseMarkWrites()
{
    --markWrites_;
}

void Connection::LayOut(bool layingOut)
{
    layingOut_ = layingOut;
}

const std::vector<Connection*>& Connection::EveryOpen()
{
    return OpenConnections();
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

void CutLockWaits()
{
    detail::waitsCut = true;
}

void ForgetLockWaits()
{
    detail::lockWaitedOut = false;
    detail::waitsCut = false;
    ++detail::operation;
}

} // namespace db
