// The Answer step after a pick: the position counted once and marked, the
// score recomputed, the answer revealed as far as the mode allows, the
// verdict spoken, and in two modes the next question shown.
#include "framework/dialogs.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "session/answer_finish.h"
#include "session/card.h"
#include "testwindow/frm_main.h"

namespace {

bool AnyOptionChosen(const frmMain& w)
{
    return w.optA->Value() || w.optB->Value() || w.optC->Value() || w.optD->Value();
}

} // namespace

void frmMain::cmdAnswer2_Action()
{
    fw::Speak(QStringLiteral(" "), true);
    // An empty card has nothing to answer, nor New's card before Save.
    if (!card::HasCurrentRow(rs_) || AddMode)
        return;
    const bool counts = !CardCounted();
    const bool stored = answer_finish::StoreAnswer(
        *this, answer_finish::Answer::kAnswerButton,
        [&] {
            // Without a pick on this question there is no verdict to show or speak.
            if (!AnyOptionChosen(*this))
                txtSA->SetText(QString());
            CountAnswer(counts);
        },
        // The mark keeps a later press or pick from counting the question again.
        [&] { return MarkCardCounted(); });
    // Not stored: nothing is revealed, and the next press is a whole answer.
    if (stored)
        answer_finish::RevealAndMoveOn(*this);
}

void frmMain::Timer4_Action()
{
    card::ClearAnswerState(*this, /*hideVerdict=*/true);
}

void frmMain::cmdCheat_Action()
{
    if (fw::Same(cmdCheat->Caption(), QStringLiteral("Hide score?"))) {
        grp1->SetVisible(false);
        cmdCheat->SetCaption(QStringLiteral("Cheat"));
        return;
    }
    const int answer = fw::MsgBox(QStringLiteral("Its builds character to face the unknown. Do you really want to see "
                                                 "how you are doing on this test? "),
                                  fw::kYesNo | fw::kQuestionIcon, QString());
    if (answer == fw::kYes) {
        fw::MsgBox(QStringLiteral("I am disappointed"));
        grp1->SetVisible(true);
        cmdCheat->SetCaption(QStringLiteral("Hide score?"));
    } else {
        fw::MsgBox(QStringLiteral("You are truly bold?"));
    }
}
