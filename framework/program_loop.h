#pragma once
// The program's event loop: the one loop the program's end (fw::Quit) ends,
// with the loops run inside it. Any other loop (a test's wait, a test
// program's, which never runs this one) goes on; there the end is only told
// by fw::QuitRequested().

namespace fw {

// Runs the event loop until the program ends; the status the end gave. An
// end asked before it runs ends it as soon as it runs.
int RunProgramLoop();

} // namespace fw
