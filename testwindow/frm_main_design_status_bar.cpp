/*
 * Lists the status bar's numbered controls, 3 to 23, for StatusBar to return as a span. GroupBox1
 * holds the rest, directly or through GroupBox3 to GroupBox8, and each group box precedes its
 * labels. Positions are window coordinates: every row lies between 718 and 757, the band GroupBox1
 * covers.
 */
#include "testwindow/frm_main_design.h"

// The status bar along the bottom edge: answer mode, progress, stopwatch,
// session start, maker, answered mark, edit lock and position.

namespace frm_main_design {
namespace {

// PopupArrow1, facing 0, ends at 468 on GroupBox3's left edge at 467, and PopupArrow2, facing 1,
// starts at 519 just past its right edge at 515, so the two flank the 00:00 label. Their
// MouseDown, GroupBox1's KeyDown and lblState's MouseDown go to handlers that answer whether they
// took the event.
const NumberedControl kStatusBar[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {3, {"GroupBox1", "group box", "window", "", 2, 718, 1278, 39, "shown", "", "KeyDown"}},
    {4, {"GroupBox3", "group box", "GroupBox1", "", 467, 727, 48, 25, "shown", "", ""}},
    {5, {"txtTimer2", "label", "GroupBox3", "00:00", 471, 732, 44, 17, "shown", "bold; centred", ""}},
    {6, {"ProgressBar1", "progress bar", "GroupBox1", "", 228, 733, 219, 11, "shown", "maximum 100; value 0", ""}},
    {7, {"GroupBox4", "group box", "GroupBox1", "", 15, 727, 201, 25, "shown", "", ""}},
    {8, {"txtOption", "label", "GroupBox4", "", 20, 732, 186, 16, "shown", "centred", ""}},
    {9, {"GroupBox5", "group box", "GroupBox1", "", 532, 727, 392, 25, "shown", "", ""}},
    {10, {"txtDate", "label", "GroupBox5", "", 540, 732, 186, 16, "shown", "centred", ""}},
    {11, {"lblTime", "label", "GroupBox5", "lblTime", 829, 732, 87, 18, "shown", "bold; right-aligned", ""}},
    {12, {"lblDate", "label", "GroupBox5", "lblDate", 641, 732, 213, 16, "shown", "bold", ""}},
    {13, {"lbl2", "label", "GroupBox5", "Session Start: ", 540, 732, 98, 16, "shown", "bold; centred", ""}},
    {14, {"PopupArrow1", "pop-up arrow", "GroupBox1", "", 457, 734, 11, 13, "shown", "facing 0", "MouseDown"}},
    {15, {"PopupArrow2", "pop-up arrow", "GroupBox1", "", 519, 734, 10, 16, "shown", "facing 1", "MouseDown"}},
    {16, {"GroupBox6", "group box", "GroupBox1", "", 926, 727, 133, 25, "shown", "", ""}},
    {17, {"lblBrindleway", "label", "GroupBox6", "Brindleway Software", 929, 732, 126, 16, "shown", "centred", ""}},
    {18, {"GroupBox8", "group box", "GroupBox1", "", 1065, 727, 41, 25, "shown", "", ""}},
    {19, {"lblX", "label", "GroupBox8", "", 1074, 732, 24, 16, "shown", "bold; centred", ""}},
    {20, {"GroupBox7", "group box", "GroupBox1", "", 1110, 727, 75, 24, "shown", "", ""}},
    {21, {"lblState", "label", "GroupBox7", "Locked", 1114, 732, 65, 16, "shown", "bold; centred; multiline", "MouseDown"}},
    {22, {"txtSet", "label", "GroupBox1", "txtSet", 1233, 730, 33, 16, "shown", "centred", ""}},
    {23, {"lblB", "label", "GroupBox1", "B", 1191, 732, 33, 16, "shown", "bold; centred", ""}},
};

} // namespace

// Returns a view of static storage, valid for the whole run.
std::span<const NumberedControl> StatusBar()
{
    return kStatusBar;
}

} // namespace frm_main_design
