#pragma once
#include <functional>

class frmMain;

namespace answer_finish {

// An answer's writes (the pick's columns, the position's mark) run as one
// transaction, together with the score box changes they go with. When they
// cannot be stored, nothing of them is: the score box, the mark and the memory
// fields show what is stored again, and the user is told once in this test.
// The test goes on either way.
bool StoreAnswer(frmMain& w, const std::function<bool()>& writes);

// The Answer step's writes: the position counted (and the score recomputed)
// when `counts`, and marked when it counts or when `markAlways`. False when
// the mark could not be stored.
bool CountAndMark(frmMain& w, bool counts, bool markAlways);

// The common end of both Answer buttons once the answer is stored: the answer
// revealed as far as the mode allows, the verdict spoken, and in Turbo-Answer
// and "Don't Tell Me How I'm Doing" the next question.
void RevealAndMoveOn(frmMain& w);

} // namespace answer_finish
