// Writing the card back over the current question, then reading the set the
// window holds afresh and standing on the same question again.
#include "editing/card_reloads.h"
#include "editing/question_update.h"

#include "db/not_saved.h"
#include "editing/answer_letter_refusal.h"
#include "editing/card_write.h"
#include "editing/edit_lock.h"
#include "editing/question_record.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "session/card.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/stored_card.h"
#include "testwindow/frm_main.h"

namespace editing {

bool UpdateQuestion(frmMain& w)
{
    if (w.AddMode) {
        // The card holds a question that is not stored yet: written here it
        // would replace the one shown before New.
        fw::MsgBox(QStringLiteral("Please save the new question with Save first."));
        return false;
    }
    w.txtTemp->SetText(w.txtNotes->Text());
    w.SetBookmark(w.QuestionNumber());

    // The row to stand on after the re-read: the card's own, in the set the
    // window holds (a search's, a drill's, a saved session's too): a copy by
    // its row, a question by its key.
    const bool onRow = card::HasCurrentRow(w.Questions());
    const question_queries::RowName card = onRow ? w.Session().NameOf(w.Questions()) : question_queries::RowName{};
    const int position = w.CardPosition();
    const bool copy = onRow && !HoldsQuestionRows(w.Questions());
    const CardWrite write = StoreCardChanges(w, WriteBackColumns());
    if (write.letterRefused) {
        // Nothing stored: the typing stays on the card with Update offered again.
        TellAnswerLetterRefused(w);
        return false;
    }
    if (write.onRow && !write.stored) {
        // Not stored: the edit stays on the card with Update offered again.
        fw::TellFailure(db::NotDoneMessage(QStringLiteral("The question's changes were not stored"), w.ZelD));
        return false;
    }
    if (write.stored)
        card::StoredCard::Of(w).TakeAsStored();
    // A copy that names a key whose question is gone, or names none at all
    // (saved without its key, and matched to no one question as it was loaded).
    if (copy && write.questionGone)
        fw::MsgBox(card.key.isEmpty()
                       ? QStringLiteral("This copy of the saved session was saved without its question's key, and no "
                                        "one question of the question bank matches it: the change was stored in the "
                                        "saved session only.")
                       : QStringLiteral("The question of this saved session is no longer in the question bank: the "
                                        "change was stored in the saved session only."));

    fw::SetCursor(fw::MouseCursor::kWait);
    editing::CardReloads::ReadSetAgain(w, card, position);
    fw::SetCursor(fw::MouseCursor::kStandard);

    UnlockStuff(w);
    w.cmdSave2->SetEnabled(false);
    w.cmdNext->SetVisible(true);
    return write.onRow;
}

void AddQuestionUpdate(frmMain& w)
{
    w.On(frmMain::cmdSave2_Action, [&w] { UpdateQuestion(w); });
    w.On(frmMain::cmdUpdateDatabase_Action, [&w] {
        if (UpdateQuestion(w))
            w.cmdLast->Push();
    });
}

} // namespace editing
