#include "db/transaction.h"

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
        active_ = false;
        return true;
    }
    Rollback();
    return false;
}

void Transaction::Rollback()
{
    if (!active_)
        return;
    active_ = false;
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

} // namespace db
