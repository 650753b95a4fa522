#include "session/answer_finish.h"

#include "session/answer_modes.h"
#include "session/score.h"
#include "testwindow/frm_main.h"

namespace answer_finish {

void RevealCountAndMoveOn(frmMain& w, bool counts, bool markAlways)
{
    using namespace answer_modes;
    if (InMode(w, kUseAnswerButton) || InMode(w, kBypassAnswerButton)) {
        w.txtAnswer->SetVisible(true);
        w.txtSA->SetVisible(true);
    }
    if (counts) {
        w.txtCount1->SetText(score::AddOne(w.txtCount1->Text()));
        w.txtScore->SetText(score::ScoreText(w.txtCorrect->Text(), w.txtIncorrect->Text()));
    }
    // The position's mark keeps a later press or pick from counting it again.
    if (counts || markAlways)
        w.UpDateMark();
    if (InMode(w, kTurboAnswer))
        w.txtSA->SetVisible(true);
    if (w.chkSpeak->Value())
        w.CallSpeak();
    if (InMode(w, kTurboAnswer) || InMode(w, kDontTell))
        w.cmdNext->Push();
}

} // namespace answer_finish
