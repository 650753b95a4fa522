// The hub's two print buttons: the test window prints, through its hidden
// report buttons, for the chapter the hub hands it.
#include "contents/frm_contents.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

// "Print Test Results": the last session's report.
void frmContents::cmdPrint_Action()
{
    // Without wrongly answered questions there is nothing to list.
    if (txtN->Text().isEmpty())
        chkQuestions->SetValue(false);
    txtK->SetText(txtChapterLook->Text());
    frmMain& test = fw::Win<frmMain>();
    // It closes at once when the user gives up on a database another program holds.
    if (!fw::IsOpen<frmMain>())
        return;
    test.Show();
    test.cmdReport->Push();
}

// "Print" of the statistics: the wrongly answered questions of the choice.
void frmContents::cmdReport2_Action()
{
    if (!fw::Same(txtK->Text(), QStringLiteral("All")))
        txtK->SetText(txtChapter->Text());
    frmMain& test = fw::Win<frmMain>();
    if (!fw::IsOpen<frmMain>())
        return;
    test.txtK->SetText(txtK->Text());
    test.cmdReport2->Push();
}
