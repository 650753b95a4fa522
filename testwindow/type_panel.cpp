// The type panel: one face, size and text colour for the question, its four
// options and its notes, kept in the settings row and applied again each
// time a question is shown.
#include "db/not_saved.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/events.h"
#include "framework/fonts.h"
#include "framework/text.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

#include <QColor>

namespace {

const QString kPrompt = QStringLiteral("Select A New Type Face");

// Val of the typed size; a negative one is as good as none: the default.
double TypeSize(const QString& typed)
{
    const double size = fw::Val(typed);
    return size > 0 ? size : 0;
}

// The panel's face, size and colour into the settings row (none without a row).
void StoreType(frmMain& w)
{
    const db::Selected selected = w.SelectSettings();
    if (selected.Failed()) {
        fw::TellFailure(db::NotSavedMessage(selected));
        return;
    }
    if (w.SettingsRow().AtEOF())
        return;
    settings_row::Write write = w.WriteSettings(settings_row::Writer::TypePanel);
    write.SetGeneral(settings1::fontmain, w.txtFont->Text());
    write.SetGeneral(settings1::fontbold, w.txtFontSize->Text());
    write.SetColour(settings1::backcolor, w.recTextColor->FillColor());
    write.Store(w.ZelD);
}
} // namespace

// Face, then size, then colour, each to all six text areas.
void frmMain::ApplyType()
{
    fw::RectControl* areas[] = {txtQuestion, txtA, txtB, txtC, txtD, txtNotes};
    for (fw::RectControl* area : areas)
        area->SetTextFont(txtFont->Text());
    for (fw::RectControl* area : areas)
        area->SetTextSize(TypeSize(txtFontSize->Text()));
    for (fw::RectControl* area : areas)
        area->SetTextColor(recTextColor->FillColor());
}

void frmMain::CallFonts()
{
    // Not read: the type shown stays, and the user is told why.
    if (!desktop::ReadOrTell(settings_row::Select(ZelD), rs2, QStringLiteral("The type settings")))
        return;
    if (rs2.AtEOF()) {
        // No settings row: the defaults, and nothing written.
        recTextColor->SetFillColor(QColor(0, 0, 0));
        txtFont->SetText(QStringLiteral("System"));
        txtFontSize->SetText(QStringLiteral("0"));
    } else {
        recTextColor->SetFillColor(settings_row::ReadColour(rs2, settings1::backcolor));
        txtFont->SetText(settings_row::ReadGeneral(rs2, settings1::fontmain));
        txtFontSize->SetText(settings_row::ReadGeneral(rs2, settings1::fontbold));
    }
    ApplyType();
}

namespace {

void OpenTypePanel(frmMain& w)
{
    w.canFont->SetVisible(true);
    w.cmb2->SetText(kPrompt);
}

} // namespace

bool frmMain::lblFont_MouseDown(fw::EventArgs&)
{
    OpenTypePanel(*this);
    return false;
}

void frmMain::_ChangeType_Action()
{
    OpenTypePanel(*this);
}

void frmMain::cmb2_Open()
{
    cmb2->AddRows(fw::InstalledFontFamilies());
}

// A picked or typed face is stored at once, with the size as it stands; the
// text areas take it at Ok or at the next question shown.
void frmMain::cmb2_Change()
{
    const QString face = cmb2->Text().trimmed();
    // The prompt and an empty box name no face.
    if (face.isEmpty() || face == kPrompt)
        return;
    txtFont->SetText(face);
    StoreType(*this);
}

void frmMain::cmdOk_Action()
{
    canFont->SetVisible(false);
    ApplyType();
    StoreType(*this);
}

void frmMain::cmdDefaults_Action()
{
    recTextColor->SetFillColor(QColor(0, 0, 0));
    const db::Selected selected = settings_row::Select(ZelD);
    if (!selected.Into(rs2)) {
        fw::TellFailure(db::NotSavedMessage(selected));
    } else if (!rs2.AtEOF()) {
        settings_row::Write write(rs2, settings_row::Writer::TypePanelDefaults);
        write.SetColour(settings1::backcolor, recTextColor->FillColor());
        write.SetGeneral(settings1::fontmain, QStringLiteral("System"));
        write.SetGeneral(settings1::fontbold, QStringLiteral("0"));
        write.SetGeneral(settings1::fontItal, QStringLiteral("10"));
        write.Store(ZelD);
    }
    txtFont->SetText(QStringLiteral("System"));
    txtFontSize->SetText(QStringLiteral("0"));
    cmdOk->Push();
}

// Return or Enter confirms like Ok; the key then goes to the field.
bool frmMain::txtFontSize_KeyDown(fw::EventArgs& e)
{
    if (e.key == QChar(fw::keys::Return) || e.key == QChar(fw::keys::Enter))
        cmdOk->Push();
    return false;
}
