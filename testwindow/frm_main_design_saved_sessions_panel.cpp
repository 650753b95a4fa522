/*
 * Lists the saved-sessions panel's numbered controls for SavedSessionsPanel to return as a span.
 * CanRecall holds every other row, directly or through GroupBox15, which holds List2 alone; each
 * container is listed before what it contains.
 */
#include "testwindow/frm_main_design.h"

// The saved-sessions panel, shown by "R" in place of the question card.

namespace frm_main_design {
namespace {

// cmdDelete2 and cmdLoad start shown but disabled, and cmdOldLoad starts both hidden and disabled.
// List2's settings give five column widths, one per column in order.
const NumberedControl kSavedSessionsPanel[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {183, {"CanRecall", "canvas", "window", "", 2, 74, 840, 556, "hidden", "", "MouseEnter"}},
    {184, {"cmdOldLoad", "push button", "CanRecall", "Old Load", 360, 532, 87, 20, "hidden, disabled", "", "Action"}},
    {185, {"cmdDelete2", "push button", "CanRecall", "Delete", 367, 571, 70, 20, "shown, disabled", "", "Action"}},
    {186, {"cmdCancel2", "push button", "CanRecall", "Cancel", 717, 571, 68, 20, "shown", "", "Action"}},
    {187, {"cmdDeleteAll", "push button", "CanRecall", "Delete All", 492, 571, 79, 20, "shown", "", "Action"}},
    {188, {"txtID", "text field", "CanRecall", "", 37, 112, 49, 22, "shown", "read-only", ""}},
    {189, {"txtChapter2", "text field", "CanRecall", "", 98, 112, 401, 21, "shown", "", ""}},
    {190, {"staID", "label", "CanRecall", "ID", 37, 93, 42, 20, "shown", "", ""}},
    {191, {"sta15", "label", "CanRecall", "Chapter Name", 96, 93, 169, 20, "shown", "", ""}},
    {195, {"txtLook", "text field", "CanRecall", "", 51, 521, 96, 19, "hidden", "", ""}},
    {196, {"cmdLoad", "push button", "CanRecall", "Load", 273, 571, 70, 20, "shown, disabled", "", "Action"}},
    {197, {"GroupBox15", "group box", "CanRecall", "", 37, 145, 736, 375, "shown", "", ""}},
    {198, {"List2", "list box", "GroupBox15", "", 61, 165, 700, 335, "shown", "columns 5; widths 30, 75, 200, 340, 600; heading", "Change, MouseEnter, DoubleClick"}},
};

} // namespace

// The span refers to static storage and stays valid for the whole run.
std::span<const NumberedControl> SavedSessionsPanel()
{
    return kSavedSessionsPanel;
}

} // namespace frm_main_design
