// The test's numbers: read from and written to the controls that show them,
// so the rest of the program never parses or formats their text.
#include "framework/text.h"
#include "testwindow/frm_main.h"
#include "testwindow/percentage.h"

namespace {

int NumberOf(const QString& text)
{
    return fw::ToInt32(fw::Val(text));
}

QString Whole(int number)
{
    return fw::Format(number, QStringLiteral("0"));
}

} // namespace

int frmMain::CardPosition() const
{
    return NumberOf(txtSet->Text());
}
void frmMain::SetCardPosition(int position)
{
    txtSet->SetText(Whole(position));
}

int frmMain::LoadedCount() const
{
    return NumberOf(txtCount->Text());
}
void frmMain::SetLoadedCount(int count)
{
    txtCount->SetText(Whole(count));
}

int frmMain::BankCount() const
{
    return NumberOf(txtSqlCall->Text());
}
void frmMain::SetBankCount(int count)
{
    txtSqlCall->SetText(Whole(count));
}

AnswerCount frmMain::Right() const
{
    return AnswerCount::Read(txtCorrect->Text());
}
void frmMain::SetRight(AnswerCount count)
{
    txtCorrect->SetText(count.Text());
}

AnswerCount frmMain::Wrong() const
{
    return AnswerCount::Read(txtIncorrect->Text());
}
void frmMain::SetWrong(AnswerCount count)
{
    txtIncorrect->SetText(count.Text());
}

AnswerCount frmMain::Answered() const
{
    return AnswerCount::Read(txtCount1->Text());
}
void frmMain::SetAnswered(AnswerCount count)
{
    txtCount1->SetText(count.Text());
}

int frmMain::Score() const
{
    return NumberOf(txtScore->Text());
}
void frmMain::SetScore(int percent)
{
    scoreAsStored_.reset();
    txtScore->SetText(Whole(percent));
}

frmMain::ScoreBoxText frmMain::ScoreBox() const
{
    // Leaving or saving again stores the score as it came: showing it
    // changes nothing that is stored.
    return {txtCorrect->Text(), txtIncorrect->Text(), scoreAsStored_.value_or(txtScore->Text()), txtCount1->Text()};
}

void frmMain::ShowScoreBox(const ScoreBoxText& stored)
{
    SetRight(AnswerCount::Read(stored.right));
    SetWrong(AnswerCount::Read(stored.wrong));
    txtScore->SetText(Percentage::Read(stored.score).Figure());
    scoreAsStored_ = stored.score;
    SetAnswered(AnswerCount::Read(stored.answered));
}

int frmMain::QuestionNumber() const
{
    return NumberOf(txtQNUM->Text());
}
void frmMain::SetBookmark(int number)
{
    lblB->SetText(Whole(number));
}

int frmMain::DestinationCount() const
{
    return NumberOf(txtQuestionCount->Text());
}
void frmMain::SetDestinationCount(int count)
{
    txtQuestionCount->SetText(Whole(count));
}
void frmMain::SetDestinationBankCount(int count)
{
    txtDatabaseCount->SetText(Whole(count));
}

void frmMain::SetItemNumber(int item)
{
    txtN->SetText(Whole(item));
}
void frmMain::SetPageNumber(int page)
{
    txtP->SetText(Whole(page));
}
