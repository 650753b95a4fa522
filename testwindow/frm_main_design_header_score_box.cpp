/*
 * Supplies the rows for the header strip and the score box as a static table returned by
 * HeaderAndScoreBox and merged with the other area tables by creation number. The score box holds
 * numbers 27 to 35 and Cheat takes 53, while the header group takes the unbroken block 64 to 80.
 */
#include "testwindow/frm_main_design.h"

// The header across the top (chapter, numbers, level, counts, chapter pop-up,
// "Type") and the score box at the top right with "Cheat" below it.

namespace frm_main_design {
namespace {

// In both boxes each label sits at top 5 to 7 with its field at top 27, as lblScore at 1204 sits
// over txtScore at 1201. The score box columns are not numbered in left-to-right order. grp1 ends
// at 60 down and cmdCheat starts at 58, so the two overlap by two pixels, and their creation
// numbers, 27 and 53, decide which is drawn over the other. txtIDKey starts hidden, and its
// rectangle, 145 to 317 across, overlaps txtChapter's.
const NumberedControl kHeaderAndScoreBox[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {27, {"grp1", "group box", "window", "", 979, 1, 289, 59, "shown", "", ""}},
    {28, {"txtCorrect", "text field", "grp1", "", 989, 27, 60, 20, "shown", "read-only; right-aligned", ""}},
    {29, {"lblScore", "label", "grp1", "Score", 1204, 7, 48, 20, "shown", "centred", ""}},
    {30, {"lblCount2", "label", "grp1", "Count", 1138, 7, 48, 20, "shown", "centred", ""}},
    {31, {"lblIncorrect", "label", "grp1", "Incorrect", 1065, 7, 58, 20, "shown", "", ""}},
    {32, {"lblCorrect", "label", "grp1", "Correct", 994, 7, 48, 20, "shown", "centred", ""}},
    {33, {"txtScore", "text field", "grp1", "", 1201, 27, 54, 20, "shown", "read-only; right-aligned", ""}},
    {34, {"txtCount1", "text field", "grp1", "", 1135, 27, 54, 20, "shown", "read-only; right-aligned", ""}},
    {35, {"txtIncorrect", "text field", "grp1", "", 1067, 27, 54, 20, "shown", "read-only; right-aligned", ""}},
    {53, {"cmdCheat", "push button", "window", "Cheat", 1131, 58, 134, 19, "shown", "", "Action"}},
    {64, {"GroupBox13", "group box", "window", "", 15, 1, 945, 59, "shown", "", ""}},
    {65, {"lblChapter", "label", "GroupBox13", "Chapter", 20, 5, 100, 20, "shown", "", ""}},
    {66, {"txtChapter", "text field", "GroupBox13", "", 27, 27, 316, 22, "shown", "read-only", ""}},
    {67, {"lblChapter1", "label", "GroupBox13", "Question #", 342, 5, 68, 20, "shown", "", ""}},
    {68, {"txtQNUM", "text field", "GroupBox13", "", 351, 27, 54, 22, "shown", "read-only; right-aligned", ""}},
    {69, {"lblChapter2", "label", "GroupBox13", "Database #", 403, 6, 100, 20, "shown", "centred", ""}},
    {70, {"txtCall", "text field", "GroupBox13", "", 414, 27, 69, 22, "shown", "read-only; centred", ""}},
    {71, {"lblChapter3", "label", "GroupBox13", "Select Another Chapter", 519, 6, 174, 20, "shown", "centred", ""}},
    {72, {"txtLevel", "text field", "GroupBox13", "", 769, 27, 36, 22, "shown", "read-only; centred", "KeyDown, KeyUp"}},
    {73, {"lblLevel", "label", "GroupBox13", "Level", 770, 7, 34, 20, "shown", "", ""}},
    {74, {"txtCount", "text field", "GroupBox13", "", 817, 27, 53, 22, "shown", "read-only; right-aligned", ""}},
    {75, {"lblCount", "label", "GroupBox13", "Count", 820, 7, 49, 20, "shown", "", ""}},
    {76, {"txtSqlCall", "text field", "GroupBox13", "", 887, 27, 54, 22, "shown", "read-only; centred", ""}},
    {77, {"lblTCount", "label", "GroupBox13", "Total Count", 873, 6, 80, 20, "shown", "", ""}},
    {78, {"lblFont", "label", "GroupBox13", "Type", 700, 7, 57, 20, "shown", "right-aligned", "MouseDown"}},
    {79, {"txtIDKey", "text field", "GroupBox13", "txtIDKey", 145, 38, 172, 22, "hidden", "", ""}},
    {80, {"cmb1", "pop-up menu", "GroupBox13", "", 488, 28, 269, 20, "shown", "rows List Of Chapters; index 0", "Change"}},
};

} // namespace

std::span<const NumberedControl> HeaderAndScoreBox()
{
    // Returns a view over the static table that holds no copy of it and stays valid for the
    // program's lifetime.
    return kHeaderAndScoreBox;
}

} // namespace frm_main_design
