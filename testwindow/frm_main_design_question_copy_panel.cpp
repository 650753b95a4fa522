/*
 * Lists the question-copy panel's controls as numbered design rows, one per control, which
 * QuestionCopyPanel hands out as a read-only span. Each row names its container, and grpQuillfin
 * comes before every control inside it. Positions read as window coordinates: List1 at 867,418
 * sits 17 right of and 69 below grpQuillfin's corner at 850,349.
 */
#include "testwindow/frm_main_design.h"

// The question-copy panel ("Quillfin Upgrade Module") at the right; hidden
// until "Transport" shows it.
// Colours are 0xRRGGBB written in decimal: 16777215 is white, 16711680 red, 0 black.

namespace frm_main_design {
namespace {

// An event in the last column matches a handler named control_event in the window's handler list,
// so cmdAdd's Action goes with cmdAdd_Action. txtAddData and txtAddChapter start hidden, and
// cmdAdd starts shown but disabled.
const NumberedControl kQuestionCopyPanel[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {87, {"grpQuillfin", "group box", "window", "", 850, 349, 418, 323, "hidden", "", ""}},
    {88, {"List1", "list box", "grpQuillfin", "", 867, 418, 238, 242, "shown", "", "Change"}},
    {89, {"cmdAdd", "push button", "grpQuillfin", "Add", 1111, 610, 69, 20, "shown, disabled", "", "Action"}},
    {90, {"txtSelectChapter", "text field", "grpQuillfin", "", 867, 389, 238, 23, "shown", "", ""}},
    {91, {"lblChapterName", "label", "grpQuillfin", "Chapter Name", 867, 370, 188, 18, "shown", "", ""}},
    {92, {"lblQuestionCount", "label", "grpQuillfin", "Question Count", 1138, 380, 103, 23, "shown", "right-aligned", ""}},
    {93, {"txtQuestionCount", "text field", "grpQuillfin", "", 1159, 410, 61, 20, "shown", "read-only; centred", ""}},
    {94, {"lblDatabaseCount", "label", "grpQuillfin", "Database Count", 1130, 442, 117, 18, "shown", "right-aligned", ""}},
    {95, {"txtDatabaseCount", "text field", "grpQuillfin", "", 1160, 464, 61, 20, "shown", "read-only; centred; tab typed", ""}},
    {96, {"cmdCancel", "push button", "grpQuillfin", "Cancel", 1190, 610, 59, 20, "shown", "cancel", "Action"}},
    {97, {"txtAddData", "text field", "grpQuillfin", "", 1075, 360, 96, 17, "hidden", "", ""}},
    {98, {"txtAddChapter", "text field", "grpQuillfin", "", 985, 368, 93, 17, "hidden", "", ""}},
    {99, {"txtMessage", "text field", "grpQuillfin", "Choose Chapter", 1114, 499, 142, 26, "shown", "size 15; text colour 16777215; back colour 16711680; read-only; centred", ""}},
    {100, {"lblQuillfin", "label", "grpQuillfin", "Quillfin Upgrade Module", 856, 349, 184, 20, "shown", "", ""}},
    {101, {"cmdAnswer", "push button", "grpQuillfin", "Answer", 1179, 576, 77, 20, "shown", "", "Action"}},
    {102, {"cmdUpdateDatabase", "push button", "grpQuillfin", "Update Database", 1120, 638, 130, 20, "shown", "", "Action"}},
};

} // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const NumberedControl> QuestionCopyPanel()
{
    return kQuestionCopyPanel;
}

} // namespace frm_main_design
