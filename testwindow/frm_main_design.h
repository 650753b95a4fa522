#pragma once
#include "framework/control_row.h"

#include <span>
#include <vector>

// The test window's design as data: one table per area of the window, each
// row with the control's creation number, which is its place in the window's
// control list and decides what lies above what where controls overlap.
struct NumberedControl {
    int number;
    fw::ControlRow tableRow;
};

namespace frm_main_design {

inline constexpr int kControlCount = 218;

std::span<const NumberedControl> StatusBar();
std::span<const NumberedControl> HeaderAndScoreBox();
std::span<const NumberedControl> QuestionCard();
std::span<const NumberedControl> ButtonBarsAndMediaRow();
std::span<const NumberedControl> MemoryAndNotesPanels();
std::span<const NumberedControl> QuestionCopyPanel();
std::span<const NumberedControl> RandomTestPanel();
std::span<const NumberedControl> TypePanel();
std::span<const NumberedControl> SavedSessionsPanel();
std::span<const NumberedControl> HiddenControls();

// Every area's rows merged into creation order.
const std::vector<fw::ControlRow>& InCreationOrder();

// Merges numbered tables into creation order. Throws std::logic_error unless
// the numbers are exactly 1 to count, each once.
std::vector<fw::ControlRow> Merge(std::span<const std::span<const NumberedControl>> areas, int count);

} // namespace frm_main_design
