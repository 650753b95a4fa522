// The marks of the positions answered in this test, one Mark row per
// position. A position counts once: picks and the Answer step count only
// while its mark is empty.
#include "db/mark_columns.h"
#include "desktop/read_or_tell.h"
#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "session/card.h"
#include "session/marks_cursor.h"
#include "testwindow/frm_main.h"

bool frmMain::UpDateMark()
{
    if (!card::HasCurrentRow(wq_)) {
        // A test longer than Mark: the mark lives in memory for this test.
        lblX->SetText(QStringLiteral("X"));
        marksBeyondMarkRows_.insert(CardPosition());
        return true;
    }

    txtIDKey->SetText(txtKey->Text());
    wq_.Edit();
    lblX->SetText(QStringLiteral("X"));
    wq_.Field(mark_table::XX).SetStringValue(fw::Trim(lblX->Text()));
    // Update reads the row back as stored. Nothing else changes Mark while a
    // test runs, so when wq stands on the position's row that row is all
    // there is to read again: reading every Mark row and walking to this one
    // would cost time that grows with the position.
    if (!wq_.Update())
        return false;
    ZelD.Commit();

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
    marksBeyondMarkRows_.clear();
    return ZelD.SQLExecute(marks_cursor::kClearMarks);
}

bool frmMain::ReadMarksAfresh()
{
    return desktop::ReadOrTell(ZelD.SQLSelect(marks_cursor::kSelectMarks), wq_, QStringLiteral("The answered marks"));
}
