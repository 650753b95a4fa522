#include "session/end_from_outside.h"

#include "db/bank_claim.h"
#include "db/close_all.h"
#include "db/database.h"
#include "db/failure_hook.h"
#include "db/lock_wait.h"
#include "db/not_saved.h"
#include "db/transaction.h"
#include "framework/dispatch.h"
#include "framework/outside_end.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/replaced_bank.h"
#include "session/session_record.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>

namespace end_from_outside {
namespace {

struct RunningTest {
    SessionScreen screen;
    // The window's session itself, not a copy: noting it after every handler
    // costs nothing however much it counted.
    std::shared_ptr<TestSession> session;
};

// Never destroyed: the end from outside may come while statics are torn down.
std::optional<RunningTest>& Running()
{
    static auto* running = new std::optional<RunningTest>;
    return *running;
}

// What the last StoreNoted left unstored, and why, as one line for the log;
// empty when it stored the session or had none to store.
QString& NotStoredLine()
{
    static auto* line = new QString;
    return *line;
}

// How long the store waits for another program's lock: as long as the test
// window's store waits (Exit's), one busy timeout in all, but in an end from
// outside no longer than leaves the end over within its time of the first
// signal, whatever the operation it cut short had waited already.
qint64 LockWait()
{
    constexpr qint64 kStoring = 500; // the store itself, and the lock files let go
    const std::optional<qint64> age = fw::OutsideEndAgeMs();
    if (!age)
        return db::Database::kDefaultBusyTimeoutMs;
    return std::clamp<qint64>(fw::kOutsideEndWithinMs - kStoring - *age, 0, db::Database::kDefaultBusyTimeoutMs);
}

// The store's own connection. It waits for another program's lock for
// LockWait in all. An opening waits less than that each time, so a bank
// locked away is opened again until the wait has run out.
bool ConnectWaitingForLocks(const db::BankClaim& bank, db::Database& connection)
{
    const qint64 wait = LockWait();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const qint64 tried = waited.elapsed();
        connection.SetBusyTimeout(int(std::max<qint64>(wait - tried, 0)));
        if (connection.Connect(bank)) {
            // The store's statements wait what is left.
            connection.SetBusyTimeout(int(std::max<qint64>(wait - waited.elapsed(), 0)));
            return true;
        }
        if (connection.ConnectFailure() != db::OpenFailure::kLocked || waited.elapsed() >= wait)
            return false;
        // A lock refused without a wait is not asked for again at once.
        if (waited.elapsed() - tried < 10)
            QThread::msleep(10);
    }
}

// The session as the window showed it, where it could not be filed.
SessionFiling AsShown(const SessionScreen& screen)
{
    SessionFiling filing{.chapter = screen.window, .record = screen.shown};
    filing.record.total = screen.window.IsWholeBank() ? screen.numberInBank : screen.numberInChapter;
    filing.record.chapter = screen.window.Name();
    return filing;
}

// What the end could not store, and why: the test's chapter, the answers
// `lost` counts (those since the bank last held the session's counts) and
// the question it was left at.
QString NotStoredMessage(const SessionFiling& filing, const TestSession::Tally& lost, const db::Database& connection)
{
    const QString test = filing.chapter.IsWholeBank()
        ? QStringLiteral("the whole question bank")
        : QStringLiteral("chapter \"%1\"").arg(filing.chapter.Name());
    QString what = QStringLiteral("The program was ended from outside, and the open test on %1 could not be stored: "
                                  "its answers since it was last stored (%2 answered, %3 right, %4 wrong)")
                       .arg(test, lost.answered.Text(), lost.right.Text(), lost.wrong.Text());
    const QString leftAt = fw::Trim(filing.record.total);
    what += leftAt.isEmpty()
        ? QStringLiteral(" were not saved, nor where it was left")
        : QStringLiteral(" and where it was left (question %1 of the %2) were not saved")
              .arg(leftAt, filing.chapter.IsWholeBank() ? QStringLiteral("bank") : QStringLiteral("chapter"));
    return db::NotDoneAtTheEndMessage(what, connection);
}

} // namespace

void LeaveOnOutsideEnd()
{
    fw::OnHandlerReturn([](int) { Note(); });
    fw::OnFirstSignal(&db::CutLockWaits);
    fw::WatchOutsideEnds({
        .leave = [] { Leave(); },
        .save = [] { StoreNoted(/*clearMarks=*/false); },
    });
}

void Note()
{
    if (!fw::IsOpen<frmMain>()) {
        Running().reset();
        return;
    }
    frmMain& w = fw::Win<frmMain>();
    // A window that holds no session the user took (a printout's) has none to store.
    if (!w.SessionTaken()) {
        Running().reset();
        return;
    }
    Running() = RunningTest{SessionScreenOf(w), w.SharedSession()};
}

bool Noted()
{
    return Running().has_value();
}

void Forget()
{
    Running().reset();
}

bool StoreNoted(bool clearMarks)
{
    NotStoredLine().clear();
    if (!Running())
        return false;
    const SessionScreen& screen = Running()->screen;
    TestSession& session = *Running()->session;
    const db::BankClaim* bank = db::ClaimInUse();
    db::Database connection;
    if (!bank || !ConnectWaitingForLocks(*bank, connection)) {
        NotStoredLine() = NotStoredMessage(AsShown(screen), session.NotStored(), connection);
        return false;
    }
    // Filed as the door files it: the same chapter, counts and kept keys. The
    // running marks are cleared once the test is over.
    const SessionFiling filing = session.FilingOf(connection, screen);
    const TestSession::RunningMarks marks =
        clearMarks ? TestSession::RunningMarks::kEvery : TestSession::RunningMarks::kNone;
    // All or nothing, as Exit's store: a transaction that did not begin (the
    // lock still held) writes nothing at all.
    if (db::AllOrNothing(connection, [&] { return session.Store(connection, filing, marks); })) {
        // The desktop's save: the test may go on from what the bank holds now.
        session.Filed(marks);
        return true;
    }
    NotStoredLine() = NotStoredMessage(filing, session.NotStored(), connection);
    return false;
}

void Leave()
{
    db::CloseEveryConnection();
    if (replaced_bank::LogInsteadOfStoring(Noted()))
        return;
    // An operation of its own: it waits for another program's lock once, as
    // Exit does, whatever the operation it cut short waited.
    db::ForgetLockWaits();
    // Nobody is left to be told in a box: what was not stored goes to the log.
    if (!StoreNoted(/*clearMarks=*/true) && !NotStoredLine().isEmpty())
        qCWarning(db::lcDatabase).noquote() << NotStoredLine();
}

} // namespace end_from_outside
