// Reading the test's questions afresh, and standing on one position of them.
// Whatever the set, the question cursor rs, the marks cursor wq, txtSet and
// the progress bar name the same question, and none of them passes the last row.
#include "db/not_saved.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "session/marks_cursor.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

#include <algorithm>
#include <utility>

// A test stays fit for its chapter's high score only while every set it
// holds is of that chapter; once it has held any other questions it stays
// unfit, whatever reloads follow, until the next new test.
void frmMain::LoadQuestions(db::RecordSet set, const QuestionSet& what)
{
    rs_ = std::move(set);
    awaitingSet_ = false;
    switch (what.kind) {
    case QuestionSet::Kind::kNewTest:
        testedChapter_ = what.chapter;
        answerFailureTold_ = false;
        break;
    case QuestionSet::Kind::kOfChapter:
        // Of the window's own chapter.
        if (testedChapter_ && !(*testedChapter_ == chapter_))
            testedChapter_.reset();
        break;
    case QuestionSet::Kind::kOther:
    case QuestionSet::Kind::kPrintout: testedChapter_.reset(); break;
    }
    sessionTaken_ = what.kind != QuestionSet::Kind::kPrintout;
    // Positions name other rows now; the session's counted keys stay. A
    // session of its own begins with nothing counted; a stored one takes its
    // own counts.
    if (what.startsSession)
        session_->Begin();
    session_->NewSet(what.counts ? &*what.counts : nullptr);
    ShowCounts();
    if (what.movesWindow) {
        chapter_ = what.chapter;
        txtK->SetText(chapter_.Name());
    }
}

bool frmMain::LoadQuestions(const db::Selected& set, const QuestionSet& what)
{
    db::RecordSet rows;
    if (!desktop::ReadOrTell(set, rows))
        return false;
    LoadQuestions(std::move(rows), what);
    return true;
}

void frmMain::FollowChapter(const SameQuestionReload&, const chapters::ChapterRow& chapter)
{
    chapter_ = chapter;
    txtK->SetText(chapter_.Name());
}

void frmMain::RefreshChapterName()
{
    chapter_ = chapters::Refreshed(ZelD, chapter_);
    txtK->SetText(chapter_.Name());
}

std::optional<chapters::ChapterRow> frmMain::HighScoreRow() const
{
    if (!testedChapter_ || !testedChapter_->IsListed())
        return std::nullopt;
    return testedChapter_;
}

void frmMain::NoteAnswerStored()
{
    sessionTaken_ = true;
    answerFailureTold_ = false;
}

void frmMain::NoteSessionSaved(const QString& bookmark)
{
    session_->SavedAs(bookmark);
}

bool frmMain::FirstAnswerFailureOfRun()
{
    const bool first = !answerFailureTold_;
    answerFailureTold_ = true;
    return first;
}

bool frmMain::ReloadChapter()
{
    return StartQuestions(chapters::SelectQuestions(ZelD, chapter_.AsChapter()), QuestionSet::OfChapter());
}

bool frmMain::ReloadDatabase()
{
    if (chapter_.IsWholeBank()) {
        return StartQuestions(question_queries::SelectWholeBank(ZelD), QuestionSet::OfChapter());
    } else {
        return ReloadChapter();
    }
}

bool frmMain::ReadChapterAgain(const SameQuestionReload&, const std::function<int(db::RowsView)>& positionIn)
{
    if (!LoadQuestions(chapters::SelectQuestions(ZelD, chapter_), QuestionSet::OfChapter()))
        return false;
    ShowPosition(positionIn(rs_));
    return true;
}

bool frmMain::ReadChapterAgain(const SameQuestionReload& token, int position)
{
    return ReadChapterAgain(token, [position](db::RowsView) { return position; });
}

bool frmMain::ReadSetAgain(const SameQuestionReload&, const QString& key, std::optional<qint64> row, int position)
{
    if (!rs_.ReadRowsAgain()) {
        fw::TellFailure(db::NotReadMessage(QStringLiteral("The questions"), rs_.ErrorCode(), rs_.ErrorMessage()));
        return false;
    }
    // A copy by its own row: another copy may name the same question.
    int found = row ? question_queries::PositionOfRow(rs_, *row) : 0;
    if (found == 0)
        found = question_queries::PositionOfKey(rs_, key, session_->Copies());
    ShowPosition(found > 0 ? found : position);
    return true;
}

void frmMain::ShowPosition(int position)
{
    const int rows = rs_.RecordCount();
    position = std::clamp(position, 1, std::max(1, rows));

    rs_.MoveFirst();
    for (int p = 1; p < position; ++p)
        rs_.MoveNext();
    wq_.MoveFirst();
    marks_cursor::Step(wq_, 1, position);

    SetCardPosition(position);
    ProgressBar1->SetMaximum(rows);
    ProgressBar1->SetValue(position);
    PutOnCard();
}
