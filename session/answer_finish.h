#pragma once

class frmMain;

namespace answer_finish {

// The common end of both Answer buttons: the answer revealed as far as the
// mode allows, the position counted once (and marked), the verdict spoken,
// and in Turbo-Answer and "Don't Tell Me How I'm Doing" the next question.
// markAlways marks the position even when it was counted before.
void RevealCountAndMoveOn(frmMain& w, bool counts, bool markAlways);

} // namespace answer_finish
