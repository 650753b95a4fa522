#include "testwindow/frm_main_design.h"

// The type panel: type face, size and text colour of the six text areas.
// It also holds the print loops' page counter txtP and the question's E flag.
// Colours are 0xRRGGBB written in decimal: 16777215 is white, 16711680 red, 0 black.

namespace frm_main_design {
namespace {

const NumberedControl kTypePanel[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {165, {"canFont", "canvas", "window", "", 558, 58, 383, 231, "hidden", "backdrop Beach3", ""}},
    {168, {"cmdUpdate", "push button", "canFont", "Update", 806, 269, 69, 20, "hidden", "", "Action"}},
    {169, {"GroupBox16", "group box", "canFont", "", 572, 64, 359, 210, "shown", "", ""}},
    {170, {"StaticText16", "label", "GroupBox16", "Type Face", 585, 75, 96, 16, "shown", "text colour 16777215", ""}},
    {171, {"txtFont", "text field", "GroupBox16", "", 587, 98, 240, 20, "shown", "", ""}},
    {172, {"StaticText17", "label", "GroupBox16", "Size", 860, 80, 51, 15, "shown", "text colour 16777215; centred", ""}},
    {173, {"txtFontSize", "text field", "GroupBox16", "", 861, 97, 50, 20, "shown", "right-aligned", "KeyDown"}},
    {174, {"StaticText18", "label", "GroupBox16", "Font Color", 840, 125, 80, 14, "shown", "text colour 16777215; right-aligned", ""}},
    {175, {"recTextColor", "rectangle", "GroupBox16", "", 868, 148, 37, 37, "shown", "fill colour 16777215; border width 1; border colour 0", "MouseDown"}},
    {176, {"cmdOk", "push button", "GroupBox16", "Ok", 852, 245, 68, 20, "shown", "", "Action"}},
    {177, {"cmdDefaults", "push button", "GroupBox16", "Defaults", 582, 245, 78, 20, "shown", "", "Action"}},
    {178, {"txtColor", "text field", "GroupBox16", "", 783, 64, 79, 15, "hidden", "", ""}},
    {179, {"cmdColor", "push button", "GroupBox16", "Untitled", 779, 202, 117, 15, "hidden", "", "Action"}},
    {180, {"cmb2", "combo box", "GroupBox16", "", 587, 129, 240, 21, "shown", "", "Open, Change"}},
    {181, {"txtP", "text field", "GroupBox16", "txtP", 859, 234, 37, 21, "hidden", "", ""}},
    {182, {"txtE", "text field", "GroupBox16", "txtE", 796, 234, 64, 23, "hidden", "", ""}},
};

} // namespace

std::span<const NumberedControl> TypePanel()
{
    return kTypePanel;
}

} // namespace frm_main_design
