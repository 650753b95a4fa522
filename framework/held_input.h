#pragma once
// Input that comes while a handler of ours runs waits until the handler has
// returned, as a queued click waits for the handler before it: only the
// modal window that waits for the user (and the menus it pops up) takes
// input at once. Qt hands a modal box's loop every event already queued when
// the box was answered, before the handler that asked goes on: a click given
// just after the answer would otherwise run inside that handler, against a
// window it has not finished changing.
#include <cstddef>
#include <cstdint>

namespace fw {

// Starts holding such input (once; every window's opening asks).
void HoldInputWhileHandlersRun();

// Takes in the input the window system gave before now, so that a handler
// about to show a modal window holds it: once that window is up, Qt turns
// away input for the windows behind it, even input given before it was on
// the screen (a box answered, the next not yet shown). Every modal window of
// the framework's asks before it shows; nothing while no handler runs.
void TakeInputGivenSoFar();

// Where the input held so far ends, as the running handler sees it.
struct HeldInputMark {
    std::uint64_t last = 0; // the last input held
    int depth = 0;          // the handler running (DispatchDepth); 0: none
};
// The mark of what waits now: a box that tells that the running handler
// failed takes it once it has taken in the input given so far.
HeldInputMark MarkHeldInput();
// Drops the input held up to the mark while that handler, or one it ran, was
// running: it was given for what the handler failed to do. Input held later
// (given once the box was answered) stays, and so does input held before the
// handler began, for a window behind the modal window it runs in.
void DropInputHeldUpTo(const HeldInputMark& mark);

// How many input events wait now (tests: a test leaves none behind).
std::size_t HeldInputCount();
// Forgets what waits (tests: the next test starts with none).
void DropHeldInput();

} // namespace fw
