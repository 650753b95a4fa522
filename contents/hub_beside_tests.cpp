// What the test window asks of the hub, registered with it at start-up: the
// test window needs nothing of the hub's class to open beside it or to hand
// the user back to it.
#include "contents/frm_contents.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

void frmContents::StandBesideTests()
{
    frmMain::StandBeside({
        .show = [] { fw::Win<frmContents>().Show(); },
        .readFiguresAgain = [] { fw::Win<frmContents>().ReadFiguresAgain(); },
        .announceHighScore =
            [](const chapters::ChapterRow& chapter) { fw::Win<frmContents>().AnnounceHighScore(chapter); },
        .skin = [] { return fw::Win<frmContents>().txtSkin->Text(); },
    });
}
