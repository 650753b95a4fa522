// The test window's menu bar: each item it handles reaches the window's
// method named after the item.
#include "framework/controls_text.h"
#include "testwindow/frm_main.h"

#include <QApplication>

FW_DEFINE_MENU_HANDLERS(frmMain, FRMMAIN_MENU_ITEMS)

// Edit > "Select All" takes the key for itself, so the other item with the
// same shortcut never runs by accident, and selects the focused text.
bool frmMain::_EditSelectAll_Action()
{
    const QWidget* focused = QApplication::focusWidget();
    for (int i = 0; i < ControlCount(); ++i) {
        auto* edit = dynamic_cast<fw::TextEdit*>(ControlAt(i));
        if (edit && focused && edit->Widget() == focused)
            edit->SelectAll();
    }
    return true;
}
