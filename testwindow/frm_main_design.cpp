/*
 * Collects the rows of every area table into one list indexed by creation number, so a row's place
 * within its own table has no effect on the result. The list is built once, on first use, and then
 * shared by reference.
 */
#include "testwindow/frm_main_design.h"

#include <stdexcept>
#include <string>

namespace frm_main_design {

std::vector<fw::ControlRow> Merge(std::span<const std::span<const NumberedControl>> areas, int count)
{
    // Slot n-1 holds the row numbered n, so number 54 lands at index 53. A nullptr marks a number
    // not yet seen.
    std::vector<const fw::ControlRow*> byNumber(static_cast<size_t>(count), nullptr);
    for (std::span<const NumberedControl> area : areas) {
        for (const NumberedControl& row : area) {
            if (row.number < 1 || row.number > count)
                throw std::logic_error("creation number out of range: " + std::to_string(row.number));
            const fw::ControlRow*& slot = byNumber[static_cast<size_t>(row.number - 1)];
            if (slot)
                throw std::logic_error("creation number used twice: " + std::to_string(row.number));
            slot = &row.tableRow;
        }
    }
    std::vector<fw::ControlRow> ordered;
    ordered.reserve(byNumber.size());
    for (size_t i = 0; i < byNumber.size(); ++i) {
        // A gap can only be found after every area has been read, so this pass reports the lowest
        // missing number.
        if (!byNumber[i])
            throw std::logic_error("no control with creation number " + std::to_string(i + 1));
        ordered.push_back(*byNumber[i]);
    }
    return ordered;
}

const std::vector<fw::ControlRow>& InCreationOrder()
{
    static const std::vector<fw::ControlRow> ordered = [] {
        const std::span<const NumberedControl> areas[] = {
            StatusBar(),         HeaderAndScoreBox(), QuestionCard(), ButtonBarsAndMediaRow(), MemoryAndNotesPanels(),
            QuestionCopyPanel(), RandomTestPanel(),   TypePanel(),    SavedSessionsPanel(),    HiddenControls(),
        };
        return Merge(areas, kControlCount);
    }();
    return ordered;
}

} // namespace frm_main_design
