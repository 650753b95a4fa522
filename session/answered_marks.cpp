// The answered marks. Within one session a question counts once: at its
// first counted answer, whatever set it stands in and at whichever position,
// so the session keeps the keys of the questions it counted, over all its
// sets. A set that changes under the test (a drill, a filter, the chapter
// read again after an edit) moves questions to other positions; marks kept
// by position would then count the wrong ones. The Answer step also marks
// the position's Mark row; a new set clears only the rows this test marked.
#include "db/mark_columns.h"
#include "db/transaction.h"
#include "desktop/read_or_tell.h"
#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "session/card.h"
#include "session/kept_marks.h"
#include "session/marks_cursor.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"

#include <algorithm>

bool frmMain::UpDateMark()
{
    const int position = CardPosition();
    const QString question = question_queries::QuestionKey(rs_);
    auto count = [&] {
        if (question.isEmpty())
            keylessAnswered_.insert(position);
        else
            sessionAnswered_.insert(question);
    };
    if (!card::HasCurrentRow(wq_)) {
        // A test longer than Mark: the mark lives in memory for this test.
        lblX->SetText(kept_marks::kRunning);
        count();
        return true;
    }

    txtIDKey->SetText(txtKey->Text());
    const int markRow = wq_.Position();
    wq_.Edit();
    lblX->SetText(kept_marks::kRunning);
    wq_.Field(mark_table::XX).SetStringValue(fw::Trim(lblX->Text()));
    // Update reads the row back as stored. Nothing else changes Mark while a
    // test runs, so when wq stands on the position's row that row is all
    // there is to read again: reading every Mark row and walking to this one
    // would cost time that grows with the position.
    if (!wq_.Update())
        return false;
    ZelD.Commit();
    count();
    markRowsWritten_.insert(markRow, wq_.Field(mark_table::ID).StringValue().toLongLong());

    const QString key = txtIDKey->Text();
    if (wq_.Field(mark_table::ID).StringValue() != key) {
        // Not read: the answer is not stored, and is told as not saved.
        if (!ZelD.SQLSelect(marks_cursor::kSelectMarks).Into(wq_))
            return false;
        for (int step = 1; !wq_.AtEOF() && wq_.Field(mark_table::ID).StringValue() != key; ++step) {
            wq_.MoveNext();
            // The window stays responsive without paying for the event loop at
            // every row; never inside an answer's transaction.
            if (step % marks_cursor::kRowsPerYield == 0 && !ZelD.InTransaction())
                fw::YieldToEventLoop();
        }
    }
    lblX->SetText(wq_.Field(mark_table::XX).StringValue());
    return true;
}

bool frmMain::ClearAnsweredMarks()
{
    keylessAnswered_.clear();
    if (markRowsWritten_.isEmpty())
        return true;
    QList<int> rows = markRowsWritten_.keys();
    std::sort(rows.begin(), rows.end());
    const bool cleared = db::AllOrNothing(ZelD, {&wq_}, [&] {
        wq_.MoveFirst();
        int at = 1;
        for (const int row : rows) {
            marks_cursor::Step(wq_, at, row);
            at = row;
            if (!card::HasCurrentRow(wq_))
                break;
            wq_.Edit();
            wq_.Field(mark_table::XX).SetStringValue(QString());
            if (!wq_.Update())
                return false;
        }
        return true;
    });
    // Not cleared: the rows still marked in the file are cleared with the
    // next set's. What counts is the session's questions, not these rows.
    if (cleared)
        markRowsWritten_.clear();
    wq_.MoveFirst();
    marks_cursor::Step(wq_, 1, CardPosition());
    return cleared;
}

bool frmMain::ReadMarksAfresh()
{
    return desktop::ReadOrTell(ZelD.SQLSelect(marks_cursor::kSelectMarks), wq_, QStringLiteral("The answered marks"));
}

bool frmMain::IsCounted(const QString& key, int position) const
{
    return key.isEmpty() ? keylessAnswered_.contains(position) : sessionAnswered_.contains(key);
}

bool frmMain::CardCounted() const
{
    return card::HasCurrentRow(rs_) && IsCounted(question_queries::QuestionKey(rs_), CardPosition());
}

void frmMain::TakeStoredSession(const QSet<QString>& keys)
{
    sessionAnswered_ = keys;
    keylessAnswered_.clear();
    lblX->SetText(CardCounted() ? kept_marks::kRunning : QString());
}

void frmMain::TakeStoredSession(const std::function<bool(db::RowsView)>& wasAnswered)
{
    sessionAnswered_.clear();
    keylessAnswered_.clear();
    const int keyColumn = question_queries::KeyPosition(Questions());
    for (db::RowsCopy row = Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
        if (wasAnswered(row)) {
            const QString key = keyColumn > 0 ? row.IdxField(keyColumn).StringValue() : QString();
            if (key.isEmpty())
                keylessAnswered_.insert(row.Position());
            else
                sessionAnswered_.insert(key);
        }
    lblX->SetText(CardCounted() ? kept_marks::kRunning : QString());
}
