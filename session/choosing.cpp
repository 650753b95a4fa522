// Choosing an option: the pick is checked against the correct letter,
// counted while the question has not counted in the session, and stored in the question's
// memory columns; outside "Use Answer Button" the Answer step follows, its
// count and mark stored with the pick as one change.
#include "appearance/picture_resources.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "session/answer_finish.h"
#include "session/answer_modes.h"
#include "session/card.h"
#include "session/pick.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

void frmMain::ChooseOption(fw::RadioButton* option, const QString& letter)
{
    frmMain& w = *this;
    option->SetValue(true);
    // An empty card (no question under the cursor) takes no pick, and nor
    // does New's card, whose question is not stored yet: the row under the
    // cursor is the question shown before it.
    if (!card::HasCurrentRow(w.Questions()) || w.AddMode)
        return;
    const bool answerFollows = !answer_modes::InMode(w, answer_modes::kUseAnswerButton);
    // Asked of the session once: the pick's own count must not make the
    // Answer step that follows it take the question as counted before.
    const bool counted = w.CardCounted();
    JudgedPick pick;
    const bool stored = answer_finish::StoreAnswer(
        w, answer_finish::Answer::kPick,
        [&] {
            pick = JudgePick(w, letter, /*markAnswered=*/true);
            if (!counted) {
                session_->CountVerdict(pick.right);
                ShowCounts();
            }
            if (answerFollows)
                w.CountAnswer(!counted);
        },
        [&] { return (!answerFollows || w.MarkCardCounted()) && StorePick(w, pick); });
    if (stored && answerFollows) {
        // The rest of the Answer step, as its button would run it.
        fw::Speak(QStringLiteral(" "), true);
        answer_finish::RevealAndMoveOn(w);
    }
}

namespace {

// A letter label chooses its option as a click on the option's button does.
bool ChooseByLetter(frmMain& w, const fw::Canvas* image, fw::RadioButton* option)
{
    card::SetDrawnOptions(w, image);
    option->SetValue(true);
    return false;
}

// A press on a drawn option image turns it on; Timer3 makes the choice
// once the press has been handled.
bool PressDrawnOption(frmMain& w, const fw::Canvas* image)
{
    if (card::ShowsPicture(image, radOff()))
        card::SetDrawnOptions(w, image);
    w.Timer3->SetMode(fw::Timer::kSingle);
    return false;
}

} // namespace

void frmMain::optA_Action()
{
    ChooseOption(optA, QStringLiteral("A"));
}

void frmMain::optB_Action()
{
    ChooseOption(optB, QStringLiteral("B"));
}

void frmMain::optC_Action()
{
    ChooseOption(optC, QStringLiteral("C"));
}

void frmMain::optD_Action()
{
    ChooseOption(optD, QStringLiteral("D"));
}

bool frmMain::lblA_MouseDown(fw::EventArgs&)
{
    return ChooseByLetter(*this, radA, optA);
}

bool frmMain::lblB1_KeyDown(fw::EventArgs&)
{
    return ChooseByLetter(*this, radB, optB);
}

bool frmMain::lblC_KeyDown(fw::EventArgs&)
{
    return ChooseByLetter(*this, radC, optC);
}

bool frmMain::lblD_KeyDown(fw::EventArgs&)
{
    return ChooseByLetter(*this, radD, optD);
}

bool frmMain::radA_MouseDown(fw::EventArgs&)
{
    return PressDrawnOption(*this, radA);
}

bool frmMain::radB_MouseDown(fw::EventArgs&)
{
    return PressDrawnOption(*this, radB);
}

bool frmMain::radC_MouseDown(fw::EventArgs&)
{
    return PressDrawnOption(*this, radC);
}

bool frmMain::radD_MouseDown(fw::EventArgs&)
{
    return PressDrawnOption(*this, radD);
}

void frmMain::Timer3_Action()
{
    const fw::PicturePtr on = radOn();
    const std::pair<fw::Canvas*, fw::RadioButton*> drawn[] = {{radA, optA}, {radB, optB}, {radC, optC}, {radD, optD}};
    for (const auto& [image, option] : drawn) {
        if (card::ShowsPicture(image, on)) {
            option->SetValue(true);
            return;
        }
    }
}
