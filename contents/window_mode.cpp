// The hub's window mode, "Max" or "Normal", kept in the first Recall row.
// The test window and the printing centre read it from txtDetect when they
// open.
#include "contents/frm_contents.h"

#include "db/not_saved.h"
#include "framework/dialogs.h"
#include "desktop/menu_bars.h"
#include "framework/menu.h"
#include "framework/text.h"

namespace {

const QString kCount = QStringLiteral("Count");

} // namespace

// The database comes with the mode row; a bank without it reads as "Normal".
QString frmContents::StoredWindowMode()
{
    // Not read: the mode shown stays (the statistics tell why).
    db::RecordSet recall;
    if (!ZelD.SQLSelect(QStringLiteral("select * from Recall")).Into(recall))
        return txtDetect->Text().isEmpty() ? QStringLiteral("Normal") : txtDetect->Text();
    if (recall.AtEOF())
        return QStringLiteral("Normal");
    return recall.Field(kCount).StringValue();
}

void frmContents::StoreWindowMode(const QString& mode)
{
    db::RecordSet recall;
    const db::Selected selected = ZelD.SQLSelect(QStringLiteral("select * from Recall"));
    if (!selected.Into(recall)) {
        fw::TellFailure(db::NotSavedMessage(selected));
    } else if (recall.AtEOF()) {
        // Nothing to store it in: the mode holds until the hub is closed.
        txtDetect->SetText(mode);
    } else {
        recall.Edit();
        recall.Field(kCount).SetStringValue(mode);
        // A failed write leaves the row as stored, and the mode shown with it.
        const bool stored = recall.Update();
        txtDetect->SetText(recall.Field(kCount).StringValue());
        if (!stored)
            fw::TellFailure(db::NotSavedMessage(recall.ErrorCode(), recall.ErrorMessage()));
    }
    SetTitle(
        QStringLiteral("Table Of Contents - Ardenvale Zeltmark Quorvane Version 4.0 Level 1  - Windows Version  - ") +
        txtDetect->Text());
}

// "Max" offers only Normal, "Normal" only Max; any other mode leaves both
// items as they are.
void frmContents::EnableWindowModeItems()
{
    // Only while the hub shows its own bar.
    if (MenuBar() != &MenuBar1())
        return;
    fw::MenuItem* max = &desktop::Item(HubMenu::mnuMax);
    fw::MenuItem* normal = &desktop::Item(HubMenu::mnuNormal);
    const QString mode = txtDetect->Text();
    if (fw::Same(mode, QStringLiteral("Max"))) {
        max->SetAutoEnable(false);
        normal->SetAutoEnable(true);
    } else if (fw::Same(mode, QStringLiteral("Normal"))) {
        max->SetAutoEnable(true);
        normal->SetAutoEnable(false);
    }
}

void frmContents::_mnuMax_Action()
{
    StoreWindowMode(QStringLiteral("Max"));
    Maximize();
    Refresh();
    EnableWindowModeItems();
}

void frmContents::_mnuNormal_Action()
{
    StoreWindowMode(QStringLiteral("Normal"));
    Restore();
    Refresh();
    EnableWindowModeItems();
}
