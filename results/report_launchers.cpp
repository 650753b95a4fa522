// The hub's two print buttons: the test window prints, through its hidden
// report buttons, for the chapter the hub's request names. A printout loads
// its questions into a test window of its own: a test open beside the hub
// is never changed by it, but stored first, through its door.
#include "contents/frm_contents.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "results/register.h"
#include "results/report_buttons.h"
#include "testwindow/frm_main.h"

namespace results {

namespace {

using Set = frmMain::Request::Set;

// "Print Test Results": the last session's report (that of a test just left).
void PrintTestResults(frmContents& hub)
{
    const frmMain::LeavingPassage left = frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest);
    if (!left.Stored())
        return;
    // Without wrongly answered questions there is nothing to list.
    if (hub.txtN->Text().isEmpty())
        hub.chkQuestions->SetValue(false);
    // The last session's chapter becomes the choice the test window opens on.
    const bool sameChoice = hub.txtK->Text() == hub.txtChapterLook->Text();
    hub.ChooseChapter(hub.txtChapterLook->Text());
    frmMain::Open(hub.RequestFor(Set::kTestReport), left);
    // The statistics and the high score describe the choice again.
    if (!sameChoice) {
        hub.cmdGet->Push();
        hub.GetLastScore();
    }
}

// "Print" of the statistics: the wrongly answered questions of the choice,
// taken before an open test leaves.
void PrintStatistics(frmContents& hub)
{
    if (!hub.ChosenChapter().IsWholeBank())
        hub.ChooseChapter(hub.txtChapter->Text());
    const frmMain::Request request = hub.RequestFor(Set::kStatisticsReport);
    frmMain::Open(request, frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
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
