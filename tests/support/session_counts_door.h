#pragma once
// The tests' hold on the session's counts: a test window whose session has
// counted so much, arranged without answering, and shown as the window shows
// them. The program has no such road: only answers and stored sessions count.
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

#include <QString>
#include <optional>

namespace test_support {

struct SessionCountsDoor {
    struct Counts {
        std::optional<int> right = std::nullopt;
        std::optional<int> wrong = std::nullopt;
        std::optional<int> answered = std::nullopt;
        std::optional<int> score = std::nullopt;
    };

    static void Set(frmMain& w, const Counts& counts)
    {
        TestSession::Tally& tally = const_cast<TestSession&>(w.Session()).tally_;
        const auto count = [](int n) { return AnswerCount::Read(QString::number(n)); };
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
        w.txtCorrect->SetText(tally.right.Text());
        w.txtIncorrect->SetText(tally.wrong.Text());
        w.txtCount1->SetText(tally.answered.Text());
        w.txtScore->SetText(tally.ScoreText());
    }
};

} // namespace test_support
