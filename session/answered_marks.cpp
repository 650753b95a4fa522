// The marks of the positions answered in this set. A position counts once:
// picks and the Answer step count only while its mark is empty. The window
// keeps them in memory, with the key of each answered question, and the keys
// of every question the session answered over all its sets, so that filing
// the session keeps them; the Answer step also stores its mark in the
// position's Mark row. A new set clears only the rows this test marked.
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
    if (!card::HasCurrentRow(wq_)) {
        // A test longer than Mark: the mark lives in memory for this test.
        lblX->SetText(kept_marks::kRunning);
        answered_.insert(position, question);
        sessionAnswered_.insert(question);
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
    answered_.insert(position, question);
    sessionAnswered_.insert(question);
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
    const QHash<int, QString> before = answered_;
    answered_.clear();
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
    // Not cleared: the positions still marked in the file stay marked, as
    // stored, and are cleared with the next set's.
    if (cleared)
        markRowsWritten_.clear();
    else
        for (const int row : markRowsWritten_.keys())
            answered_.insert(row, before.value(row));
    wq_.MoveFirst();
    marks_cursor::Step(wq_, 1, CardPosition());
    return cleared;
}

bool frmMain::ReadMarksAfresh()
{
    return desktop::ReadOrTell(ZelD.SQLSelect(marks_cursor::kSelectMarks), wq_, QStringLiteral("The answered marks"));
}

void frmMain::TakeStoredSession(const QSet<QString>& keys)
{
    sessionAnswered_ = keys;
    if (!keys.isEmpty()) {
        // The key's column found once, not at every row of a long walk.
        const int keyColumn = question_queries::KeyPosition(Questions());
        for (db::RowsCopy row = Questions().Duplicate(); keyColumn > 0 && !row.AtEOF(); row.MoveNext())
            if (const QString key = row.IdxField(keyColumn).StringValue(); keys.contains(key))
                answered_.insert(row.Position(), key);
    }
    lblX->SetText(IsAnswered(CardPosition()) ? kept_marks::kRunning : QString());
}

void frmMain::TakeStoredSession(const std::function<bool(db::RowsView)>& wasAnswered)
{
    sessionAnswered_.clear();
    const int keyColumn = question_queries::KeyPosition(Questions());
    for (db::RowsCopy row = Questions().Duplicate(); keyColumn > 0 && !row.AtEOF(); row.MoveNext())
        if (wasAnswered(row)) {
            const QString key = row.IdxField(keyColumn).StringValue();
            answered_.insert(row.Position(), key);
            sessionAnswered_.insert(key);
        }
    lblX->SetText(IsAnswered(CardPosition()) ? kept_marks::kRunning : QString());
}
