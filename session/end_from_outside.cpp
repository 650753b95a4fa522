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

#include <QDeadlineTimer>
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

// The end from outside is over within fw::kOutsideEndWithinMs of its first
// signal, by the process's own clock. Its waits for another program's lock
// end this long before: the store itself, the log's line, the lock file let
// go and the exit take the rest, also on a machine loaded many times over
// (where a step of a few milliseconds takes ten times that and more).
constexpr qint64 kAfterTheWaitsMs = 1000;

// How long the store waits for another program's lock, in all: as long as
// the test window's store waits (Exit's), one busy timeout, but in an end
// from outside no longer than leaves the end over within its time of the
// first signal, whatever the operation it cut short had waited already.
QDeadlineTimer LockWaitEnds()
{
    const std::optional<qint64> age = fw::OutsideEndAgeMs();
    const qint64 wait = age ? std::clamp<qint64>(fw::kOutsideEndWithinMs - kAfterTheWaitsMs - *age, 0,
                                                 db::Database::kDefaultBusyTimeoutMs)
                            : db::Database::kDefaultBusyTimeoutMs;
    return QDeadlineTimer(wait, Qt::PreciseTimer);
}

// Each statement of the store waits what is left of the one wait.
void WaitNoLongerThan(db::Database& connection, const QDeadlineTimer& waitEnds)
{
    connection.SetBusyTimeout(int(std::max<qint64>(waitEnds.remainingTime(), 0)));
}

// The store's own connection. An opening waits less than the whole wait each
// time, so a bank locked away is opened again until the wait has run out.
bool ConnectWaitingForLocks(const db::BankClaim& bank, db::Database& connection, const QDeadlineTimer& waitEnds)
{
    for (;;) {
        QElapsedTimer tried;
        tried.start();
        WaitNoLongerThan(connection, waitEnds);
        if (connection.Connect(bank))
            return true;
        if (connection.ConnectFailure() != db::OpenFailure::kLocked || waitEnds.hasExpired())
            return false;
        // A lock refused without a wait is not asked for again at once.
        if (tried.elapsed() < 10)
            QThread::msleep(ulong(std::clamp<qint64>(waitEnds.remainingTime(), 0, 10)));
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

QString TestOn(const chapters::ChapterRow& chapter)
{
    return chapter.IsWholeBank() ? QStringLiteral("the open test on the whole question bank")
                                 : QStringLiteral("the open test on chapter \"%1\"").arg(chapter.Name());
}

QString Counted(const TestSession::Tally& counts)
{
    return QStringLiteral("%1 answered, %2 right, %3 wrong")
        .arg(counts.answered.Text(), counts.right.Text(), counts.wrong.Text());
}

// What an end that cannot store loses: the test's chapter, its answers since
// the bank last held the session's counts (an answer the end cut short
// included) and the question it was left at; no full stop.
QString Unstored(const SessionFiling& filing, const TestSession& session)
{
    QString what = TestOn(filing.chapter) +
        QStringLiteral(" could not be stored: its answers since it was last stored (%1)").arg(Counted(session.NotStored()));
    const QString leftAt = fw::Trim(filing.record.total);
    what += leftAt.isEmpty()
        ? QStringLiteral(" were not saved, nor where it was left")
        : QStringLiteral(" and where it was left (question %1 of the %2) were not saved")
              .arg(leftAt, filing.chapter.IsWholeBank() ? QStringLiteral("bank") : QStringLiteral("chapter"));
    return what;
}

// Where a saved session holds some of what the bank's last session lacks,
// as a sentence of its own; empty when none does.
QString HeldBySavedCopy(const TestSession& session)
{
    const std::optional<TestSession::SavedCopyHolding> saved = session.SavedCopyHolds();
    if (!saved)
        return QString();
    return QStringLiteral(" Of them, saved session %1 (saved with \"CL\") holds %2.")
        .arg(saved->bookmark, Counted(saved->holds));
}

// What the end could not store, and why.
QString NotStoredMessage(const SessionFiling& filing, const TestSession& session, const db::Database& connection)
{
    return db::NotDoneAtTheEndMessage(QStringLiteral("The program was ended from outside, and ") +
                                          Unstored(filing, session),
                                      connection) +
        HeldBySavedCopy(session);
}

// The session stored, but not the answers the end cut short as they waited.
QString CutShortMessage(const SessionFiling& filing, const TestSession& session)
{
    return QStringLiteral("The program was ended from outside while an answer in %1 waited to be stored: the test was "
                          "stored without it, and that answer (%2) was not saved.")
        .arg(TestOn(filing.chapter), Counted(session.CutShort()));
}

bool AnyCounted(const TestSession::Tally& counts)
{
    return counts.answered.Value() > 0 || counts.right.Value() > 0 || counts.wrong.Value() > 0;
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
    const QDeadlineTimer waitEnds = LockWaitEnds();
    qCInfo(fw::lcOutsideEnd, "storing the session, waiting at most %lld ms for another program's lock",
           static_cast<long long>(waitEnds.remainingTime()));
    if (!bank || !ConnectWaitingForLocks(*bank, connection, waitEnds)) {
        NotStoredLine() = NotStoredMessage(AsShown(screen), session, connection);
        return false;
    }
    // Filed as the door files it: the same chapter, counts and kept keys. The
    // running marks are cleared once the test is over.
    WaitNoLongerThan(connection, waitEnds);
    const SessionFiling filing = session.FilingOf(connection, screen);
    const TestSession::RunningMarks marks =
        clearMarks ? TestSession::RunningMarks::kEvery : TestSession::RunningMarks::kNone;
    // All or nothing, as Exit's store: a transaction that did not begin (the
    // lock still held) writes nothing at all.
    WaitNoLongerThan(connection, waitEnds);
    if (db::AllOrNothing(connection, [&] { return session.Store(connection, filing, marks); })) {
        // The desktop's save: the test may go on from what the bank holds now.
        session.Filed(marks);
        // Stored, but for an answer the end cut short: that one is told.
        if (AnyCounted(session.CutShort()))
            NotStoredLine() = CutShortMessage(filing, session);
        return true;
    }
    NotStoredLine() = NotStoredMessage(filing, session, connection);
    return false;
}

void Leave()
{
    db::CloseEveryConnection();
    const QString lostTest = Running()
        ? Unstored(AsShown(Running()->screen), *Running()->session) + QLatin1Char('.') +
            HeldBySavedCopy(*Running()->session)
        : QString();
    if (replaced_bank::LogInsteadOfStoring(lostTest))
        return;
    // An operation of its own: it waits for another program's lock once, as
    // Exit does, whatever the operation it cut short waited.
    db::ForgetLockWaits();
    // Nobody is left to be told in a box: what was not stored, the session
    // or only an answer cut short, goes to the log.
    StoreNoted(/*clearMarks=*/true);
    if (!NotStoredLine().isEmpty())
        qCWarning(db::lcDatabase).noquote() << NotStoredLine();
}

} // namespace end_from_outside
