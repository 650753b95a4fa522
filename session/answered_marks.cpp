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
    wq.Update();
    ZelD.Commit();

    wq = ZelD.SQLSelect(marks_cursor::kSelectMarks);
    const QString key = txtIDKey->Text();
    for (int step = 1; !wq.AtEOF() && wq.Field(QStringLiteral("ID")).StringValue() != key; ++step) {
        wq.MoveNext();
        // The window stays responsive without paying for the event loop at every row.
        if (step % marks_cursor::kRowsPerYield == 0)
            fw::YieldToEventLoop();
    }
    lblX->SetText(wq.Field(QStringLiteral("XX")).StringValue());
}

void frmMain::ClearAnsweredMarks()
{
    ZelD.SQLExecute(QStringLiteral("update Mark set XX=''"));
    marksBeyondMarkRows.clear();
}
