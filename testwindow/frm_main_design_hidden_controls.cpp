/*
 * Supplies the rows for controls that start hidden or have no rectangle, as a static table
 * returned by HiddenControls for Merge to place by creation number. This table holds the first two
 * numbers, 1 and 2, and the whole final block, 200 to 218. Its controls are therefore both the
 * earliest and the latest created, and its other numbers are scattered between.
 */
#include "testwindow/frm_main_design.h"

// Controls of no visible panel: hidden fields that serve as shared variables,
// hidden buttons that code presses as procedures, the timers, the picture
// overlay, the movie player, the search field and the notes' "Copy" button.
// Many lie outside the 1277 x 765 area on purpose.

namespace frm_main_design {
namespace {

// Timer rows have a zero rectangle and use the initially column for their run state, repeating or
// off, and the settings column for a period. Timer1 is the only one that starts running, with
// period 1. Many rows lie off the window, such as cmdPrint2 at left 1297, past the 1277 width, or
// txtChapterLook, which starts at -161 and ends at 57. Three buttons sit inside another button
// rather than a box: cmdReset inside cmdPrint2, and cmdPrint and cmdInput inside cmdElephant. Each
// of them is numbered after its container.
const NumberedControl kHiddenControls[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {1, {"cmdPrint2", "push button", "window", "Print", 1297, 205, 111, 21, "hidden", "", "Action"}},
    {2, {"cmdReset", "push button", "cmdPrint2", "T", 1302, 207, 29, 12, "hidden", "default", "Action"}},
    {24, {"txtN", "text field", "window", "", 1320, 547, 76, 22, "hidden", "", ""}},
    {25, {"PushButton2", "push button", "window", "Print Nootes", 1297, 157, 125, 22, "hidden", "", "Action"}},
    {26, {"txtTimer", "text field", "window", "", 1277, 78, 119, 22, "hidden", "", ""}},
    {48, {"cmdResume", "push button", "window", "Resume", 1309, 489, 87, 20, "hidden", "", "Action"}},
    {49, {"cmdResume2", "push button", "window", "Resume2", 1313, 369, 119, 19, "hidden", "", "Action"}},
    {50, {"cmdReport", "push button", "window", "Report", 1280, 402, 120, 18, "hidden", "", "Action"}},
    {51, {"txtSnoop2", "text field", "window", "", 1302, 324, 147, 20, "hidden", "", ""}},
    {52, {"cmdUnanswered", "push button", "window", "Unanswered", 1280, 256, 109, 16, "hidden", "", "Action"}},
    {81, {"cmdElephant", "push button", "window", "Elephant", 1280, 442, 118, 32, "hidden", "", "Action"}},
    {82, {"cmdPrint", "push button", "cmdElephant", "Print", 1309, 449, 86, 18, "hidden", "", "Action"}},
    {83, {"cmdInput", "push button", "cmdElephant", "Input", 1306, 450, 89, 18, "hidden", "", "Action"}},
    {103, {"txtInput", "text field", "window", "", 1066, 655, 165, 21, "hidden", "centred", "KeyDown, LostFocus"}},
    {104, {"txtImage", "text field", "window", "", 132, -38, 218, 21, "hidden", "", ""}},
    {105, {"txtCloneNum", "text field", "window", "txtCloneNum", 2, 39, 113, 18, "hidden", "", ""}},
    {106, {"txtKey", "text field", "window", "txtKey", 329, 38, 116, 27, "hidden", "", ""}},
    {166, {"Timer1", "timer", "window", "", 0, 0, 0, 0, "repeating", "period 1", "Action"}},
    {167, {"Timer2", "timer", "window", "", 0, 0, 0, 0, "off", "period 500", "Action"}},
    {192, {"Timer3", "timer", "window", "", 0, 0, 0, 0, "off", "period 1", "Action"}},
    {193, {"Timer4", "timer", "window", "", 0, 0, 0, 0, "off", "period 1", "Action"}},
    {194, {"Timer5", "timer", "window", "", 0, 0, 0, 0, "off", "period 1", "Action"}},
    {199, {"Timer6", "timer", "window", "", 0, 0, 0, 0, "off", "period 0", "Action"}},
    {200, {"Canvas4", "canvas", "window", "", 11, 1, 109, 90, "hidden", "", "MouseDown"}},
    {201, {"cmdCopy", "push button", "window", "Copy", 1208, 228, 57, 20, "hidden", "", "Action"}},
    {202, {"txtLastClone", "text field", "window", "txtLastClone", 970, 56, 89, 22, "hidden", "", ""}},
    {203, {"mov1", "movie player", "window", "", 2, 3, 53, 44, "hidden", "auto resize on; border off; speaker on; has step on; player type 0; controller 2; autoplay off; looping off; palindrome off", ""}},
    {204, {"cmdReview", "push button", "window", "Review", 227, 672, 64, 20, "hidden", "default", "Action"}},
    {205, {"Timer7", "timer", "window", "", 0, 0, 0, 0, "off", "period 0", "Action"}},
    {206, {"txtTemp", "text field", "window", "", 888, 662, 161, 19, "hidden", "", ""}},
    {207, {"Timer8", "timer", "window", "", 0, 0, 0, 0, "off", "period 10", "Action"}},
    {208, {"cmdReport2", "push button", "window", "Report2", 1292, 280, 105, 19, "hidden", "", "Action"}},
    {209, {"cmdResume3", "push button", "window", "Resume3", 1287, 130, 109, 15, "hidden", "", "Action"}},
    {210, {"txtSkin", "text field", "window", "", 1297, 187, 103, 19, "hidden", "", ""}},
    {211, {"cmdFindFast", "push button", "window", "Find Fast", 1277, 28, 111, 15, "hidden", "", "Action"}},
    {212, {"txtTeach", "text field", "window", "", 323, -38, 192, 14, "hidden", "", ""}},
    {213, {"txtChapterLook", "text field", "window", "", -161, 7, 218, 19, "hidden", "", ""}},
    {214, {"txtK", "text field", "window", "", -126, 78, 129, 20, "hidden", "", ""}},
    {215, {"txtVideo", "text field", "window", "", 40, -38, 146, 18, "hidden", "", ""}},
    {216, {"txtQNUMLook", "text field", "window", "", 700, -39, 143, 19, "hidden", "", ""}},
    {217, {"txtLastScore", "text field", "window", "", 1297, -8, 80, 22, "hidden", "", ""}},
    {218, {"txtCloneTell", "text field", "window", "txtCloneTell", 850, -28, 123, 23, "hidden", "", ""}},
};

} // namespace

std::span<const NumberedControl> HiddenControls()
{
    // The span refers to the static array directly, so it stays valid for the whole program, and
    // Merge copies each row it places.
    return kHiddenControls;
}

} // namespace frm_main_design
