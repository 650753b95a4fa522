#pragma once
#include <functional>

class frmMain;

namespace answer_finish {

// What the user did: chose an option (its writes may run the Answer step
// too), or pressed an Answer button.
enum class Answer { kPick, kAnswerButton };

// An answer: `count` first, what it counts (before anything is written, so
// that an answer an end from outside cuts short has counted all it would),
// then its writes (the pick's columns, the position's mark) as one
// transaction, together with the score box changes they go with. When they
// cannot be stored, nothing of them is: the score box, the mark, the memory
// fields and the card's answer state show what was there before (a pick's
// option is no longer chosen), and the user is told once in a run of
// failures (again after an answer that was stored). The
// caller then reveals nothing and stays on the question, so that the next
// answer is a whole one. The test goes on either way.
bool StoreAnswer(frmMain& w, Answer answer, const std::function<void()>& count, const std::function<bool()>& writes);

// The common end of both Answer buttons once the answer is stored: the answer
// revealed as far as the mode allows, the verdict spoken, and in Turbo-Answer
// and "Don't Tell Me How I'm Doing" the next question.
void RevealAndMoveOn(frmMain& w);

} // namespace answer_finish
