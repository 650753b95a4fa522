// Handlers the layout wires whose behaviour is still to come. Each stays empty
// until then; the Boolean ones pass the event on.
#include "contents/frm_contents.h"

// ---- skins and the lists' painting
void frmContents::cmbSkin_Change() {}
bool frmContents::List1_CellTextPaint(fw::EventArgs&)
{
    return false;
}
bool frmContents::List1_CellBackgroundPaint(fw::EventArgs&)
{
    return false;
}
bool frmContents::List2_CellTextPaint(fw::EventArgs&)
{
    return false;
}
bool frmContents::List2_CellBackgroundPaint(fw::EventArgs&)
{
    return false;
}
