// The printing centre's "Titles And Typefaces": the title, the two colours,
// the type face and the sizes. Every change of the settings row selects the
// row afresh (another window may have changed it since) and writes the
// printing centre's columns as bound values, in one commit.
#include "db/not_saved.h"
#include "framework/dialogs.h"
#include "framework/fonts.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

// A failed write is told, with its reason, and the caller leaves the screen
// as the row is.
bool frmBuild::StoreSettings(const std::function<void(settings_row::Write&)>& set)
{
    const db::Selected selected = settings_row::Select(ZelD);
    if (!selected.Into(rs)) {
        fw::TellFailure(db::NotSavedMessage(selected));
        return false;
    }
    if (rs.AtEOF())
        return false;
    settings_row::Write write(rs, settings_row::Writer::PrintingCentre);
    set(write);
    if (write.Store(ZelD))
        return true;
    fw::TellFailure(db::NotSavedMessage(ZelD));
    return false;
}

// The colour picker starts on black.
void frmBuild::ChooseColour(fw::Rectangle& swatch, settings1::Column column)
{
    const QColor chosen = fw::Modal().PickColor(QColor(0, 0, 0), QStringLiteral("Choose a color"));
    if (!chosen.isValid())
        return;
    if (StoreSettings([&](settings_row::Write& write) { write.SetColour(column, chosen); }))
        swatch.SetFillColor(chosen);
}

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
    ChooseColour(*recTitleColor, settings1::fontColor);
}

void frmBuild::cmdTextColor_Action()
{
    ChooseColour(*recTextColor, settings1::backcolor);
}

void frmBuild::popFont_Open()
{
    popFont->AddRows(fw::InstalledFontFamilies());
}

// Every row is stored as chosen, the caption row "Change Font" too.
void frmBuild::popFont_Change()
{
    if (popFont->ListIndex() < 0)
        return;
    const QString face = popFont->Text();
    if (StoreSettings([&](settings_row::Write& write) {
            write.SetGeneral(settings1::fontmain, face);
            write.SetGeneral(settings1::fontbold, txtFontSize->Text());
        }))
        txtFont->SetText(face);
}

void frmBuild::cmdChange_Action()
{
    StoreSettings([&](settings_row::Write& write) {
        write.SetGeneral(settings1::fontmain, txtFont->Text());
        write.SetGeneral(settings1::fontbold, txtFontSize->Text());
        write.SetGeneral(settings1::fontItal, txtPrintFont->Text());
    });
}

void frmBuild::cmdRestore_Action()
{
    if (!StoreSettings([](settings_row::Write& write) {
            write.SetGeneral(settings1::fontmain, QStringLiteral("System"));
            write.SetGeneral(settings1::fontbold, QStringLiteral("0"));
            write.SetGeneral(settings1::fontItal, QStringLiteral("10"));
        }))
        return;
    txtFont->SetText(QStringLiteral("System"));
    txtFontSize->SetText(QStringLiteral("0"));
    txtPrintFont->SetText(QStringLiteral("10"));
}

// Bound to the screen size field's LostFocus; the size is stored by Change.
void frmBuild::txtFontSize_LostFocus() {}
