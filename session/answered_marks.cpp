// The marks of the positions answered in this test, one Mark row per
// position. A position counts once: picks and the Answer step count only
// while its mark is empty.
#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "session/card.h"
#include "session/marks_cursor.h"
#include "testwindow/frm_main.h"

void frmMain::UpDateMark()
{
    if (!card::HasCurrentRow(wq)) {
        // A test longer than Mark: the mark lives in memory for this test.
        lblX->SetText(QStringLiteral("X"));
        marksBeyondMarkRows.insert(fw::ToInt32(fw::Val(txtSet->Text())));
        return;
    }

    txtIDKey->SetText(txtKey->Text());
    wq.Edit();
    lblX->SetText(QStringLiteral("X"));
    wq.Field(QStringLiteral("XX")).SetStringValue(fw::Trim(lblX->Text()));
    // Update reads the row back as stored. Nothing else changes Mark while a
    // test runs, so when wq stands on the position's row that row is all
    // there is to read again: reading every Mark row and walking to this one
    // would cost time that grows with the position.
    const bool written = wq.Update();
    ZelD.Commit();

    const QString key = txtIDKey->Text();
    if (!written || wq.Field(QStringLiteral("ID")).StringValue() != key) {
        wq = ZelD.SQLSelect(marks_cursor::kSelectMarks);
        for (int step = 1; !wq.AtEOF() && wq.Field(QStringLiteral("ID")).StringValue() != key; ++step) {
            wq.MoveNext();
            // The window stays responsive without paying for the event loop at every row.
            if (step % marks_cursor::kRowsPerYield == 0)
                fw::YieldToEventLoop();
        }
    }
    lblX->SetText(wq.Field(QStringLiteral("XX")).StringValue());
}

void frmMain::ClearAnsweredMarks()
{
    ZelD.SQLExecute(QStringLiteral("update Mark set XX=''"));
    marksBeyondMarkRows.clear();
}
