// The upgrade-module panel: a copy of the question on the card added to
// another chapter as its next question and as the bank's next question.
#include "chapters/chapter_queries.h"
#include "contents/chapter_name_taken.h"
#include "db/chapter_columns.h"
#include "db/not_saved.h"
#include "db/question_keys.h"
#include "desktop/read_or_tell.h"
#include "editing/answer_letter_refusal.h"
#include "editing/question_extras.h"
#include "editing/question_record.h"
#include "framework/dialogs.h"
#include "framework/list_fill.h"
#include "framework/text.h"
#include "framework/timer.h"
#include "framework/window_extensions.h"
#include "session/card_columns.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"

namespace editing {

namespace {

// White reads on both at 4.5:1 or better.
const QColor kReady(64, 128, 0);
const QColor kWorking(0, 102, 204);

void ShowStatus(frmMain& w, const QString& text, const QColor& colour)
{
    w.txtMessage->SetText(text);
    w.txtMessage->SetBackColor(colour);
}

// "Transport": the panel opens or closes; either way its chapter list is
// filled afresh. Destination, counts and status keep what they showed.
void Transport(frmMain& w)
{
    db::RecordSet chapters;
    if (!desktop::ReadOrTell(w.ZelD.SQLSelect(QStringLiteral("select * from Chapters order by _rowid_")), chapters,
                             QStringLiteral("The chapters")))
        return;
    fw::ListFill rows(*w.List1);
    w.grpQuillfin->SetVisible(!w.grpQuillfin->Visible());
    for (; !chapters.AtEOF() && rows.Add(chapters.Field(chapter_table::Chapter).StringValue()); chapters.MoveNext()) {
    }
    rows.Finish();
}

void ChooseChapter(frmMain& w)
{
    ShowStatus(w, QStringLiteral("Ready"), kReady);
    w.txtSelectChapter->SetText(w.List1->Text());
    if (!desktop::ReadOrTell(question_queries::SelectChapter(w.ZelD, w.txtSelectChapter->Text()), w.xc))
        return;
    w.SetDestinationCount(w.xc.RecordCount());
    w.SetDestinationBankCount(w.BankCount());
    w.cmdAdd->SetEnabled(true);
}

// The bank's and the destination chapter's counts read afresh.
void GetDataBaseNumber(frmMain& w, const QString& destination)
{
    int bank = 0;
    if (!desktop::ReadOrTell(BankCount(w.ZelD), bank, QStringLiteral("The counts")) ||
        !desktop::ReadOrTell(question_queries::SelectChapter(w.ZelD, destination), w.xc, QStringLiteral("The counts")))
        return;
    w.SetBankCount(bank);
    w.SetDestinationBankCount(w.BankCount());
    w.SetDestinationCount(w.xc.RecordCount());
}

QString Trimmed(const fw::TextEdit* field)
{
    return fw::Trim(field->Text());
}

// The card's level; a saved session's copy keeps none, so its question's
// level as the bank stores it.
db::Read<QString> LevelOfCard(frmMain& w)
{
    const QString level = Trimmed(w.txtLevel);
    if (!level.isEmpty() || !question_queries::HoldsSessionCopies(w.Questions()))
        return level;
    const db::Read<db::RecordSet> read = SelectQuestionOfCopy(w);
    db::RecordSet question;
    if (!read.Into(question))
        return read.Refused();
    return fw::Trim(question.Field(questions::FF).StringValue());
}

// "Add": the card's fields (not the stored row) go into a new question of
// the destination chapter, numbered after the counts shown, unanswered and
// without picture, video or memories; then "Update" stores the card itself.
void AddCopy(frmMain& w)
{
    if (w.AddMode) {
        // The card is not stored yet: a copy of it, and the Update that
        // follows, would store it twice or over the question shown before New.
        fw::MsgBox(QStringLiteral("Please save the new question with Save first."));
        return;
    }
    // The copy is a new question: it takes a letter A to D, as Save's does,
    // whatever the question copied holds. Refused, nothing is stored.
    if (!NewRowLetterTaken(w))
        return;
    const QString typed = Trimmed(w.txtSelectChapter);
    if (typed.isEmpty()) {
        fw::MsgBox(QStringLiteral("Choose a chapter or type its name to copy the question into."));
        return;
    }
    // The copy lands in a chapter's row as the hub's Copy and Merge land, so
    // that it is counted, tested and deleted with that chapter.
    QStringList spellings;
    if (!desktop::ReadOrTell(chapters::SpellingsOf(w.ZelD, typed), spellings, QStringLiteral("The chapters")))
        return;
    if (spellings.isEmpty()) {
        fw::MsgBox(QStringLiteral("You have no chapter named ") + typed +
                   QStringLiteral(". Please choose a chapter on the list."));
        return;
    }
    const QString destination = chapters::LandingChapter(spellings, typed);
    if (destination.isEmpty())
        return;
    // Numbered after the landing chapter's questions as stored, whatever
    // count a choice made earlier shows; in the bank as New numbers it.
    NewNumbers numbers;
    QString level;
    if (!desktop::ReadOrTell(NumbersForNewQuestion(w.ZelD, destination), numbers) ||
        !desktop::ReadOrTell(LevelOfCard(w), level))
        return;
    w.txtSelectChapter->SetText(destination);
    w.Timer2->SetMode(fw::Timer::kSingle);
    ShowStatus(w, QStringLiteral("Working"), kWorking);
    w.txtAddChapter->SetText(fw::Format(numbers.inChapter, QStringLiteral("0")));
    w.txtAddData->SetText(fw::Format(numbers.inBank, QStringLiteral("0")));

    // The card's fields, but the destination and its numbers, the level a
    // saved session's copy keeps none of, and unanswered.
    db::ColumnValues copy = CardValues(w, card::kPanelCopy);
    SetValue(copy, card::Column(questions::QNUM, card::kPanelCopy), Trimmed(w.txtAddChapter));
    SetValue(copy, card::Column(questions::Call, card::kPanelCopy), Trimmed(w.txtAddData));
    SetValue(copy, card::Column(questions::Chapter, card::kPanelCopy), destination);
    SetValue(copy, card::Column(questions::FF, card::kPanelCopy), level);
    SetValue(copy, card::Column(questions::Remember, card::kPanelCopy), QStringLiteral("R"));
    if (!db::InsertQuestion(w.ZelD, copy) || !w.ZelD.Commit()) {
        fw::TellFailure(db::NotSavedMessage(w.ZelD));
        return;
    }
    GetDataBaseNumber(w, destination);
    w.cmdSave2->Push();
}

void HidePanel(frmMain& w)
{
    w.grpQuillfin->SetVisible(false);
}

void ShowReady(frmMain& w)
{
    ShowStatus(w, QStringLiteral("Ready"), kReady);
}

} // namespace

void AddUpgradePanel(frmMain& test)
{
    test.On(frmMain::cmdTransfer_Action, [&test] { Transport(test); });
    test.On(frmMain::List1_Change, [&test] { ChooseChapter(test); });
    test.On(frmMain::cmdAdd_Action, [&test] { AddCopy(test); });
    test.On(frmMain::cmdCancel_Action, [&test] { HidePanel(test); });
    test.On(frmMain::Timer2_Action, [&test] { ShowReady(test); });
}

} // namespace editing
