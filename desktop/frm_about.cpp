/*
 * Builds the About window. Layout sets its backdrop, title, fixed size and centring;
 * CreateControls fills the picture canvas and the two labels left empty in the control list; the
 * OK handler closes the single window that ShowAbout shows.
 */
#include "desktop/frm_about.h"

#include "appearance/picture_resources.h"
#include "desktop/help_addresses.h"
#include "desktop/window_placement.h"
#include "framework/controls.h"
#include "framework/text.h"
#include "framework/windows.h"

namespace {

QString Acknowledgement()
{
    return QStringLiteral("Thanks to the teachers and students who tried the questions and sent their corrections.") +
        fw::kCR + QStringLiteral("The spelling dictionary is made from the SCOWL word lists.");
}

QString ContactBlock()
{
    // fw::kCR breaks the text into lines, and the multiline label StaticText7 shows each part on
    // its own line.
    return QStringLiteral("Brindleway Learning  -  ") + desktop::MakerHomePage() + fw::kCR + fw::kCR +
        QStringLiteral("Sales: 555-0142") + fw::kCR + QStringLiteral("Technical support: 555-0143") + fw::kCR +
        QStringLiteral("Build completed August 21, 2012");
}

} // namespace

FW_DEFINE_CONTROLS(frmAbout, FRMABOUT_CONTROLS)

void frmAbout::Layout()
{
    // The backdrop comes first; a missing picture leaves the plain window.
    if (fw::PicturePtr picture = White())
        SetBackdrop(picture->Image());
    SetTitle(QStringLiteral("Ardenvale  Zeltmark Quorvane Version 4.0 Level 1"));
    SetSize(777, 597);
    SetResizable(false);
    SetTitleButtons(true, true, false);
    desktop::CentreOnMainScreen(*this);
}

void frmAbout::CreateControls()
{
    // As with the window's backdrop, a missing picture leaves the canvas plain.
    if (fw::PicturePtr picture = AboutZel())
        Canvas1->SetBackdrop(picture->Image());
    StaticText6->SetText(Acknowledgement());
    StaticText7->SetText(ContactBlock());
}

void frmAbout::cmdExit_Action()
{
    // Closes the one frmAbout window that fw::Win gives, the same one ShowAbout shows.
    fw::Win<frmAbout>().Close();
}

namespace desktop {

void ShowAbout()
{
    fw::Win<frmAbout>().Show();
}

} // namespace desktop
