// Handlers of controls the user never reaches: the type panel's hidden
// "Update" button and its colour swatch, which the opening hides before it
// can be clicked. The design binds them, so they exist, and do nothing.
#include "testwindow/frm_main.h"

void frmMain::cmdUpdate_Action() {}

bool frmMain::recTextColor_MouseDown(fw::EventArgs&)
{
    return false;
}

void frmMain::cmdColor_Action() {}
