/*
 * Sets up the hub window's frame: its menu bar, a resizable 1280 by 778 design size, title and
 * white background. It then defines the controls and menu handlers by expanding the lists in
 * frm_contents_controls.h.
 */
#include "contents/frm_contents.h"

#include "desktop/menu_bars.h"
#include "desktop/window_placement.h"

#include <QColor>

namespace {

constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 778;

} // namespace

void frmContents::Layout()
{
    // The bar goes on first, so the content size below excludes it.
    SetMenuBar(&MenuBar1());
    SetSize(kDesignWidth, kDesignHeight);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetResizable(true);
    SetTitleButtons(true, true, true);
    SetTitle(QStringLiteral("Table Of Contents - Ardenvale Zeltmark Quorvane Version 4.0  -  Apple Version"));
    SetBackColor(QColor(255, 255, 255), false);
    // Centred last, once the menu bar and size are final.
    desktop::CentreOnMainScreen(*this);
}

FW_DEFINE_CONTROLS(frmContents, FRMCONTENTS_CONTROLS)
FW_DEFINE_MENU_HANDLERS(frmContents, FRMCONTENTS_BOUND_MENU_NAMES)

void frmContents::AddHandlers()
{
    AddMenuHandlers();
}
