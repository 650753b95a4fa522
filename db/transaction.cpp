#include "db/transaction.h"

#include "db/connection.h"
#include "db/database.h"

namespace db {
namespace {

int nextSavepoint = 0;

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
    Rollback();
    return false;
}

void Transaction::Rollback()
{
    if (!active_)
        return;
    Finish();
    // The rollback must not hide the error that caused it.
    const int code = database_.ErrorCode();
    const QString message = database_.ErrorMessage();
    if (nested_) {
        database_.SQLExecute(QStringLiteral("ROLLBACK TO ") + savepoint_);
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
    return transaction.Active() && writes() && transaction.Commit();
}

} // namespace db
