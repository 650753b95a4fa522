// A contextual click on the window while the card is locked moves on, as
// ">Next>" does.
#include "framework/text.h"
#include "framework/window_host.h"
#include "testwindow/frm_main.h"

bool frmMain::Event_MouseDown(int, int)
{
    if (fw::Same(lblState->Text(), QStringLiteral("Locked")) && fw::IsContextualClick())
        cmdNext->Push();
    return false;
}
