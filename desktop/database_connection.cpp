/*
 * Connects a database object to the claimed question bank, trying again while the file is locked
 * or after the user agrees to open a bank a newer version wrote. Each OpenFailure becomes the text
 * the user is shown: Reason picks the sentence, and CannotOpenMessage puts the fixed heading above
 * it. ConnectToQuestionDatabase and TellDamaged return a Connection whose FailedConnection ends
 * the program with kStatusBankNotOpened. Connecting also hooks the clearing of lock waits to the
 * end of each outermost handler.
 */
#include "desktop/database_connection.h"

#include "db/bank_claim.h"
#include "db/lock_wait.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/text.h"

// The one maker of the quit token here, reached only through a
// FailedConnection.
namespace fw {
// The QuitToken handed to fw::Quit is made here, and kStatusBankNotOpened becomes the program's
// exit status.
void QuitWithoutABank()
{
    Quit(QuitToken(), desktop::kStatusBankNotOpened);
}
} // namespace fw

namespace desktop {

namespace {

// One sentence per failure kind, naming the file. detail is used only where the sentence takes a
// %2 (kIncomplete, kUnusable and the fallback); for kNotClaimed, detail is the whole text.
QString Reason(db::OpenFailure why, const QString& path, const QString& detail)
{
    switch (why) {
    case db::OpenFailure::kMissing:
        // The installer would put the sample bank where the user's own was.
        return QStringLiteral("There is no question database at %1. If you moved it away, put it back at that path; "
                              "if you have none, install it by running zeltmark-setup, the installer that comes with "
                              "this program. Then start the program again.")
            .arg(path);
    case db::OpenFailure::kNotADatabase: return QStringLiteral("%1 is not a question database.").arg(path);
    case db::OpenFailure::kDamaged: return QStringLiteral("The question database %1 is damaged.").arg(path);
    case db::OpenFailure::kIncomplete:
        return QStringLiteral("The question database %1 is damaged: %2.").arg(path, detail);
    case db::OpenFailure::kUnusable:
        return QStringLiteral("The question database %1 is one this program cannot use: %2.").arg(path, detail);
    case db::OpenFailure::kReadOnly:
        return QStringLiteral("The question database %1 is read-only: nothing could be stored in it.").arg(path);
    case db::OpenFailure::kLocked:
        return QStringLiteral("The question database %1 is in use by another program.").arg(path);
    case db::OpenFailure::kFull:
        return QStringLiteral("The question database %1 could not be made ready for this version of the program "
                              "because the disk is full. Make room on that disk, then start the program again.")
            .arg(path);
    case db::OpenFailure::kFullForLog:
        // %1 appears twice, and arg(path) fills both, so the log's name is the file's path with
        // -wal appended.
        return QStringLiteral("The question database %1 could not be opened because the disk is full: another program "
                              "left it with a write-ahead log (%1-wal), and taking that log back into the file needs "
                              "room. Make room on that disk, then start the program again.")
            .arg(path);
    case db::OpenFailure::kLaterVersion:
        return QStringLiteral("The question database %1 was written by a newer version of Zeltmark.").arg(path);
    case db::OpenFailure::kNotClaimed: return detail;
    case db::OpenFailure::kEarlierSessionsUnnamed:
        return QStringLiteral("The question database %1 was written by an earlier version of Zeltmark, and this "
                              "program cannot bring its saved sessions up to date.")
            .arg(path);
    case db::OpenFailure::kNamingStopped:
        return QStringLiteral("Bringing the saved sessions of the question database %1 up to date was stopped: "
                              "nothing was changed in it.")
            .arg(path);
    case db::OpenFailure::kNone:
    // kNone and kUnreadable, and any value outside the enum, fall through to the generic sentence,
    // with SQLite's detail in the parentheses.
    case db::OpenFailure::kUnreadable: break;
    }
    return QStringLiteral("The question database %1 could not be read (%2).").arg(path, detail);
}

// Asked before anything is written to the bank.
bool AskToOpenLaterVersion(const QString& path)
{
    const QString told =
        QStringLiteral("The question database %1 was written by a newer version of Zeltmark.").arg(path) + fw::CR() +
        QStringLiteral("What you change with this version may not be kept by the newer one, and what only the "
                       "newer one stores may be lost or left out of date.") +
        fw::CR() + QStringLiteral("Open it anyway?");
    return fw::MsgBox(told, fw::kYesNo) == fw::kYes;
}

bool AskToRetry(const QString& path)
{
    const QString busy = QStringLiteral("The question database is busy: another program is using %1.").arg(path) +
        fw::CR() + QStringLiteral("Close that program or wait a moment, then choose Retry.");
    return fw::MsgBox(busy, fw::kRetryCancel) == fw::kRetry;
}

// A user operation is one outermost handler: when it has returned, the next
// may wait for another program's lock once again.
void EndLockWaitsWithEachOperation()
{
    // The function-local static runs the lambda once per process, so however often a connection is
    // made, only one handler-return hook is registered.
    static const bool wired = [] {
        fw::OnHandlerReturn([](int depth) {
            // Depth 0 is the outermost handler returning; the lock waits recorded in nested
            // handlers are kept until then.
            if (depth == 0)
                db::ForgetLockWaits();
        });
        return true;
    }();
    (void)wired;
}

} // namespace

Connection ConnectToQuestionDatabase(db::Database& connection, db::OpeningCheck check)
{
    EndLockWaitsWithEachOperation();
    const db::BankClaim* bank = db::ClaimInUse();
    if (!bank) {
        fw::MsgBox(QStringLiteral("Cannot open the database.  Aborting.") + fw::CR() +
                   QStringLiteral("No question database has been claimed for this program."));
        return Connection(Connected::kFailed);
    }
    const QString& path = bank->BankPath();
    while (!connection.Connect(*bank, check)) {
        if (connection.ConnectFailure() == db::OpenFailure::kLaterVersion) {
            // No is the user's own choice: nothing more to tell.
            if (!AskToOpenLaterVersion(path))
                return Connection(Connected::kFailed);
            // The acceptance is kept on the claim, and Connect is tried again from the start.
            bank->AcceptLaterVersion();
            continue;
        }
        // The user closed the window that showed it: nothing more to tell.
        if (connection.ConnectFailure() == db::OpenFailure::kNamingStopped)
            return Connection(Connected::kFailed);
        // Every failure other than a lock ends here and is told once, with its reason; only
        // kLocked reaches the retry question.
        if (connection.ConnectFailure() != db::OpenFailure::kLocked) {
            fw::MsgBox(CannotOpenMessage(connection));
            return Connection(Connected::kFailed);
        }
        // Giving up is answered as kCancelled, not kFailed: the busy file was told as a question,
        // not as an error.
        if (!AskToRetry(path))
            return Connection(Connected::kCancelled);
    }
    return Connection(Connected::kYes);
}

QString CannotOpenMessage(db::OpenFailure why, const QString& path, const QString& detail)
{
    return QStringLiteral("Cannot open the database.  Aborting.") + fw::CR() + Reason(why, path, detail);
}

QString CannotOpenMessage(const db::Database& failed)
{
    // The connection's error message becomes the detail, so it shows only where the failure's
    // sentence takes one.
    return CannotOpenMessage(failed.ConnectFailure(), failed.DatabaseFile(), failed.ErrorMessage());
}

Connection TellDamaged(const db::Database& connection)
{
    fw::MsgBox(CannotOpenMessage(db::OpenFailure::kDamaged, connection.DatabaseFile()));
    return Connection(Connected::kFailed);
}

// Only a Connection whose outcome is not kYes hands out its FailedConnection, so this is reached
// only after a failed or cancelled attempt.
void FailedConnection::Quit() const
{
    fw::QuitWithoutABank();
}

} // namespace desktop
