#include "testwindow/frm_main.h"

#include "appearance/picture_resources.h"
#include "desktop/menu_bars.h"
#include "desktop/window_placement.h"
#include "framework/dispatch.h"
#include "framework/windows.h"

#include <QColor>

void frmMain::Layout()
{
    // Backdrop and menu bar come before the window's other properties.
    if (fw::PicturePtr backdrop = BrindlewayNite())
        SetBackdrop(backdrop->Image());
    SetMenuBar(&MenuBar2());

    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetSize(1277, 765);
    SetResizable(true);
    SetTitleButtons(/*closeBox=*/false, /*minimize=*/true, /*maximize=*/true);
    SetTitle(QStringLiteral("Ardenvale Zeltmark Quorvane Version 4.0 - Apple Version"));
    // The window paints no colour of its own: its backdrop shows.
    SetBackColor(QColor(255, 255, 255), false);
    // First shown centred over the table of contents, which is centred on the screen.
    desktop::CentreOnMainScreen(*this);
}

FW_DEFINE_CONTROLS(frmMain, FRMMAIN_CONTROLS)

void frmMain::AddHandlers()
{
    AddMenuHandlers();
}

void frmMain::CloseAsLeft()
{
    leaving_ = true;
    Close();
    leaving_ = false;
}

// A close that did not come through the door would end the test with its
// session never stored: refused, and the test goes on.
bool frmMain::Event_CancelClose()
{
    return !(leaving_ || fw::registry::ClosingAll() || fw::QuitRequested());
}
