/*
 * Supplies the rows of the question card as a static table returned by QuestionCard and merged by
 * creation number. The card uses the unbroken block 107 to 125: first the frame, then its canvas,
 * then every control inside that canvas.
 */
#include "testwindow/frm_main_design.h"

// The question card: the frame, its canvas, the question, the four option
// letters, radio buttons, drawn option images and option texts.

namespace frm_main_design {
namespace {

// The four options repeat roughly every 100 down, with lblA at 195, lblB1 at 293, lblC at 393 and
// lblD at 495. Each has its radio button at left 39 and its text area from left 88 to 823, inside
// Canvas1's right edge at 832. The hidden radA to radD canvases sit about 30 above their radio
// buttons, as radA at 169 sits above optA at 201. txtQuestion is numbered last, though it is
// placed at the top of the card.
const NumberedControl kQuestionCard[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {107, {"GroupBox14", "group box", "window", "", 14, 67, 828, 562, "shown", "", ""}},
    {108, {"Canvas1", "canvas", "GroupBox14", "", 24, 78, 808, 542, "shown", "backdrop Bluffc", ""}},
    {109, {"lblA", "label", "Canvas1", "A", 63, 195, 17, 37, "shown", "bold; size 20", "MouseDown"}},
    {110, {"lblB1", "label", "Canvas1", "B", 63, 293, 17, 37, "shown", "bold; size 20", "KeyDown"}},
    {111, {"lblC", "label", "Canvas1", "C", 63, 393, 17, 37, "shown", "bold; size 20", "KeyDown"}},
    {112, {"optC", "radio button", "Canvas1", "", 39, 397, 21, 28, "shown", "size 20", "Action"}},
    {113, {"lblD", "label", "Canvas1", "D", 63, 495, 17, 37, "shown", "bold; size 20", "KeyDown"}},
    {114, {"optD", "radio button", "Canvas1", "", 39, 500, 21, 28, "shown", "size 20", "Action"}},
    {115, {"optA", "radio button", "Canvas1", "", 39, 201, 23, 28, "shown", "", "Action"}},
    {116, {"optB", "radio button", "Canvas1", "", 39, 298, 22, 28, "shown", "size 20", "Action"}},
    {117, {"radB", "canvas", "Canvas1", "", 38, 258, 22, 21, "hidden", "backdrop radOff", "MouseDown"}},
    {118, {"radC", "canvas", "Canvas1", "", 38, 370, 22, 21, "hidden", "backdrop radOff", "MouseDown"}},
    {119, {"radD", "canvas", "Canvas1", "", 40, 462, 22, 21, "hidden", "backdrop radOff", "MouseDown"}},
    {120, {"radA", "canvas", "Canvas1", "", 33, 169, 22, 21, "hidden", "backdrop radOff", "MouseDown"}},
    {121, {"txtA", "spell-check text area", "Canvas1", "", 88, 208, 735, 95, "shown", "read-only; styled; no border; no focus ring", "GotFocus, MagicSpellerTA_KeyDown"}},
    {122, {"txtB", "spell-check text area", "Canvas1", "", 88, 305, 735, 95, "shown", "read-only; styled; no border; no focus ring", "GotFocus, MagicSpellerTA_KeyDown"}},
    {123, {"txtC", "spell-check text area", "Canvas1", "", 88, 405, 735, 95, "shown", "read-only; styled; no border; no focus ring", "MagicSpellerTA_KeyDown"}},
    {124, {"txtD", "spell-check text area", "Canvas1", "", 88, 507, 735, 95, "shown", "read-only; styled; no border; no focus ring", "GotFocus, MagicSpellerTA_KeyDown"}},
    {125, {"txtQuestion", "spell-check text area", "Canvas1", "", 47, 90, 776, 106, "shown", "read-only; styled; no border; no focus ring", "GotFocus, MagicSpellerTA_KeyDown"}},
};

} // namespace

std::span<const NumberedControl> QuestionCard()
{
    // A view over the static array that stays valid for the program's lifetime.
    return kQuestionCard;
}

} // namespace frm_main_design
