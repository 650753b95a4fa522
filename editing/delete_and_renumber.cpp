// Delete and the two Renumber items. Numbers follow the bank's stored order
// (the order every selection without an ORDER BY returns) and cover the whole
// chapter or the whole bank, whatever part of it a drill or a filter loaded.
// Call is left alone by a delete: it stays unique across the bank, which
// numbering it per chapter would break.
#include "editing/card_reloads.h"
#include "editing/delete_and_renumber.h"

#include "chapters/chapter_statement.h"
#include "db/database.h"
#include "db/not_saved.h"
#include "db/question_columns.h"
#include "db/transaction.h"
#include "editing/new_question.h"
#include "editing/question_record.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/card.h"
#include "testwindow/frm_main.h"

namespace editing {

namespace {

// Rows whose number already is right are not written again.
chapters::Statement NumberChapterStatement(const chapters::Condition& questions)
{
    return chapters::Statement(QStringLiteral("UPDATE Questions SET QNUM = numbered.n "
                                              "FROM (SELECT ID AS rowKey, CAST(ROW_NUMBER() OVER (ORDER BY ID) AS "
                                              "TEXT) AS n FROM Questions WHERE "))
        .Of(questions)
        .Then(QStringLiteral(") AS numbered "
                             "WHERE Questions.ID = numbered.rowKey AND Questions.QNUM IS NOT numbered.n"));
}

const QString kNumberBank = QStringLiteral(
    "UPDATE Questions SET Call = numbered.n "
    "FROM (SELECT ID AS rowKey, CAST(ROW_NUMBER() OVER (ORDER BY ID) AS TEXT) AS n FROM Questions) AS numbered "
    "WHERE Questions.ID = numbered.rowKey AND Questions.Call IS NOT numbered.n");

// The set the window holds read afresh, standing on a position of it; a set
// the delete left empty (a search's or a drill's last question) gives way to
// the chosen chapter or bank, which is offered new questions only when it
// holds none.
void ShowHeldSetAt(frmMain& w, int position)
{
    // The card's row is gone: the position it left.
    const bool read = editing::CardReloads::ReadSetAgain(w, question_queries::RowName{}, position);
    if (read && !card::HasCurrentRow(w.Questions()))
        editing::CardReloads::ReadAgain(w, position);
}

void DeleteCurrentRow(frmMain& w)
{
    const int position = w.CardPosition();
    if (card::HasCurrentRow(w.Questions())) {
        // A saved session's row is its own copy: the question stays, and so
        // do its chapter's numbers; the chapter is numbered again all the same.
        // The question's chapter as written names its row, beside a twin too.
        const chapters::Condition chapter = chapters::QuestionsOfRow(w.Questions().Text(questions::Chapter));
        fw::SetCursor(fw::MouseCursor::kWait);
        bool leftTheSet = false;
        const bool deleted = db::AllOrNothing(w.ZelD, [&] {
            leftTheSet = w.DeleteCardRow();
            return leftTheSet && NumberChapter(w.ZelD, chapter);
        });
        fw::SetCursor(fw::MouseCursor::kStandard);
        if (!deleted) {
            fw::TellFailure(db::NotSavedMessage(w.ZelD));
            // Refused before the row left the loaded set (another program's
            // lock, which would refuse the reading again too): the card
            // already shows what is stored, and the one box is the whole truth.
            if (!leftTheSet)
                return;
        }
    }
    // The card shows what is stored: the question that followed the deleted
    // one in the set the window holds, at its position, or the new last one.
    ShowHeldSetAt(w, position);
}

// A chapter left without questions is offered new ones; the whole bank never
// is (a chapter named "All" would be created).
void OfferNewQuestions(frmMain& w)
{
    if (!w.txtChapter->Text().isEmpty())
        return;
    // Nothing is typed on the card after a Delete: the window leaves.
    if (w.Chapter().IsWholeBank()) {
        (void)w.LeaveForHub();
        return;
    }
    const QString offer = QStringLiteral("There are no questions in Chapter ") + w.txtK->Text() +
        QStringLiteral(", would you like to add some?");
    if (fw::AskYesNo(offer)) {
        w.txtChapter->SetText(w.txtK->Text());
        w.cmdNew->Push();
        w.txtQuestion->SetFocus();
    } else {
        (void)w.LeaveForHub();
    }
}

void RenumberQuestions(frmMain& w)
{
    const chapters::Condition questions = chapters::QuestionsOf(w.Chapter().AsChapter());
    // Nothing numbered: the loaded questions show what is stored, and are
    // not read again under the lock that refused the change.
    if (!db::AllOrNothing(w.ZelD, [&] { return NumberChapter(w.ZelD, questions); })) {
        fw::TellFailure(db::NotSavedMessage(w.ZelD));
        return;
    }
    w.ReloadChapter();
}

void RenumberDatabase(frmMain& w)
{
    fw::SetCursor(fw::MouseCursor::kWait);
    const bool numbered = db::AllOrNothing(w.ZelD, [&] { return NumberBank(w.ZelD); });
    fw::SetCursor(fw::MouseCursor::kStandard);
    if (!numbered) {
        fw::TellFailure(db::NotSavedMessage(w.ZelD));
        return;
    }
    w.ReloadDatabase();
}

} // namespace

bool NumberChapter(db::Database& database, const chapters::Condition& questions)
{
    const chapters::Statement number = NumberChapterStatement(questions);
    return database.SQLExecute(number.Sql(), number.Values());
}

bool NumberBank(db::Database& database)
{
    return database.SQLExecute(kNumberBank);
}

void DeleteQuestion(frmMain& w)
{
    if (fw::AskYesNo(QStringLiteral("Do you really want to delete this question? ")))
        DeleteCurrentRow(w);
    else if (!card::HasCurrentRow(w.Questions()) && w.Questions().RecordCount() > 0)
        w.ShowPosition(w.Questions().RecordCount());
    OfferNewQuestions(w);
}

void AddDeleteAndRenumber(frmMain& w)
{
    w.On(frmMain::cmdDelete_Action, [&w] { DeleteQuestion(w); });
    w.On(frmMain::_RenumberQuestions_Action, [&w] { RenumberQuestions(w); });
    w.On(frmMain::_RenumberDatabase_Action, [&w] { RenumberDatabase(w); });
}

} // namespace editing
