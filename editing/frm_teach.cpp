#include "editing/frm_teach.h"

#include "appearance/picture_resources.h"
#include "desktop/menu_bars.h"
#include "desktop/window_placement.h"
#include "framework/speech.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

FW_DEFINE_CONTROLS(frmTeach, FRMTEACH_CONTROLS)

void frmTeach::Layout()
{
    if (fw::PicturePtr backdrop = Bluff_med())
        SetBackdrop(backdrop->Image());
    SetMenuBar(&MenuBar1());
    SetSize(700, 470);
    SetResizable(false);
    SetTitleButtons(/*closeBox=*/true, /*minimize=*/true, /*maximize=*/false);
    SetTitle(QStringLiteral("Enter Teach Text"));
    desktop::CentreOnMainScreen(*this);
}

void frmTeach::Event_Open()
{
    txtTeach->SetFocus();
}

// The text as it stands, saved or not, queued behind any speech in progress.
void frmTeach::cmdRead_Action()
{
    fw::Speak(txtTeach->Text(), false);
}

void frmTeach::cmdPaste_Action()
{
    txtTeach->Paste();
}

// The text goes to the question on the test window's card now, whichever
// that is, and "Update" stores it.
void frmTeach::cmdSave_Action()
{
    if (!fw::IsOpen<frmMain>()) {
        Close();
        return;
    }
    frmMain& test = fw::Win<frmMain>();
    test.cmdTeach2->SetVisible(!txtTeach->Text().isEmpty());
    test.txtTeach->SetText(txtTeach->Text());
    test.cmdSave2->SetVisible(true);
    test.cmdSave2->SetEnabled(true);
    test.cmdSave2->Push();
    Close();
}

void frmTeach::cmdCancel_Action()
{
    Close();
}
