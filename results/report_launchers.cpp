// The hub's two print buttons: the test window prints, through its hidden
// report buttons, for the chapter the hub hands it.
#include "contents/frm_contents.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "results/register.h"
#include "results/report_buttons.h"
#include "testwindow/frm_main.h"

namespace results {

namespace {

// A printout loads its questions into the test window. A test open beside
// the hub is never changed by it: the test leaves first through its way
// out, its session stored as File > Exit stores it, and the printout opens a
// window of its own. False when the user kept the test (typing not stored
// on its card): nothing is printed.
bool LeaveOpenTest()
{
    return !fw::IsOpen<frmMain>() || fw::Win<frmMain>().LeaveForHub();
}

// "Print Test Results": the last session's report (that of a test just left).
void PrintTestResults(frmContents& hub)
{
    if (!LeaveOpenTest())
        return;
    // Without wrongly answered questions there is nothing to list.
    if (hub.txtN->Text().isEmpty())
        hub.chkQuestions->SetValue(false);
    // The last session's chapter becomes the choice the test window opens on.
    const bool sameChoice = hub.txtK->Text() == hub.txtChapterLook->Text();
    hub.ChooseChapter(hub.txtChapterLook->Text());
    frmMain& test = fw::Win<frmMain>();
    // It closes at once when the user gives up on a database another program holds.
    if (fw::IsOpen<frmMain>()) {
        test.Show();
        test.cmdReport->Push();
    }
    // The statistics and the high score describe the choice again.
    if (!sameChoice) {
        hub.cmdGet->Push();
        hub.GetLastScore();
    }
}

// "Print" of the statistics: the wrongly answered questions of the choice.
void PrintStatistics(frmContents& hub)
{
    if (!LeaveOpenTest())
        return;
    if (!hub.ChosenChapter().IsWholeBank())
        hub.ChooseChapter(hub.txtChapter->Text());
    frmMain& test = fw::Win<frmMain>();
    if (!fw::IsOpen<frmMain>())
        return;
    // Opened for the printout alone: leaving it stores no session.
    test.HoldNoSessionYet();
    test.FollowChapter(hub.ChosenChapter());
    test.cmdReport2->Push();
}

void AddReportLaunchers(frmContents& hub)
{
    hub.On(frmContents::cmdPrint_Action, [&hub] { PrintTestResults(hub); });
    hub.On(frmContents::cmdReport2_Action, [&hub] { PrintStatistics(hub); });
}

} // namespace

void Register()
{
    fw::Extend<frmContents>(&AddReportLaunchers);
    RegisterTestReports();
}

} // namespace results
