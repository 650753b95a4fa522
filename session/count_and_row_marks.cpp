// Two routines of the test window that refresh counts and a question's own
// answered mark; nothing in the program calls them today.
#include "db/not_saved.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "session/test_queries.h"
#include "testwindow/frm_main.h"

void frmMain::UpDateCall()
{
    cs = test_queries::SelectWholeBank(ZelD);
    SetBankCount(cs.RecordCount());
    LoadQuestions(test_queries::IsWholeBank(txtK->Text()) ? test_queries::SelectWholeBank(ZelD)
                                                          : test_queries::SelectChapter(ZelD, txtK->Text()),
                  QuestionSet::OfChapter(txtK->Text()));
    SetLoadedCount(rs.RecordCount());
}

void frmMain::UpDateXX()
{
    const QString call = txtCall->Text();
    const QString markBefore = lblX->Text();
    lblB->SetText(txtQNUM->Text());
    lblX->SetText(QStringLiteral("X"));
    rs.Edit();
    rs.Field(QStringLiteral("XX")).SetStringValue(lblX->Text());
    if (!rs.Update()) {
        // Not stored: the card keeps showing what is.
        lblX->SetText(markBefore);
        lblB->SetText(call);
        fw::MsgBox(db::NotSavedMessage(ZelD));
        return;
    }
    ZelD.Commit();

    LoadQuestions(test_queries::SelectChapter(ZelD, txtChapter->Text()), QuestionSet::OfChapter(txtChapter->Text()));
    while (!rs.AtEOF() && rs.Field(QStringLiteral("QNUM")).StringValue() != lblB->Text())
        rs.MoveNext();
    // A question that is no longer there leaves the card on the first one
    // rather than past the last row.
    if (rs.AtEOF())
        rs.MoveFirst();
    UpdateDisplay();
    lblB->SetText(call);
}
