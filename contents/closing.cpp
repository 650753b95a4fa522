// The table of contents is the program's home: on this platform there is no
// application menu bar left once it is gone, so closing it by hand while no
// test runs ends the program instead of leaving it running unseen.
#include "contents/frm_contents.h"
#include "framework/dispatch.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

void frmContents::Event_Close()
{
    if (!fw::IsOpen<frmMain>() || !fw::Win<frmMain>().Visible())
        EndProgram();
}

bool frmContents::LeaveOpenTest()
{
    if (fw::IsOpen<frmMain>())
        fw::Win<frmMain>().LeaveForHub();
    return !fw::IsOpen<frmMain>();
}

void frmContents::EndProgram()
{
    LeaveOpenTest();
    fw::Quit(fw::QuitToken());
}
