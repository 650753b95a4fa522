#include "session/unfinished_test.h"

#include "db/bank_claim.h"
#include "db/close_all.h"
#include "db/database.h"
#include "db/transaction.h"
#include "framework/dispatch.h"
#include "framework/outside_end.h"
#include "framework/windows.h"
#include "session/kept_marks.h"
#include "session/replaced_bank.h"
#include "session/session_record.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

#include <optional>

namespace unfinished_test {
namespace {

struct RunningTest {
    SessionRecord session;
    QSet<QString> answered; // the keys of the questions answered in it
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
    if (!w.ZelD.IsConnected() || !w.SessionTaken()) {
        Running().reset();
        return;
    }
    Running() = RunningTest{SessionRecordOf(w), w.SessionAnswered()};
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
    db::Transaction transaction(connection);
    // The session and the questions it answered go together, so that a
    // resume counts none of them again; the running marks are cleared once
    // the test is over.
    if (!kept_marks::Keep(connection, Running()->answered) || (clearMarks && !kept_marks::DropRunning(connection)))
        return false;
    db::RecordSet row;
    if (!settings_row::Select(connection).Into(row))
        return false;
    settings_row::Write write(row, settings_row::Writer::LeavingTest);
    SetSessionColumns(write, Running()->session);
    return write.Update() && transaction.Commit();
}

void Leave()
{
    db::CloseEveryConnection();
    if (replaced_bank::LogInsteadOfStoring(Noted()))
        return;
    StoreNoted(/*clearMarks=*/true);
}

} // namespace unfinished_test
