#pragma once
// What this folder adds to the test window besides entering and changing
// questions: copying a question into another chapter, the notes panel and
// the teach text, reading aloud, the picture and the video.
class frmMain;

namespace editing {

void AddUpgradePanel(frmMain& test);  // "Transport", its chapter list, Add, Cancel, Timer2
void AddNotesAndTeach(frmMain& test); // "Notes", "Copy", "Teach", "T"
void AddReadAloud(frmMain& test);     // "Read", "Stop", "Use Voice Assist"
void AddMediaButtons(frmMain& test);  // "P", "V", the picture overlay, "Images"

// Adds all of the above to every test window built from now on.
void RegisterQuestionExtras();

} // namespace editing
