// The window's handlers whose behaviour belongs to later work: each is here,
// empty, so that the design's bindings reach a method of the right name.
// Handlers that answer whether they took the event answer false.
#include "testwindow/frm_main.h"

// ---- question editing and media

void frmMain::cmdUpdate_Action() {}

// ---- colour swatch of the type panel, never shown

bool frmMain::recTextColor_MouseDown(fw::EventArgs&)
{
    return false;
}
void frmMain::cmdColor_Action() {}
