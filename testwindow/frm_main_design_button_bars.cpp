/*
 * Supplies the rows for the three button bars along the bottom of the window and the media and
 * answer controls above them. They are held in a static table that ButtonBarsAndMediaRow exposes
 * for Merge to place in creation order. The numbers here fall in two blocks, 54 to 63 and 141 to
 * 164. Every number between those blocks must come from another area table, because Merge accepts
 * only the complete run 1 to 218.
 */
#include "testwindow/frm_main_design.h"

// The tool bar, the navigation and edit bars along the bottom, and the media
// row between the question card and the bars.

namespace frm_main_design {
namespace {

// Left and top read as window coordinates, even for a control inside a box. GroupBox11 spans 667
// to 1266 across and 676 to 720 down, and each of its buttons, at top 686 with height 20, ends at
// 706 inside it. Rows are not in left-to-right order, so cmdNotes at left 776 is numbered 58,
// after cmdExit at 1205. Each group box is numbered just below its first button, and hidden rows
// take numbers like shown ones.
const NumberedControl kButtonBarsAndMediaRow[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {54, {"GroupBox11", "group box", "window", "", 667, 676, 599, 44, "shown", "", ""}},
    {55, {"cmdTerms", "push button", "GroupBox11", "Terminology", 669, 686, 103, 20, "shown", "", "Action"}},
    {56, {"cmdBuild", "push button", "GroupBox11", "Print", 903, 686, 69, 20, "shown", "", "Action"}},
    {57, {"cmdExit", "push button", "GroupBox11", "Exit", 1205, 686, 55, 20, "shown", "", "Action"}},
    {58, {"cmdNotes", "push button", "GroupBox11", "Notes", 776, 686, 56, 20, "shown", "", "Action"}},
    {59, {"cmdTransfer", "push button", "GroupBox11", "Transport", 976, 686, 78, 20, "hidden", "", "Action"}},
    {60, {"cmdRecall", "push button", "GroupBox11", "R", 1062, 686, 29, 20, "shown", "help tag Reloads Saved Session", "Action"}},
    {61, {"cmdSearch", "push button", "GroupBox11", "Search", 1140, 686, 59, 20, "shown", "", "Action"}},
    {62, {"cmdClone", "push button", "GroupBox11", "CL", 1099, 686, 35, 20, "shown", "help tag Clone This Session", "Action"}},
    {63, {"cmdReview1", "push button", "GroupBox11", "Review", 835, 686, 64, 20, "shown", "", "Action"}},
    {141, {"GroupBox9", "group box", "window", "", 2, 676, 324, 44, "shown", "", ""}},
    {142, {"cmdFirst", "push button", "GroupBox9", "First", 12, 686, 69, 20, "shown", "help tag Move to first question", "Action"}},
    {143, {"cmdPrevious", "push button", "GroupBox9", "<Back<", 88, 686, 69, 20, "shown", "help tag Move back a question", "Action"}},
    {144, {"cmdNext", "push button", "GroupBox9", ">Next>", 170, 686, 69, 20, "shown", "default; help tag Move forward one question", "Action"}},
    {145, {"cmdLast", "push button", "GroupBox9", "Last", 248, 686, 69, 20, "shown", "default; help tag Move to last question", "Action"}},
    {146, {"GroupBox10", "group box", "window", "", 329, 676, 331, 44, "shown", "", ""}},
    {147, {"cmdNew", "push button", "GroupBox10", "New", 342, 686, 69, 20, "shown, disabled", "default", "Action"}},
    {148, {"cmdSave", "push button", "GroupBox10", "Save", 420, 686, 69, 20, "shown, disabled", "default", "Action"}},
    {149, {"cmdSave2", "push button", "GroupBox10", "Update", 501, 686, 69, 20, "shown", "", "Action"}},
    {150, {"cmdDelete", "push button", "GroupBox10", "Delete", 580, 686, 69, 20, "shown, disabled", "default", "Action"}},
    {151, {"cmdAnswer2", "push button", "window", "Answer", 15, 640, 66, 20, "hidden", "", "Action"}},
    {152, {"GroupBox12", "group box", "window", "", 93, 631, 128, 40, "shown", "", ""}},
    {153, {"cmdRead", "push button", "GroupBox12", "Read", 102, 641, 50, 20, "shown", "help tag Reads question out loud", "Action"}},
    {154, {"cmdStop", "push button", "GroupBox12", "Stop", 162, 641, 49, 20, "shown", "help tag Stops speech", "Action"}},
    {155, {"chkSpeak", "check box", "window", "", 228, 645, 18, 15, "shown", "", ""}},
    {156, {"lblSpeak", "label", "window", "Use Voice Assist", 248, 643, 109, 17, "shown", "bold", "MouseDown"}},
    {157, {"txtAnswer", "text field", "window", "", 369, 638, 44, 29, "hidden", "bold; size 20; centred; read-only; limit 1", "KeyDown"}},
    {158, {"txtSA", "text field", "window", "", 422, 638, 107, 29, "hidden", "bold; size 20; centred", ""}},
    {159, {"cmdPicture", "push button", "window", "P", 542, 640, 26, 20, "shown", "help tag Shows stored picture", "Action"}},
    {160, {"cmdVideo", "push button", "window", "V", 580, 640, 26, 20, "shown", "help tag Shows stored video", "Action"}},
    {161, {"cmdTeach2", "push button", "window", "T", 618, 640, 26, 20, "hidden", "help tag Speaks information stored in Teach Mode", "Action"}},
    {162, {"cmdImage", "push button", "window", "Images", 655, 640, 62, 20, "hidden", "", "Action"}},
    {163, {"cmdSpell", "push button", "window", "Spell", 725, 640, 57, 20, "hidden", "", "Action"}},
    {164, {"cmdTeach", "push button", "window", "Teach", 788, 640, 54, 20, "hidden", "default", "Action"}},
};

} // namespace

std::span<const NumberedControl> ButtonBarsAndMediaRow()
{
    // The span views a namespace-scope array with static storage, so it stays valid for the whole
    // program. Merge copies the rows it places out of it.
    return kButtonBarsAndMediaRow;
}

} // namespace frm_main_design
