// Writing the card back over the current question, then reading the chosen
// chapter (or the whole bank) afresh and standing on the same row again.
#include "editing/card_reloads.h"
#include "editing/question_update.h"

#include "db/not_saved.h"
#include "editing/card_write.h"
#include "editing/edit_lock.h"
#include "editing/question_record.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "session/card.h"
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
    // The card's number, as its row is found again after the reload.
    const QString number = fw::Format(w.QuestionNumber(), QStringLiteral("0"));
    w.SetBookmark(w.QuestionNumber());

    // The row to stand on after the reload: a saved session's copy is shown
    // as the question it was copied from.
    const bool copy = card::HasCurrentRow(w.Questions()) && !HoldsQuestionRows(w.Questions());
    // A copy's question not read is found again by its number; the write
    // below meets the same refusal and tells it.
    db::RecordSet question;
    const QString key = !copy ? RowKey(w.Questions())
        : SelectQuestionOfCopy(w).Into(question) ? RowKey(question)
                                                                      : QString();
    const CardWrite write = StoreCardChanges(w, WriteBackColumns());
    if (write.onRow && !write.stored) {
        // Not stored: the edit stays on the card with Update offered again.
        fw::MsgBox(db::NotDoneMessage(QStringLiteral("The question's changes were not stored"), w.ZelD));
        return false;
    }
    if (write.stored)
        card::StoredCard::Of(w).TakeAsStored();
    if (copy && write.questionGone)
        fw::MsgBox(QStringLiteral("The question of this saved session is no longer in the question bank: the change "
                                  "was stored in the saved session only."));

    fw::SetCursor(fw::MouseCursor::kWait);
    editing::CardReloads::ReadAgain(w, [&](db::RowsView rows) {
        const int position = PositionOfRow(rows, key, number);
        return position > 0 ? position : 1;
    });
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
