// The question-copy panel's own "Answer": the card written back through
// "Update", then the pick checked, counted, stored and scored in one pass.
#include "framework/speech.h"
#include "framework/text.h"
#include "session/answer_modes.h"
#include "session/card.h"
#include "session/pick.h"
#include "session/score.h"
#include "testwindow/frm_main.h"

void frmMain::cmdAnswer_Action()
{
    using namespace answer_modes;
    fw::Speak(QStringLiteral(" "), true);
    // A position already counted in this test, by a pick or an earlier press, counts no more.
    const bool counts = lblX->Text() != QLatin1String("X");
    lblX->SetText(QStringLiteral("X"));
    cmdSave2->SetEnabled(true);
    cmdSave2->Push();
    cmdSave->SetEnabled(false);
    // Update found no row to stand on (the whole bank is loaded): nothing to store or count.
    if (!card::HasCurrentRow(rs))
        return;

    StoreRemembered(*this);

    const std::pair<fw::RadioButton*, const char*> options[] = {{optA, "A"}, {optB, "B"}, {optC, "C"}, {optD, "D"}};
    bool picked = false;
    for (const auto& [option, letter] : options) {
        if (option->Value()) {
            JudgePick(*this, QString::fromLatin1(letter), counts, /*markAnswered=*/false);
            picked = true;
        }
    }
    if (!picked)
        txtSA->SetText(QString());

    if (InMode(*this, kUseAnswerButton) || InMode(*this, kBypassAnswerButton)) {
        txtAnswer->SetVisible(true);
        txtSA->SetVisible(true);
    }
    if (counts) {
        txtCount1->SetText(score::AddOne(txtCount1->Text()));
        txtScore->SetText(score::ScoreText(txtCorrect->Text(), txtIncorrect->Text()));
        // The position's mark keeps a later press or pick from counting it again.
        UpDateMark();
    }
    if (InMode(*this, kTurboAnswer))
        txtSA->SetVisible(true);
    if (chkSpeak->Value())
        CallSpeak();
    if (InMode(*this, kTurboAnswer) || InMode(*this, kDontTell))
        cmdNext->Push();
}
