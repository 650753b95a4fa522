// The hub's buttons that start a test or a drill in the test window. A
// launcher that hides the hub does so once the test window's button has
// finished. Buttons that open a feature's window get their handlers from that
// feature's folder.
#include "contents/frm_contents.h"

#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

namespace {

// Shows the test window, opening it on the hub's choice when it is closed.
// False when it did not open (the user gave up on a database another
// program holds): the hub then stays as it is.
bool ShowTestWindow()
{
    fw::Win<frmMain>().Show();
    return fw::IsOpen<frmMain>();
}

// What the pressed button does in a test window opened for it: loads a set
// of its own (a drill, the resume), which alone makes it a session the user
// took; or goes on in the test the opening loaded.
enum class Opened { kForTheSet, kForTheTest };

// Shows the test window, then presses one of its hidden buttons. True when
// the test window is still open afterwards: a drill that finds nothing closes
// it and shows the hub, which must then stay.
bool ShowTestWindowAndPress(fw::PushButton* frmMain::*button, Opened opened = Opened::kForTheSet)
{
    const bool wasOpen = fw::IsOpen<frmMain>();
    if (!ShowTestWindow())
        return false;
    frmMain& test = fw::Win<frmMain>();
    if (!wasOpen && opened == Opened::kForTheSet)
        test.HoldNoSessionYet();
    (test.*button)->Push();
    return fw::IsOpen<frmMain>() && fw::Win<frmMain>().Visible();
}

} // namespace

void frmContents::cmdLoadChapter_Action()
{
    if (txtChapter->Text().isEmpty()) {
        fw::MsgBox(QStringLiteral("There is no chapter selected. Please create or select a chapter first."));
        return;
    }
    // A test window this press opens takes the chosen row at its opening; one
    // already open moves on to it without loading it.
    const bool wasOpen = fw::IsOpen<frmMain>();
    if (!ShowTestWindow())
        return;
    if (wasOpen)
        fw::Win<frmMain>().FollowChapter(ChosenChapter());
    Hide();
}

void frmContents::List1_DoubleClick()
{
    if (ShowTestWindow())
        Hide();
}

void frmContents::cmdLoadAll_Action()
{
    ChooseChapter(QStringLiteral("All"));
    cmdGet->Push();
    // Only an empty bank is refused; a bank with every question answered loads.
    db::RecordSet any;
    if (!desktop::ReadOrTell(ZelD.SQLSelect(QStringLiteral("select ID from Questions limit 1")), any))
        return;
    if (any.AtEOF()) {
        fw::MsgBox(QStringLiteral("Does not appear to be any questions available.  Please make sure you have created a "
                                  "chapter and have added questions."));
        return;
    }
    if (ShowTestWindow())
        Hide();
}

void frmContents::PushButton1_Action()
{
    if (txtUn->Text() == QStringLiteral("0")) {
        fw::MsgBox(QStringLiteral("There are no unanswered questions for ") + txtK->Text() + QStringLiteral(" ."));
        return;
    }
    if (ShowTestWindowAndPress(&frmMain::cmdUnanswered))
        Hide();
}

void frmContents::PushButton2_Action()
{
    if (ShowTestWindowAndPress(&frmMain::cmdElephant))
        Hide();
}

void frmContents::cmdMistakes_Action()
{
    ShowTestWindowAndPress(&frmMain::cmdResume3);
}

void frmContents::cmdReLoad_Action()
{
    ShowTestWindowAndPress(&frmMain::cmdResume2);
}

// A question double-clicked in the list of wrong answers is found in the test
// window; the empty rows between questions, and the row saying the list
// could not be read, do nothing.
void frmContents::List2_DoubleClick()
{
    const QString question = List2->Text();
    if (question.isEmpty() || wrongQuestionsUnread_)
        return;
    txtQuestion->SetText(question);
    ShowTestWindowAndPress(&frmMain::cmdFindFast, Opened::kForTheTest);
}

void frmContents::List2_Open() {}

void frmContents::cmdExit_Action()
{
    EndProgram();
}
