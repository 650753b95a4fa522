// Entering a new question: New empties the card and numbers it after the
// chapter's and the bank's questions; Save checks the answer letter, inserts
// the card and shows the chosen chapter again with the new question on it.
#include "editing/card_reloads.h"
#include "editing/new_question.h"

#include "db/not_saved.h"
#include "db/question_keys.h"
#include "desktop/read_or_tell.h"
#include "editing/answer_letter_refusal.h"
#include "editing/edit_lock.h"
#include "editing/question_record.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/stored_card.h"
#include "testwindow/frm_main.h"

namespace editing {

namespace {

QString Number(int n)
{
    return fw::Format(n, QStringLiteral("0"));
}

} // namespace

void NewQuestion(frmMain& w)
{
    // Numbered after every question of its chapter and of the bank as stored,
    // not after the loaded set: a drill or a filter holds only some of them.
    // Not read: told, and the card stays as it was.
    NewNumbers numbers;
    if (!desktop::ReadOrTell(NumbersForNewQuestion(w.ZelD, w.txtChapter->Text()), numbers, QStringLiteral("The counts")))
        return;
    w.lblState->SetText(kNew);
    w.cmdTeach->SetVisible(false);
    w.cmdTeach2->SetVisible(false);
    w.AddMode = true;
    // Nothing of a pick on the question shown before, nor its "X".
    w.PutOnCard(frmMain::CardFill::kNewQuestion);

    w.cmdNew->SetEnabled(false);
    w.cmdSave->SetVisible(true);
    w.cmdSave->SetEnabled(true);
    w.cmdDelete->SetEnabled(false);
    w.cmdSave2->SetVisible(false);

    {
        // The empty card is where the new question starts: no edit yet.
        card::StoredCard::Fill fill(w);
        for (fw::TextEdit* field :
             {static_cast<fw::TextEdit*>(w.txtQuestion), static_cast<fw::TextEdit*>(w.txtA),
              static_cast<fw::TextEdit*>(w.txtB), static_cast<fw::TextEdit*>(w.txtC),
              static_cast<fw::TextEdit*>(w.txtD), static_cast<fw::TextEdit*>(w.txtAnswer)})
            field->SetText(QString());
        w.txtRemember->SetText(QStringLiteral("R"));
        w.txtLevel->SetText(QStringLiteral("2"));
        w.CallFonts();
        // A new question starts with the notes of the last one stored here.
        w.txtNotes->SetText(w.txtTemp->Text());
    }
    w.txtAnswer->SetVisible(true);

    w.SetLoadedCount(w.Questions().RecordCount());
    w.txtQNUM->SetText(Number(numbers.inChapter));
    w.SetBankCount(numbers.bankCount);
    w.txtCall->SetText(Number(numbers.inBank));

    w.txtQuestion->SetFocus();
    if (w.cmdCopy->Visible())
        w.cmdCopy->SetEnabled(false);
}

bool SaveNewQuestion(frmMain& w)
{
    // Still the New state when refused: the card keeps what was typed.
    if (!NewRowLetterTaken(w))
        return false;
    qint64 stored = 0;
    if (!db::InsertQuestion(w.ZelD, NewQuestionColumns(w), &stored)) {
        // Still the New state: the card keeps what was typed.
        fw::TellFailure(db::NotDoneMessage(QStringLiteral("The new question was not stored"), w.ZelD));
        return false;
    }
    const QString key = QString::number(stored);
    card::StoredCard::Of(w).TakeAsStored();

    w.txtTemp->SetText(w.txtNotes->Text());
    w.lblState->SetText(kUnlocked);
    w.cmdTeach->SetVisible(true);
    w.cmdSpell->SetVisible(true);

    int bank = 0;
    if (desktop::ReadOrTell(BankCount(w.ZelD), bank, QStringLiteral("The counts")))
        w.SetBankCount(bank);

    w.cmdNew->SetEnabled(true);
    w.cmdSave->SetVisible(false);
    w.cmdSave->SetEnabled(false);
    w.cmdDelete->SetEnabled(true);
    w.cmdSave2->SetVisible(true);
    UnlockStuff(w);

    w.AddMode = false;
    w.ShowCountedMark();
    // The new question is found by its key; a question saved into another
    // chapter than the one loaded leaves the card on the set's last one.
    editing::CardReloads::ReadAgain(w, [&w, &key](db::RowsView rows) {
        const int position = question_queries::PositionOfKey(rows, key, w.Session().Copies());
        return position > 0 ? position : rows.RecordCount();
    });
    if (w.cmdCopy->Visible())
        w.cmdCopy->SetEnabled(true);
    return true;
}

void AddNewQuestion(frmMain& w)
{
    w.On(frmMain::cmdNew_Action, [&w] { NewQuestion(w); });
    w.On(frmMain::cmdSave_Action, [&w] { SaveNewQuestion(w); });
}

} // namespace editing
