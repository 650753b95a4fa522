// The test's numbers: read from and written to the controls that show them,
// so the rest of the program never parses or formats their text. The score
// box shows the session's counts (session/answered_marks.cpp).
#include "framework/text.h"
#include "testwindow/frm_main.h"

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
