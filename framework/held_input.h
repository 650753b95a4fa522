#pragma once
// Input that comes while a handler of ours runs waits until the handler has
// returned, as a queued click waits for the handler before it: only the
// modal window that waits for the user (and the menus it pops up) takes
// input at once. Qt hands a modal box's loop every event already queued when
// the box was answered, before the handler that asked goes on: a click given
// just after the answer would otherwise run inside that handler, against a
// window it has not finished changing.
#include <cstddef>

namespace fw {

// Starts holding such input (once; every window's opening asks).
void HoldInputWhileHandlersRun();

// Takes in the input the window system gave before now, so that a handler
// about to show a modal window holds it: once that window is up, Qt turns
// away input for the windows behind it, even input given before it was on
// the screen (a box answered, the next not yet shown). Every modal window of
// the framework's asks before it shows; nothing while no handler runs.
void TakeInputGivenSoFar();

// How many input events wait now (tests: a test leaves none behind).
std::size_t HeldInputCount();
// Forgets what waits (tests: the next test starts with none).
void DropHeldInput();

} // namespace fw
