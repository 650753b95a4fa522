/*
 * Writes chosen counts straight into a test window's session tally, then fills all four score
 * boxes from that tally, as answering would.
 */
#include "tests/support/session_counts_door.h"

#include "session/session_owner.h"
#include "testwindow/frm_main.h"

// The one definition of the tests' door to a session's counts, declared
// beside the session.
void TestSession::ArrangeForTests(frmMain& window, const test_support::ArrangedCounts& counts)
{
    TestSession::Tally& tally = const_cast<TestSession&>(window.Session()).tally_;
    const auto count = [](int n) { return AnswerCount::Read(QString::number(n)); };
    // Counts left nullopt keep their current value; a given score also clears storedScore.
    if (counts.right)
        tally.right = count(*counts.right);
    if (counts.wrong)
        tally.wrong = count(*counts.wrong);
    if (counts.answered)
        tally.answered = count(*counts.answered);
    if (counts.score) {
        tally.score = *counts.score;
        tally.storedScore.reset();
    }
    window.txtCorrect->SetText(tally.right.Text());
    window.txtIncorrect->SetText(tally.wrong.Text());
    window.txtCount1->SetText(tally.answered.Text());
    window.txtScore->SetText(tally.ScoreText());
}
