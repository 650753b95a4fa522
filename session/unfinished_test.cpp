#include "session/unfinished_test.h"

#include "db/bank_claim.h"
#include "db/close_all.h"
#include "db/database.h"
#include "db/transaction.h"
#include "framework/dispatch.h"
#include "framework/outside_end.h"
#include "framework/windows.h"
#include "session/replaced_bank.h"
#include "session/session_record.h"
#include "session/test_session.h"
#include "testwindow/frm_main.h"

#include <memory>
#include <optional>

namespace unfinished_test {
namespace {

struct RunningTest {
    SessionScreen screen;
    // The window's session itself, not a copy: noting it after every handler
    // costs nothing however much it counted.
    std::shared_ptr<const TestSession> session;
};

// Never destroyed: the end from outside may come while statics are torn down.
std::optional<RunningTest>& Running()
{
    static auto* running = new std::optional<RunningTest>;
    return *running;
}

} // namespace

void LeaveOnOutsideEnd()
{
    fw::OnHandlerReturn([](int) { Note(); });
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
    const frmMain& w = fw::Win<frmMain>();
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
    if (!Running())
        return false;
    const db::BankClaim* bank = db::ClaimInUse();
    db::Database connection;
    if (!bank || !connection.Connect(*bank))
        return false;
    // Filed as the door files it: the same chapter, counts and kept keys. The
    // running marks are cleared once the test is over.
    const TestSession& session = *Running()->session;
    const SessionFiling filing = session.FilingOf(connection, Running()->screen);
    db::Transaction transaction(connection);
    return session.Store(connection, filing,
                         clearMarks ? TestSession::RunningMarks::kEvery : TestSession::RunningMarks::kNone) &&
        transaction.Commit();
}

void Leave()
{
    db::CloseEveryConnection();
    if (replaced_bank::LogInsteadOfStoring(Noted()))
        return;
    StoreNoted(/*clearMarks=*/true);
}

} // namespace unfinished_test
