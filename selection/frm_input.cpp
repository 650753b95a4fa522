/*
 * Runs the small count dialog. Ok connects ZelD to the question database again, checks the typed
 * count, and hands it on by the code in txtTrace. The dialog closes only once the count has been
 * handed over.
 */
#include "selection/frm_input.h"

#include "contents/frm_contents.h"
#include "desktop/database_connection.h"
#include "desktop/window_placement.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/windows.h"
#include "selection/question_count.h"
#include "selection/random_tests.h"
#include "session/failed_connection_end.h"
#include "testwindow/frm_main.h"

FW_DEFINE_CONTROLS(frmInput, FRMINPUT_CONTROLS)

void frmInput::Layout()
{
    SetTitle(QStringLiteral("Brindleway Software"));
    SetSize(421, 190);
    SetResizable(false);
    SetTitleButtons(true, true, false);
    desktop::CentreOnMainScreen(*this);
}

void frmInput::Event_Open()
{
    txtInput->SetFocus();
}

void frmInput::cmdOK_Action()
{
    // A fresh Database replaces any earlier connection. A cancelled connection leaves the dialog
    // open, and a failed one is handed to FailedConnectionEnd.
    ZelD = db::Database();
    const desktop::Connection attempt = desktop::ConnectToQuestionDatabase(ZelD);
    switch (attempt) {
    case desktop::Connected::kYes: break;
    case desktop::Connected::kCancelled: return;
    case desktop::Connected::kFailed: session::FailedConnectionEnd::After(attempt); return;
    }
    // Focus returns to the field, so a refused or empty entry can be typed again at once.
    txtInput->SetFocus();
    const QString typed = txtInput->Text();
    if (typed.isEmpty())
        return;
    const std::optional<int> count = selection::QuestionCount(typed);
    if (!count) {
        fw::MsgBox(selection::RefusalOf(typed));
        return;
    }
    // Zero questions gets its own message, apart from a count that is no whole number; both keep
    // the dialog open.
    if (*count == 0) {
        fw::MsgBox(selection::NoQuestionsMessage());
        return;
    }
    const QString trace = txtTrace->Text();
    if (trace == QLatin1String("1") || trace == QLatin1String("2")) {
        // Opened again, on the hub's choice, when it was left meanwhile.
        frmMain* opened = fw::IsOpen<frmMain>()
            ? &fw::Win<frmMain>()
            : frmMain::OpenOn(fw::Win<frmContents>().RequestFor(frmMain::Request::Set::kTest),
                              frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
        // The opener may return null, or the test window may have closed while it opened; either
        // way the dialog stays open.
        if (!opened || !fw::IsOpen<frmMain>())
            return;
        frmMain& test = *opened;
        // The count is set in the test window's own txtInput before the random test is called.
        test.txtInput->SetText(typed);
        if (trace == QLatin1String("1"))
            selection::CallRandomChapter(test);
        else
            selection::CallRandomAll(test);
    } else if (trace == QLatin1String("8")) {
        fw::Win<frmContents>().txtRename->SetText(typed);
    } else {
        // Any other code hands nothing over and leaves the dialog open.
        return;
    }
    Close();
}

void frmInput::cmdCancel_Action()
{
    Close();
}
