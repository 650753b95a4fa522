#pragma once
// The program's event loop: the one loop the program's end (fw::Quit) ends.
// Any other loop (a test's wait, a test program that never runs this one)
// goes on; there the end is only told by fw::QuitRequested().

namespace fw {

// Runs the event loop until the program ends; the status the end gave.
int RunProgramLoop();

} // namespace fw
