/*
 * Runs one user operation's writes as an SQLite transaction, or as a numbered savepoint when one
 * is already open on the connection. The constructor begins it and counts it on the connection it
 * began on. Commit or Rollback end it through Finish, and the destructor rolls back whatever is
 * left. AllOrNothing wraps a writes callback in one such transaction and leaves the failure's
 * reason on the connection.
 */
#include "db/transaction.h"

#include "db/connection.h"
#include "db/database.h"
#include "db/failure_hook.h"
#include "db/record_set.h"

#include <sqlite3.h>

namespace db {
namespace {

// Shared by every nested Transaction and never reset; it is pre-incremented, so savepoints are
// named op1, op2 and so on, and two that are open at once never share a name.
int nextSavepoint = 0;

bool AllWriteThrough(Database& database, std::initializer_list<const RecordSet*> sets)
{
    for (const RecordSet* set : sets) {
        if (!set->WritesThrough(database)) {
            const Failure refusal{QStringLiteral("begin"), QString(), SQLITE_MISUSE,
                                  QStringLiteral("a record set of this change is bound to another connection")};
            ReportFailure(refusal);
            database.RestoreError(refusal.code, refusal.message);
            return false;
        }
    }
    return true;
}

// A failed operation leaves its reason on the connection, wherever it arose.
void KeepReason(Database& database, std::initializer_list<const RecordSet*> sets)
{
    // An error already on the connection is kept as the reason. Otherwise the first set that holds
    // one gives the reason, and failing both, a generic SQLITE_ERROR is used.
    if (database.Error())
        return;
    for (const RecordSet* set : sets) {
        if (set->Error()) {
            database.RestoreError(set->ErrorCode(), set->ErrorMessage());
            return;
        }
    }
    database.RestoreError(SQLITE_ERROR, QStringLiteral("a write of this change did not complete"));
}

} // namespace

Transaction::Transaction(Database& database) : database_(database)
{
    if (!database_.IsConnected())
        return;
    nested_ = database_.InTransaction();
    if (nested_) {
        savepoint_ = QStringLiteral("op%1").arg(++nextSavepoint);
        active_ = database_.SQLExecute(QStringLiteral("SAVEPOINT ") + savepoint_);
    } else {
        // IMMEDIATE takes the write lock now, so a busy file fails here,
        // before anything was changed, rather than halfway through.
        active_ = database_.SQLExecute(QStringLiteral("BEGIN IMMEDIATE"));
    }
    if (active_) {
        connection_ = database_.connection_;
        ++connection_->transactions;
    }
}

Transaction::~Transaction()
{
    Rollback();
}

bool Transaction::Commit()
{
    if (!active_)
        return false;
    const bool ok = nested_ ? database_.SQLExecute(QStringLiteral("RELEASE ") + savepoint_)
                            : database_.SQLExecute(QStringLiteral("COMMIT"));
    if (ok) {
        Finish();
        return true;
    }
    // A failed COMMIT or RELEASE leaves the work open, so it is rolled back here, and the commit's
    // error is kept.
    Rollback();
    return false;
}

void Transaction::Rollback()
{
    if (!active_)
        return;
    // Finish runs before any SQL, so active_ is false even if the statements below fail, and a
    // later call (the destructor's) does nothing.
    Finish();
    // The rollback must not hide the error that caused it.
    const int code = database_.ErrorCode();
    const QString message = database_.ErrorMessage();
    if (nested_) {
        database_.SQLExecute(QStringLiteral("ROLLBACK TO ") + savepoint_);
        // ROLLBACK TO undoes the savepoint's writes but leaves the savepoint open; RELEASE then
        // removes it, and the outer transaction goes on.
        database_.SQLExecute(QStringLiteral("RELEASE ") + savepoint_);
    } else if (database_.InTransaction()) {
        database_.SQLExecute(QStringLiteral("ROLLBACK"));
    }
    database_.RestoreError(code, message);
}

void Transaction::Finish()
{
    active_ = false;
    --connection_->transactions;
    connection_.reset();
}

bool AllOrNothing(Database& database, const std::function<bool()>& writes)
{
    Transaction transaction(database);
    // Short-circuits: writes runs only if the transaction began, and Commit only if writes
    // returned true; any false leaves the destructor to roll back.
    return transaction.Active() && writes() && transaction.Commit();
}

bool AllOrNothing(Database& database, std::initializer_list<const RecordSet*> sets,
                  const std::function<bool()>& writes)
{
    if (!AllWriteThrough(database, sets))
        return false;
    bool stored = false;
    {
        Transaction transaction(database);
        // The second check catches a set rebound during writes. The inner block ends the
        // transaction, rolling back on failure, before KeepReason reads the error.
        stored = transaction.Active() && writes() && AllWriteThrough(database, sets) && transaction.Commit();
    }
    if (!stored)
        KeepReason(database, sets);
    return stored;
}

} // namespace db
