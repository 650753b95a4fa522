#pragma once

// Registration of the test window's loaders and memory clears with the test
// window (selection::Register calls each once).
namespace selection {

void RegisterChapterPopup(); // the chapter pop-up: a new test of the chosen chapter
void RegisterMemoryDrills(); // unanswered, wrongly answered and Elephant drills
void RegisterLevelFilters(); // level filters, stored order and shuffling
void RegisterResume();       // resuming the last session
void RegisterMemoryClears(); // clearing the memories, the high scores and the markers

} // namespace selection
