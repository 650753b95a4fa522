// A new start of the test window's questions. Whatever road puts another set
// before the user, its question is then on the card as a fresh test shows
// it: nothing is left of a pick made on the set before, so the next answer
// is judged on the question it is given for, and no mark the set before left
// on a position keeps that answer from being counted.
#include "db/not_saved.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "session/card.h"
#include "testwindow/frm_main.h"

#include <utility>

namespace {

// New's card, not stored (nothing typed, or the typing dropped at the door),
// goes with the set it was typed for: the card is unlocked on the new set's
// question, as Save leaves it, so that a pick counts and no Save stores a
// copy of that question.
void DropNewQuestion(frmMain& w)
{
    w.AddMode = false;
    w.lblState->SetText(QStringLiteral("Unlocked"));
    w.cmdNew->SetEnabled(true);
    w.cmdSave->SetVisible(false);
    w.cmdSave->SetEnabled(false);
    w.cmdDelete->SetEnabled(true);
    w.cmdSave2->SetVisible(true);
    w.cmdSave2->SetEnabled(false);
    for (fw::RectControl* button : {w.cmdTeach, w.cmdSpell})
        button->SetVisible(true);
    for (fw::RectControl* button : {w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast, w.cmdExit})
        button->SetEnabled(true);
}

} // namespace

bool frmMain::StartQuestions(const db::Selected& set, const QuestionSet& what, int position)
{
    db::RecordSet rows;
    if (!desktop::ReadOrTell(set, rows))
        return false;
    return StartQuestions(std::move(rows), what, position);
}

bool frmMain::StartQuestions(db::RecordSet set, const QuestionSet& what, int position)
{
    // Through the door: the card's typing asked about, and a session of its
    // own filed in place of the one the window holds; else nothing changes.
    if (Pass(what.startsSession ? Road::kNewSession : Road::kNewSet) != test_window::PassageOutcome::kStored)
        return false;
    if (AddMode)
        DropNewQuestion(*this);
    // The Mark rows mark positions of the set before; what counts is the
    // session's questions, kept by key. Only the Mark rows this test marked
    // are written, so a new set costs no pass over Mark. A mark
    // left in the file is shown as stored, and told as what it is: the user
    // asked for the questions, not for a change that was not saved.
    const QString marksNotCleared = ClearAnsweredMarks()
        ? QString()
        : db::NotDoneMessage(QStringLiteral("The questions are shown, but the marks of those answered before could "
                                            "not be cleared"),
                             ZelD);
    LoadQuestions(std::move(set), what);
    // Nothing of the pick on the card before is left (PutOnCard).
    ShowPosition(position);

    card::ShowOptionAreas(*this);
    card::ShowMediaOfNewQuestion(*this);
    card::ShowTeachButton(*this);
    if (!marksNotCleared.isEmpty())
        fw::MsgBox(marksNotCleared);
    return true;
}
