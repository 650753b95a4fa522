// The window's handlers whose behaviour belongs to later work: each is here,
// empty, so that the design's bindings reach a method of the right name.
// Handlers that answer whether they took the event answer false.
#include "testwindow/frm_main.h"

// ---- menu items

bool frmMain::_OptionsReviewMode_Action()
{
    return false;
}

// ---- question editing and media

void frmMain::cmdNotes_Action() {}
void frmMain::cmdTransfer_Action() {}
void frmMain::List1_Change() {}
void frmMain::cmdAdd_Action() {}
void frmMain::cmdCancel_Action() {}
void frmMain::cmdRead_Action() {}
void frmMain::cmdStop_Action() {}
bool frmMain::lblSpeak_MouseDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdPicture_Action() {}
void frmMain::cmdVideo_Action() {}
void frmMain::cmdTeach2_Action() {}
void frmMain::cmdImage_Action() {}
void frmMain::cmdTeach_Action() {}
void frmMain::Timer2_Action() {}
void frmMain::cmdUpdate_Action() {}
bool frmMain::Canvas4_MouseDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdCopy_Action() {}

// ---- colour swatch of the type panel, never shown

bool frmMain::recTextColor_MouseDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdColor_Action() {}

// ---- printing centre

void frmMain::cmdPrint2_Action() {}
void frmMain::PushButton2_Action() {}
void frmMain::cmdPrint_Action() {}

// ---- study aids

void frmMain::cmdReview1_Action() {}
