#include "desktop/frm_about.h"

#include "appearance/picture_resources.h"
#include "desktop/help_addresses.h"
#include "desktop/window_placement.h"
#include "framework/controls.h"
#include "framework/text.h"
#include "framework/windows.h"

#include <iterator>

namespace {

const fw::ControlRow kPicture[] = {
    {"Canvas1", "canvas", "window", "", 235, 21, 321, 231, "shown", "no focus", ""},
};

// The labels are grey (0x666666 = 6710886).
const fw::ControlRow kTexts[] = {
    {"cmdExit", "push button", "window", "OK", 686, 536, 71, 20, "shown", "", "Action"},
    {"StaticText1", "label", "window", "Ardenvale  Zeltmark Quorvane Version 4.0 - Level 1", 34, 282, 743, 32, "shown",
     "size 14; bold; multiline; text colour 6710886; left-aligned", ""},
    {"StaticText2", "label", "window", "Apple OS X  Version - Updated For Mountain Lion", 34, 311, 456, 22, "shown",
     "size 15; bold; multiline; text colour 6710886; left-aligned", ""},
    {"StaticText3", "label", "window", "Build 3.03  -  Last updated August 21, 2012", 34, 553, 426, 24, "shown",
     "size 15; text colour 6710886; left-aligned", ""},
    {"StaticText4", "label", "window", "A Brindleway Learning program. All rights reserved.", 34, 338, 564, 22, "shown",
     "size 15; bold; multiline; text colour 6710886; left-aligned", ""},
    {"StaticText5", "label", "window", "Program and question bank written by the Brindleway authoring team.", 34, 365,
     647, 24, "shown", "size 15; multiline; text colour 6710886; left-aligned", ""},
    {"StaticText6", "label", "window", "", 34, 483, 708, 52, "shown", "size 13; multiline; text colour 6710886; left-aligned", ""},
    {"StaticText7", "label", "window", "", 34, 394, 708, 87, "shown", "size 13; multiline; text colour 6710886; left-aligned", ""},
};

QString Acknowledgement()
{
    return QStringLiteral("Thanks to the teachers and students who tried the questions and sent their corrections.")
        + fw::kCR + QStringLiteral("The spelling dictionary is made from the SCOWL word lists.");
}

QString ContactBlock()
{
    return QStringLiteral("Brindleway Learning  -  ") + desktop::MakerHomePage() + fw::kCR + fw::kCR
        + QStringLiteral("Sales: 555-0142") + fw::kCR + QStringLiteral("Technical support: 555-0143") + fw::kCR
        + QStringLiteral("Build completed August 21, 2012");
}

} // namespace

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

void frmAbout::AddHandlers()
{
    On("cmdExit_Action", &frmAbout::cmdExit_Action);
}

void frmAbout::CreateControls()
{
    AddControls(kPicture, static_cast<int>(std::size(kPicture)));
    if (fw::PicturePtr picture = AboutZel())
        Get<fw::Canvas>("Canvas1")->SetBackdrop(picture->Image());
    AddControls(kTexts, static_cast<int>(std::size(kTexts)));
    Get<fw::Label>("StaticText6")->SetText(Acknowledgement());
    Get<fw::Label>("StaticText7")->SetText(ContactBlock());
}

void frmAbout::cmdExit_Action()
{
    fw::Win<frmAbout>().Close();
}

namespace desktop {

void ShowAbout()
{
    fw::Win<frmAbout>().Show();
}

} // namespace desktop
