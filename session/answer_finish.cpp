#include "session/answer_finish.h"

#include "db/not_saved.h"
#include "framework/dialogs.h"
#include "session/answer_modes.h"
#include "session/card.h"
#include "session/replaced_bank.h"
#include "testwindow/frm_main.h"

#include <vector>

namespace answer_finish {

namespace {

// What an answer changes on screen, to put back when its writes are not
// stored (the session puts its counts back itself): the memory fields, the mark, and the card's answer
// state (the verdict and whether it and the letter are shown; a pick's
// chosen option and drawn circle are taken off again).
class ScreenBefore {
public:
    ScreenBefore(frmMain& w, Answer answer)
        : w_(w),
          answer_(answer),
          fields_{w.txtX, w.txtElephant, w.txtE, w.txtSnoop, w.txtRemember},
          verdict_(w.txtSA->Text()),
          verdictShown_(w.txtSA->Visible()),
          letterShown_(w.txtAnswer->Visible())
    {
        for (const fw::TextEdit* field : fields_)
            texts_.push_back(field->Text());
    }

    void PutBack()
    {
        for (size_t i = 0; i < fields_.size(); ++i)
            fields_[i]->SetText(texts_[i]);
        w_.ShowCountedMark();
        // The option was chosen before anything was stored: a pick not
        // stored leaves none chosen, so choosing it again is a whole pick.
        if (answer_ == Answer::kPick)
            card::ClearAnswerState(w_, /*hideVerdict=*/false);
        w_.txtSA->SetText(verdict_);
        w_.txtSA->SetVisible(verdictShown_);
        w_.txtAnswer->SetVisible(letterShown_);
    }

private:
    frmMain& w_;
    Answer answer_;
    std::vector<fw::TextEdit*> fields_;
    std::vector<QString> texts_;
    QString verdict_;
    bool verdictShown_;
    bool letterShown_;
};

} // namespace

bool StoreAnswer(frmMain& w, Answer answer, const std::function<void()>& count, const std::function<bool()>& writes)
{
    ScreenBefore before(w, answer);
    // Nothing can be stored on a bank replaced or moved: refused and told
    // before anything is counted, also an answer that would change no row
    // (a pick of the option the memory already holds), which SQLite lets pass.
    if (replaced_bank::TellsEveryRefusedAnswer()) {
        before.PutBack();
        fw::TellFailure(db::NotSavedOnMovedBankMessage());
        return false;
    }
    const std::optional<QString> failure = w.StoreAnswerWrites(count, writes);
    if (!failure) {
        w.NoteAnswerStored();
        return true;
    }
    before.PutBack();
    // On a replaced bank every answer is refused: each is told.
    if (w.FirstAnswerFailureOfRun() || replaced_bank::TellsEveryRefusedAnswer())
        fw::TellFailure(*failure);
    return false;
}

void RevealAndMoveOn(frmMain& w)
{
    using namespace answer_modes;
    if (InMode(w, kUseAnswerButton) || InMode(w, kBypassAnswerButton)) {
        w.txtAnswer->SetVisible(true);
        w.txtSA->SetVisible(true);
    }
    if (InMode(w, kTurboAnswer))
        w.txtSA->SetVisible(true);
    if (w.chkSpeak->Value())
        w.CallSpeak();
    if (InMode(w, kTurboAnswer) || InMode(w, kDontTell))
        w.cmdNext->Push();
}

} // namespace answer_finish
