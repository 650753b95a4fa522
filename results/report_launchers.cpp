// The hub's two print buttons: the test window prints, through its hidden
// report buttons, for the chapter the hub hands it.
#include "contents/frm_contents.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "results/register.h"
#include "results/test_reports.h"
#include "testwindow/frm_main.h"

namespace results {

namespace {

// "Print Test Results": the last session's report.
void PrintTestResults(frmContents& hub)
{
    // Without wrongly answered questions there is nothing to list.
    if (hub.txtN->Text().isEmpty())
        hub.chkQuestions->SetValue(false);
    hub.txtK->SetText(hub.txtChapterLook->Text());
    frmMain& test = fw::Win<frmMain>();
    // It closes at once when the user gives up on a database another program holds.
    if (!fw::IsOpen<frmMain>())
        return;
    test.Show();
    test.cmdReport->Push();
}

// "Print" of the statistics: the wrongly answered questions of the choice.
void PrintStatistics(frmContents& hub)
{
    if (!fw::Same(hub.txtK->Text(), QStringLiteral("All")))
        hub.txtK->SetText(hub.txtChapter->Text());
    frmMain& test = fw::Win<frmMain>();
    if (!fw::IsOpen<frmMain>())
        return;
    test.txtK->SetText(hub.txtK->Text());
    test.cmdReport2->Push();
}

void AddReportLaunchers(frmContents& hub)
{
    hub.On(frmContents::cmdPrint_Action, fw::Runs(hub, &PrintTestResults));
    hub.On(frmContents::cmdReport2_Action, fw::Runs(hub, &PrintStatistics));
}

} // namespace

void Register()
{
    fw::Extend<frmContents>(&AddReportLaunchers);
    RegisterTestReports();
}

} // namespace results
