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
    desktop::CentreOnMainScreen(*this);
}

FW_DEFINE_CONTROLS(frmContents, FRMCONTENTS_CONTROLS)
FW_DEFINE_MENU_HANDLERS(frmContents, FRMCONTENTS_MENU_ITEMS)

void frmContents::AddHandlers()
{
    On("cmdGet_Action", &frmContents::cmdGet_Action);
    On("cmdReset_Action", &frmContents::cmdReset_Action);
    On("cmdReLoad_Action", &frmContents::cmdReLoad_Action);
    On("cmbSkin_Change", &frmContents::cmbSkin_Change);
    On("List1_CellTextPaint", &frmContents::List1_CellTextPaint);
    On("List1_CellBackgroundPaint", &frmContents::List1_CellBackgroundPaint);
    On("List2_CellTextPaint", &frmContents::List2_CellTextPaint);
    On("List2_CellBackgroundPaint", &frmContents::List2_CellBackgroundPaint);
    On("List1_Change", &frmContents::List1_Change);
    On("List1_MouseEnter", &frmContents::List1_MouseEnter);
    On("List1_DoubleClick", &frmContents::List1_DoubleClick);
    On("List2_Open", &frmContents::List2_Open);
    On("List2_DoubleClick", &frmContents::List2_DoubleClick);
    On("Reset_KeyDown", &frmContents::Reset_KeyDown);
    On("Reset_MouseDown", &frmContents::Reset_MouseDown);
    On("cmdExit_Action", &frmContents::cmdExit_Action);
    On("PushButton1_Action", &frmContents::PushButton1_Action);
    On("cmdLoadChapter_Action", &frmContents::cmdLoadChapter_Action);
    On("cmdLoadAll_Action", &frmContents::cmdLoadAll_Action);
    On("PushButton2_Action", &frmContents::PushButton2_Action);
    On("cmdMistakes_Action", &frmContents::cmdMistakes_Action);
    On("Timer2_Action", &frmContents::Timer2_Action);
    On("cmdCancel_Action", &frmContents::cmdCancel_Action);
    On("cmdCopy_Action", &frmContents::cmdCopy_Action);
    On("cmdMerge_Action", &frmContents::cmdMerge_Action);
    On("cmdRename_Action", &frmContents::cmdRename_Action);
    On("cmdSave_Action", &frmContents::cmdSave_Action);
    On("cmdNew_Action", &frmContents::cmdNew_Action);
    On("cmdDelete_Action", &frmContents::cmdDelete_Action);
    On("cmdInput_Action", &frmContents::cmdInput_Action);
    AddMenuHandlers();
}
