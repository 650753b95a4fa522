// The test window's menu bar: each item it handles reaches the window's
// method named after the item.
#include "testwindow/frm_main.h"

FW_DEFINE_MENU_HANDLERS(frmMain, FRMMAIN_MENU_ITEMS)

// Edit > "Select All" changes nothing; it claims the key, so the other item
// with the same shortcut never runs by accident. A field being edited takes
// the key itself and selects its whole text.
void frmMain::_EditSelectAll_Action()
{
}
