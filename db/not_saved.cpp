#include "db/not_saved.h"

#include "db/bank_claim.h"
#include "db/connection.h"
#include "db/database.h"

#include <sqlite3.h>

namespace db {

namespace {

enum class Doing { kWriting, kReading };

// Why, in the user's words, finishing "because ".
QString Reason(int code, const QString& detail, Doing doing = Doing::kWriting)
{
    // The file is no longer the one this program left: another program
    // wrote it (SQLite was kept from writing onto it, its journal or log not
    // opened), a restore or a sync tool put another file in its place, or
    // it was moved away. Whatever SQLite answered, no write is stored for
    // the rest of the run.
    const BankClaim* bank = code != 0 ? ClaimInUse() : nullptr;
    const BankClaim::Whereabouts where = bank ? bank->ClaimedFileWhereabouts() : BankClaim::Whereabouts::kInPlace;
    if (where == BankClaim::Whereabouts::kChanged)
        return QStringLiteral("the question database file was changed by another program while this one was "
                              "running; start the program again to use the file as it is now");
    if (where == BankClaim::Whereabouts::kGone)
        return QStringLiteral("the question database file was moved or deleted from its path while the program "
                              "was running. ") +
            MovedBankRemedy(bank->BankPath());
    // A restore or a sync tool put another file in the bank's place: the
    // file is not read-only, and only a new start opens the new one.
    if (code == SQLITE_READONLY_DBMOVED || where == BankClaim::Whereabouts::kReplaced)
        return QStringLiteral("the question database file was replaced or moved while the program was running; "
                              "start the program again to use the file now in its place");
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return QStringLiteral("the database file or its folder cannot be written to (it is read-only)");
    // The connection's authorizer (db/connection.h) refused the write.
    case SQLITE_AUTH:
        if (detail::LastRefusedWrite() == detail::RefusedWrite::kJournal)
            return QStringLiteral("a change of how the database file is written was refused, as only its opening "
                                  "sets that");
        if (detail::LastRefusedWrite() == detail::RefusedWrite::kLayout)
            return QStringLiteral("a change of the database's tables or indexes was refused, as only its opening "
                                  "makes them");
        return QStringLiteral("a write to the marks of the answered questions was refused, as only the test itself "
                              "may change them");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("another program is using the database; please try again");
    case SQLITE_FULL: return QStringLiteral("the disk is full");
    case SQLITE_IOERR:
        return doing == Doing::kWriting ? QStringLiteral("the disk could not be written to")
                                        : QStringLiteral("the disk could not be read");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return QStringLiteral("the database file is damaged");
    default: break;
    }
    // Never a message that ends before its reason.
    if (!detail.trimmed().isEmpty())
        return QStringLiteral("of a database error: ") + detail;
    if (code != 0)
        return QStringLiteral("of a database error: ") + QString::fromUtf8(sqlite3_errstr(code));
    return QStringLiteral("of a database error that SQLite did not explain");
}

} // namespace

QString NotSavedMessage(int code, const QString& detail)
{
    return QStringLiteral("The change was not saved because ") + Reason(code, detail) + QStringLiteral(".");
}

QString NotSavedOnMovedBankMessage()
{
    return NotSavedMessage(SQLITE_READONLY_DBMOVED, QString());
}

QString NotSavedMessage(const Database& database)
{
    return NotSavedMessage(database.RefusalCode(), database.RefusalMessage());
}

QString NotSavedMessage(const Selected& refused)
{
    return NotSavedMessage(refused.ErrorCode(), refused.ErrorMessage());
}

QString NotDoneMessage(const QString& what, const Database& database)
{
    return what + QStringLiteral(" because ") + Reason(database.RefusalCode(), database.RefusalMessage()) +
        QStringLiteral(".");
}

QString NotDoneAtTheEndMessage(const QString& what, const Database& database)
{
    const int code = database.RefusalCode() & 0xff;
    const QString why = code == SQLITE_BUSY || code == SQLITE_LOCKED
        ? QStringLiteral("another program held the database locked")
        : Reason(database.RefusalCode(), database.RefusalMessage());
    return what + QStringLiteral(" because ") + why + QStringLiteral(".");
}

QString NotReadMessage(const QString& what, int code, const QString& detail)
{
    return what + QStringLiteral(" could not be read because ") + Reason(code, detail, Doing::kReading) +
        QStringLiteral(".");
}

QString NotReadMessage(const QString& what, const Database& database)
{
    return NotReadMessage(what, database.RefusalCode(), database.RefusalMessage());
}

QString NotReadMessage(const QString& what, const Selected& refused)
{
    return NotReadMessage(what, refused.ErrorCode(), refused.ErrorMessage());
}

} // namespace db
