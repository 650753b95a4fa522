// The tool bar's buttons that open another window over the running test.
#include "framework/dialogs.h"
#include "framework/windows.h"
#include "printing/frm_build.h"
#include "session/test_queries.h"
#include "studyaids/frm_read.h"
#include "terms/frm_terms.h"
#include "testwindow/frm_main.h"

// Each tool bar button only shows its window with fw::Win; the test itself is not stopped or
// changed.
void frmMain::cmdTerms_Action()
{
    fw::Win<frmTerms>().Show();
}

void frmMain::cmdBuild_Action()
{
    fw::Win<frmBuild>().Show();
}

void frmMain::cmdReview_Action()
{
    // Review works on one chapter, so with the whole bank chosen only the message is shown and
    // frmRead is never opened.
    if (test_queries::IsWholeBank(txtK->Text())) {
        fw::MsgBox(QStringLiteral(
            "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature"));
        return;
    }
    fw::Win<frmRead>().Show();
}
