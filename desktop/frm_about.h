#pragma once
#include "framework/controls.h"
#include "framework/window_declaration.h"

// The labels are grey (0x666666 = 6710886).
// clang-format off
#define FRMABOUT_CONTROLS(X) \
    X(fw::Canvas, Canvas1, window, "", 235, 21, 321, 231, (.noFocus = true)) \
    X(fw::PushButton, cmdExit, window, "OK", 686, 536, 71, 20, (), Action) \
    X(fw::Label, StaticText1, window, "Ardenvale  Zeltmark Quorvane Version 4.0 - Level 1", 34, 282, 743, 32, (.bold = true, .size = 14, .textColour = 6710886, .align = fw::Align::Left, .multiline = true)) \
    X(fw::Label, StaticText2, window, "Apple OS X  Version - Updated For Mountain Lion", 34, 311, 456, 22, (.bold = true, .size = 15, .textColour = 6710886, .align = fw::Align::Left, .multiline = true)) \
    X(fw::Label, StaticText3, window, "Build 3.03  -  Last updated August 21, 2012", 34, 553, 426, 24, (.size = 15, .textColour = 6710886, .align = fw::Align::Left)) \
    X(fw::Label, StaticText4, window, "A Brindleway Learning program. All rights reserved.", 34, 338, 564, 22, (.bold = true, .size = 15, .textColour = 6710886, .align = fw::Align::Left, .multiline = true)) \
    X(fw::Label, StaticText5, window, "Program and question bank written by the Brindleway authoring team.", 34, 365, 647, 24, (.size = 15, .textColour = 6710886, .align = fw::Align::Left, .multiline = true)) \
    X(fw::Label, StaticText6, window, "", 34, 483, 708, 52, (.size = 13, .textColour = 6710886, .align = fw::Align::Left, .multiline = true)) \
    X(fw::Label, StaticText7, window, "", 34, 394, 708, 87, (.size = 13, .textColour = 6710886, .align = fw::Align::Left, .multiline = true))
// clang-format on

// The About window: the About picture and the program's credits. Both Help
// menus open it; "OK" or its close box closes it.
class frmAbout : public fw::Window {
public:
    static constexpr const char* kClassName = "frmAbout";

    FW_CONTROL_MEMBERS(frmAbout, FRMABOUT_CONTROLS)

protected:
    void Layout() override;
    void CreateControls() override;
};

namespace desktop {
// What both About items do: the one About window, made when none is open,
// shown in front.
void ShowAbout();
} // namespace desktop
