#pragma once

namespace studyaids {

// Adds the buttons that open the study aids (chapter review, reading window,
// skill sheets, registry exam) to the table of contents and the test window.
// Start-up calls it before any window is built; calling it again changes
// nothing.
void Register();

} // namespace studyaids
