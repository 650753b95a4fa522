#include "testwindow/frm_main_design.h"

// The memory panel and the notes panel in the right-hand column; both start
// hidden and "Notes" shows and hides them together.

namespace frm_main_design {
namespace {

const NumberedControl kMemoryAndNotesPanels[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {36, {"grp2", "group box", "window", "", 851, 246, 348, 91, "hidden", "", ""}},
    {37, {"txtX", "text field", "grp2", "", 1073, 251, 26, 21, "shown", "read-only; centred", ""}},
    {38, {"txtElephant", "text field", "grp2", "", 1073, 278, 26, 21, "shown", "read-only; centred", ""}},
    {39, {"txtSnoop", "text field", "grp2", "", 1073, 305, 26, 21, "shown", "read-only; centred", ""}},
    {40, {"sta11", "label", "grp2", "Question Memory/High Scores", 866, 251, 197, 15, "shown", "multiline", ""}},
    {41, {"sta12", "label", "grp2", "Elephant Memory", 866, 278, 114, 15, "shown", "multiline", ""}},
    {42, {"lblSnoop", "label", "grp2", "Snoop", 866, 305, 84, 15, "shown", "multiline", ""}},
    {43, {"txtRemember", "text field", "grp2", "", 995, 299, 26, 21, "hidden", "read-only", ""}},
    {44, {"StaticText14", "label", "grp2", "Remember", 866, 332, 87, 23, "hidden", "multiline", ""}},
    {45, {"cmdClearSnoop", "push button", "grp2", "Clear", 1119, 307, 52, 18, "shown", "", "Action"}},
    {46, {"cmdClearMemory", "push button", "grp2", "Clear", 1119, 253, 52, 18, "shown", "", "Action"}},
    {47, {"cmdClearElephant", "push button", "grp2", "Clear", 1119, 280, 52, 18, "shown", "", "Action"}},
    {84, {"grpNotes", "group box", "window", "", 851, 67, 411, 172, "hidden", "", ""}},
    {85, {"txtPrintBox", "text area", "grpNotes", "", 1107, 218, 194, 8, "hidden", "", ""}},
    {86, {"txtNotes", "spell-check text area", "grpNotes", "", 861, 79, 389, 147, "shown", "read-only; styled; no border; no focus ring", "MagicSpeller_ConstructContextualMenu, MagicSpellerTA_KeyDown"}},
};

} // namespace

std::span<const NumberedControl> MemoryAndNotesPanels()
{
    return kMemoryAndNotesPanels;
}

} // namespace frm_main_design
