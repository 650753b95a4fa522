#pragma once
// The score box of the test window: right, wrong, answered and the score in
// percent, each in its control (txtCorrect, txtIncorrect, txtCount1,
// txtScore). Code reads and writes them only through frmMain's accessors
// (frm_main_numbers.cpp), which keep the shown text in its one format:
//   Right(), SetRight(AnswerCount)     txtCorrect
//   Wrong(), SetWrong(AnswerCount)     txtIncorrect
//   Answered(), SetAnswered(...)       txtCount1
//   Score(), SetScore(int percent)     txtScore
// A count is an AnswerCount (testwindow/answer_count.h), made only from a
// count read within range; a control that holds no number reads as 0.
#include <QString>

namespace test_window {

// The score box as a session keeps it (ScoreBox(), ShowScoreBox()): the
// counts shown go through AnswerCount, so a stored count out of range is
// shown within it, and the score through Percentage, so one that is no
// percentage shows a dash. A score shown from a session is kept as the
// session stored it until the test works out its own.
struct ScoreBoxText {
    QString right, wrong, score, answered;
};

} // namespace test_window
