// The table of contents is the program's home: on this platform there is no
// application menu bar left once it is gone, so closing it by hand while no
// test runs ends the program instead of leaving it running unseen.
#include "contents/frm_contents.h"
#include "framework/dispatch.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

// The hub's one maker of the token, declared nowhere a hub member would find
// it: only the end below reaches it, once the open test has passed its door.
namespace fw {
void QuitFromHub()
{
    Quit(QuitToken());
}
} // namespace fw

// Closing it beside a test on screen leaves the test running; otherwise the
// program ends, unless the user keeps the test for typing not stored on its
// card: then the hub stays open too.
bool frmContents::Event_CancelClose()
{
    if (fw::IsOpen<frmMain>() && fw::Win<frmMain>().Visible())
        return false;
    return !EndProgram();
}

// A session that cannot be stored is told and the program ends all the same:
// a bank that stays locked or read-only must not keep the user in.
bool frmContents::EndProgram()
{
    if (frmMain::LeaveOpenTest(frmMain::Road::kProgramEnd).What() == frmMain::LeavingPassage::Outcome::kCancelled)
        return false;
    fw::QuitFromHub();
    return true;
}
