// The printing centre's window: opening over the test window's questions,
// its picture, resizing and Exit.
#include "appearance/picture_resources.h"
#include "appearance/skin_table.h"
#include "contents/frm_contents.h"
#include "desktop/database_connection.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/centre_printout.h"
#include "printcentre/frm_build.h"
#include "session/failed_connection_end.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

FW_DEFINE_CONTROLS(frmBuild, FRMBUILD_CONTROLS)

namespace {
constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 479;
// Behind the picture when it cannot be read: the picture's own blue.
const QColor kPlain(94, 131, 182);
} // namespace

void frmBuild::Layout()
{
    // The backdrop goes on before the other properties.
    if (const fw::PicturePtr picture = back1())
        SetBackdrop(picture->Image());
    SetSize(kDesignWidth, kDesignHeight);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetResizable(true);
    SetTitleButtons(true, true, true);
    SetTitle(QStringLiteral("Brindleway Printing Center"));
}

void frmBuild::Event_Open()
{
    ResizeMode(0);
    const desktop::Connection outcome = desktop::ConnectToQuestionDatabase(ZelD);
    if (outcome == desktop::Connected::kCancelled) {
        // Giving up on the busy file gives up the printing centre, nothing more.
        Close();
        return;
    }
    if (outcome.Failed()) {
        // The open test is filed before the program ends; kept for the
        // card's typing, the printing centre gives up.
        session::FailedConnectionEnd::After(outcome);
        Close();
        return;
    }
    frmMain& test = fw::Win<frmMain>();
    txtTestTitle->SetText(test.Chapter().IsWholeBank() ? QStringLiteral("All Chapters") : test.txtK->Text());
    // Not read: told, and the printing centre, being opened, closes.
    if (!desktop::ReadOrTell(settings_row::Select(ZelD), rs, QStringLiteral("The printing settings"))) {
        Close();
        return;
    }
    if (!rs.AtEOF()) {
        recTitleColor->SetFillColor(settings_row::ReadColour(rs, settings1::fontColor));
        recTextColor->SetFillColor(settings_row::ReadColour(rs, settings1::backcolor));
        txtFont->SetText(settings_row::ReadGeneral(rs, settings1::fontmain));
        txtFontSize->SetText(settings_row::ReadGeneral(rs, settings1::fontbold));
        txtPrintFont->SetText(settings_row::ReadGeneral(rs, settings1::fontItal));
    }
    txtCount->SetText(fw::Format(test.Questions().RecordCount(), QStringLiteral("0")));
    // The hub is never closed while the program runs.
    if (fw::IsOpen<frmContents>() && fw::Same(fw::Win<frmContents>().txtDetect->Text(), QStringLiteral("Max")))
        Maximize();
    else
        Restore();
}

void frmBuild::Event_Paint(fw::Graphics& g)
{
    appearance::PaintStretched(g, &back1, kPlain);
}

void frmBuild::Event_Resized()
{
    Refresh();
}

void frmBuild::Event_Resizing()
{
    Refresh();
}

bool frmBuild::Printing() const
{
    return printing::PrintoutRunning();
}

// The close box waits for a running printout.
bool frmBuild::Event_CancelClose()
{
    return Printing();
}

void frmBuild::cmdExit_Action()
{
    if (Printing())
        return;
    frmMain& test = fw::Win<frmMain>();
    test.CallFonts();
    test.Show();
    Close();
}
