// The question-copy panel's own "Answer": the card written back through
// "Update", then the pick checked, counted, stored and scored in one pass.
#include "framework/speech.h"
#include "framework/text.h"
#include "session/answer_finish.h"
#include "session/card.h"
#include "session/pick.h"
#include "testwindow/frm_main.h"

void frmMain::cmdAnswer_Action()
{
    fw::Speak(QStringLiteral(" "), true);
    // A position already counted in this test, by a pick or an earlier press, counts no more.
    const bool counts = !CardCounted();
    cmdSave2->SetEnabled(true);
    // Update's re-read puts the same question back; the pick this press
    // judges stays on it.
    {
        struct Kept {
            bool& kept;
            ~Kept() { kept = false; }
        } keep{pickKept_ = true};
        cmdSave2->Push();
    }
    cmdSave->SetEnabled(false);
    // Update found no row to stand on: nothing to store or count. Nor on
    // New's card, whose question is not stored (Update said so), as the
    // card's own Answer counts nothing there.
    if (!card::HasCurrentRow(rs_) || AddMode)
        return;

    // Remember, the pick's columns, the count and the mark: one change.
    bool picked = false;
    const auto count = [&] { CountAnswer(counts); };
    const bool stored = answer_finish::StoreAnswer(*this, answer_finish::Answer::kAnswerButton, count, [&] {
        if ((counts && !MarkCardCounted()) || !StoreRemembered(*this))
            return false;
        // A chosen option was judged by its own handler, which counted it while
        // the position was unmarked (and an unmarked position is the only one this
        // press counts); judged again here, it is not counted a second time.
        const std::pair<fw::RadioButton*, const char*> options[] = {{optA, "A"}, {optB, "B"}, {optC, "C"}, {optD, "D"}};
        for (const auto& [option, letter] : options) {
            if (option->Value()) {
                if (!StorePick(*this, JudgePick(*this, QString::fromLatin1(letter), /*markAnswered=*/false)))
                    return false;
                picked = true;
            }
        }
        return true;
    });
    if (!stored) {
        // Nothing revealed: the next press is a whole answer.
        return;
    }
    if (!picked)
        txtSA->SetText(QString());

    answer_finish::RevealAndMoveOn(*this);
}
