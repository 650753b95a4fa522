// The window's side of the session's counts: what a question on the card
// counts, shown in lblX, and the answer's count handed to the session,
// which alone keeps it (session/session_owner.h).
#include "db/mark_columns.h"
#include "db/question_columns.h"
#include "desktop/read_or_tell.h"
#include "session/card.h"
#include "session/kept_marks.h"
#include "session/marks_cursor.h"
#include "session/score.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"
#include "testwindow/percentage.h"

AnswerCount frmMain::Right() const
{
    return session_->Counts().right;
}

AnswerCount frmMain::Wrong() const
{
    return session_->Counts().wrong;
}

AnswerCount frmMain::Answered() const
{
    return session_->Counts().answered;
}

int frmMain::Score() const
{
    return session_->Counts().Score();
}

frmMain::ScoreBoxText frmMain::ScoreBox() const
{
    // A stored score goes on as it came: showing it changes nothing stored.
    const TestSession::Tally& counts = session_->Counts();
    return {counts.right.Text(), counts.wrong.Text(), counts.ScoreText(), counts.answered.Text()};
}

void frmMain::ShowCounts()
{
    const TestSession::Tally& counts = session_->Counts();
    txtCorrect->SetText(counts.right.Text());
    txtIncorrect->SetText(counts.wrong.Text());
    txtCount1->SetText(counts.answered.Text());
    txtScore->SetText(counts.storedScore ? Percentage::Read(*counts.storedScore).Figure() : QString::number(counts.Score()));
}

std::shared_ptr<TestSession> frmMain::MadeSession()
{
    return std::make_shared<TestSession>();
}

void frmMain::CountAnswer(bool counts)
{
    if (!counts)
        return;
    session_->CountAnswered();
    ShowCounts();
}

bool frmMain::MarkCardCounted()
{
    txtIDKey->SetText(txtKey->Text());
    const bool stored = session_->Count(ZelD, wq_, rs_, txtIDKey->Text());
    ShowCountedMark();
    return stored;
}

bool frmMain::ClearAnsweredMarks()
{
    return session_->ClearMarks(ZelD, wq_, CardPosition());
}

bool frmMain::ReadMarksAfresh()
{
    return desktop::ReadOrTell(ZelD.SQLSelect(marks_cursor::kSelectMarks), wq_, QStringLiteral("The answered marks"));
}

bool frmMain::CardCounted() const
{
    return card::HasCurrentRow(rs_) && session_->Counted(rs_);
}

void frmMain::ShowCountedMark()
{
    // New's empty card holds no question yet.
    lblX->SetText(!AddMode && CardCounted() ? kept_marks::kRunning : QString());
}
