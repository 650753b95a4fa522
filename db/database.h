#pragma once
#include "db/open_failure.h"
#include "db/record_set.h"
#include "db/value.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace db {

class BankClaim;
struct SessionNaming;

namespace detail {
class Connection;
}

// Whether SQLite takes `pattern` for LIKE: it refuses one longer than
// 50,000 bytes (its LIKE pattern limit) as "too complex".
bool FitsLikePattern(const QString& pattern);

// Column name and value pairs for InsertRecord.
using ColumnValues = std::vector<std::pair<QString, Value>>;

// A connection to one existing SQLite file. Statements take "?" placeholders
// and a list of values; no value is ever spliced into SQL text.
//
// The connection is in autocommit mode: each statement is committed as it
// runs, and Commit only finishes a transaction someone opened explicitly, so
// calling it with nothing pending is harmless.
class Database {
public:
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    Database();
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the claimed bank (db/bank_claim.h: the only door to a
    // connection) for reading and writing. Never creates a file. Fails (false, with an error) for a missing file, a file that is
    // not a database or holds no tables, a file that cannot be written, a
    // file that stays locked longer than the busy timeout (at most a second
    // while opening), with kEveryPage a file with a damaged page, a file that
    // is not the one claimed (BankClaim::CheckBeforeConnecting at the path,
    // then on the descriptor SQLite opened, before a byte is read), and a file a
    // later version of the program wrote until the claim accepts it
    // (BankClaim::AcceptLaterVersion). Adds what an older bank lacks, naming
    // the sessions an earlier version saved as the claim says
    // (db/earlier_sessions.h): without a naming such a bank is refused
    // (kEarlierSessionsUnnamed), and a naming stopped fails (kNamingStopped);
    // both leave the file as it was.
    bool Connect(const BankClaim& claim, OpeningCheck check = OpeningCheck::kSchema);
    // A claim that ends with the statement would leave the connection unclaimed.
    bool Connect(const BankClaim&& claim, OpeningCheck check = OpeningCheck::kSchema) = delete;
    // Why the last Connect failed; kNone after one that succeeded.
    OpenFailure ConnectFailure() const;
    bool IsConnected() const;
    QString DatabaseFile() const;

    // How long a statement waits for another connection's lock before it
    // fails with "database is locked"; once one wait has run out, the rest of
    // the user operation waits no more (db/lock_wait.h).
    void SetBusyTimeout(int milliseconds);

    // Runs a statement that reads: its rows, or why it failed (db::Selected).
    Selected SQLSelect(const QString& sql, const Values& values = {});
    // Runs one statement that changes rows (or the schema), to its end.
    bool SQLExecute(const QString& sql, const Values& values = {});
    // Inserts one row into table, setting only the named columns; the table
    // and the columns must exist in the database.
    bool InsertRecord(const QString& table, const ColumnValues& columns);
    bool Commit();
    // Whether an explicit transaction is open on this connection.
    bool InTransaction() const;

    // The outcome of the last operation on this connection.
    bool Error() const;
    int ErrorCode() const;
    QString ErrorMessage() const;
    // Why the user operation's change failed on this connection: the last
    // outcome when it failed, else the latest failure since the operation
    // began (db/lock_wait.h), which a later success, such as a row read
    // back, does not hide. Code 0 when the operation had none.
    int RefusalCode() const;
    QString RefusalMessage() const;
    // Puts back an earlier outcome (a rollback must not hide the failure that
    // caused it).
    void RestoreError(int code, const QString& message);

private:
    // Names the saved sessions an earlier version saved, in the opening's
    // upgrade, as the claim says (db/earlier_sessions.h); false, with the
    // connection closed and nothing written, when that fails or is stopped.
    bool NameEarlierSessions(const SessionNaming& naming);

    friend class Transaction;
    friend class RecordSet;
    friend class MarkWrites;

    std::shared_ptr<detail::Connection> connection_;
    int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
    OpenFailure openFailure_ = OpenFailure::kNone;
};

} // namespace db
