#pragma once

namespace shell {

// Adds every feature folder's behaviour to the windows it extends (their
// Register functions). Runs first at start-up, before any window is built;
// the tests run it too, so the windows they build behave as the program's.
// Calling it again changes nothing.
void RegisterFeatures();

} // namespace shell
