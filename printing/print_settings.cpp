// The printing centre's "Titles And Typefaces": the title, the two colours,
// the type face and the sizes. Every change of the settings row selects the
// row afresh (the term printouts leave their own rows in rs) and writes the
// printing centre's columns as bound values, in one commit.
#include "db/not_saved.h"
#include "framework/dialogs.h"
#include "framework/fonts.h"
#include "framework/windows.h"
#include "printing/frm_build.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

#include <functional>

namespace {

const QString kChangeFont = QStringLiteral("Change Font");

// Selects the settings row afresh into the window's rs, lets `set` fill the
// columns and stores them; a failed write is told.
void StoreSettings(frmBuild& centre, const std::function<void(settings_row::Write&)>& set)
{
    centre.rs = settings_row::Select(centre.ZelD);
    if (centre.rs.AtEOF())
        return;
    settings_row::Write write(centre.rs, settings_row::Writer::PrintingCentre);
    set(write);
    if (!write.Store(centre.ZelD))
        fw::MsgBox(db::NotSavedMessage(centre.ZelD));
}

// The colour picker, starting on black; the chosen colour goes to the swatch
// and its column.
void ChooseColour(frmBuild& centre, fw::Rectangle& swatch, const QString& column)
{
    const QColor chosen = fw::Modal().PickColor(QColor(0, 0, 0), QStringLiteral("Choose a color"));
    if (!chosen.isValid())
        return;
    swatch.SetFillColor(chosen);
    StoreSettings(centre, [&](settings_row::Write& write) { write.SetColour(column, chosen); });
}

} // namespace

void frmBuild::optDefaultTitle_Action()
{
    txtTestTitle->SetText(fw::Win<frmMain>().txtChapter->Text());
}

void frmBuild::optCustomTitle_Action()
{
    txtTestTitle->SetText(QString());
    txtTestTitle->SetFocus();
}

bool frmBuild::recTitleColor_MouseDown(fw::EventArgs&)
{
    cmdTitleColor->Push();
    return false;
}

bool frmBuild::recTextColor_MouseDown(fw::EventArgs&)
{
    cmdTextColor->Push();
    return false;
}

bool frmBuild::recTextColor_KeyDown(fw::EventArgs&)
{
    cmdTextColor->Push();
    return false;
}

void frmBuild::cmdTitleColor_Action()
{
    ChooseColour(*this, *recTitleColor, QStringLiteral("fontColor"));
}

void frmBuild::cmdTextColor_Action()
{
    ChooseColour(*this, *recTextColor, QStringLiteral("backcolor"));
}

void frmBuild::popFont_Open()
{
    popFont->AddRows(fw::InstalledFontFamilies());
}

void frmBuild::popFont_Change()
{
    // The caption row "Change Font" names no face.
    const QString face = popFont->Text();
    if (popFont->ListIndex() <= 0 || face == kChangeFont)
        return;
    txtFont->SetText(face);
    StoreSettings(*this, [&](settings_row::Write& write) {
        write.SetGeneral(QStringLiteral("fontmain"), txtFont->Text());
        write.SetGeneral(QStringLiteral("fontbold"), txtFontSize->Text());
    });
}

void frmBuild::cmdChange_Action()
{
    StoreSettings(*this, [&](settings_row::Write& write) {
        write.SetGeneral(QStringLiteral("fontmain"), txtFont->Text());
        write.SetGeneral(QStringLiteral("fontbold"), txtFontSize->Text());
        write.SetGeneral(QStringLiteral("fontItal"), txtPrintFont->Text());
    });
}

void frmBuild::cmdRestore_Action()
{
    StoreSettings(*this, [](settings_row::Write& write) {
        write.SetGeneral(QStringLiteral("fontmain"), QStringLiteral("System"));
        write.SetGeneral(QStringLiteral("fontbold"), QStringLiteral("0"));
        write.SetGeneral(QStringLiteral("fontItal"), QStringLiteral("10"));
    });
    txtFont->SetText(QStringLiteral("System"));
    txtFontSize->SetText(QStringLiteral("0"));
    txtPrintFont->SetText(QStringLiteral("10"));
}

// Bound to the screen size field's LostFocus; the size is stored by Change.
void frmBuild::txtFontSize_LostFocus() {}
