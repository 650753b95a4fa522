// Putting the current question on the card: UpdateDisplay copies the row of
// rs under the cursor, and the mark of its position; PutOnCard, which every
// road that puts a question there goes through, leaves nothing of the pick
// made on the card before; CallAnswerShow keeps only the correct option in sight.
#include "db/answer_letter.h"
#include "db/mark_columns.h"
#include "db/session_copy_columns.h"
#include "framework/text.h"
#include "session/card.h"
#include "session/card_columns.h"
#include "testwindow/frm_main.h"

void frmMain::UpdateDisplay()
{
    auto column = [this](session_copy::Column column) { return rs_.Field(column).StringValue(); };

    card::FillCard(*this, card::kShown);
    SetLoadedCount(rs_.RecordCount());
    CallFonts();

    // Whether this question has counted in the session, wherever it stood
    // when it did: the Mark rows mark positions of the sets before.
    ShowCountedMark();
    txtKey->SetText(card::HasCurrentRow(wq_) ? wq_.Field(mark_table::ID).StringValue() : QString());

    // A saved session's counts came with its set; its last mark shows here.
    if (fw::Same(txtCloneTell->Text(), QStringLiteral("Clone")))
        txtLastClone->SetText(column(session_copy::MarkLast));
    txtCloneTell->SetText(QString());
}

void frmMain::PutOnCard(CardFill fill)
{
    if (pickKept_ && fill == CardFill::kQuestion) {
        UpdateDisplay();
        return;
    }
    // A press on a drawn option, or a move's clearing, still waiting belongs
    // to the card before.
    Timer3->SetMode(fw::Timer::kOff);
    Timer4->SetMode(fw::Timer::kOff);
    if (fill == CardFill::kQuestionAfterNext) {
        // The option clicked may be the one whose click pressed ">Next>".
        Timer4->SetMode(fw::Timer::kSingle);
    } else {
        card::ClearChoice(*this);
        if (fill != CardFill::kQuestionVerdictShown) {
            txtSA->SetVisible(false);
            txtSA->SetText(QString());
        }
        // Unlocked, the letter is a field the user edits.
        if (txtAnswer->ReadOnly())
            txtAnswer->SetVisible(false);
    }
    if (fill == CardFill::kNewQuestion)
        ShowCountedMark();
    else
        UpdateDisplay();
}

void frmMain::CallAnswerShow()
{
    fw::RectControl* areas[] = {txtA, txtB, txtC, txtD};
    const int shown = questions::OptionOf(txtAnswer->Text());
    if (shown < 0)
        return;

    const QString d = txtD->Text();
    const bool allOfThem = shown == 3 &&
        (fw::Same(d, QStringLiteral("All the above.")) || fw::Same(d, QStringLiteral("All of the above")));
    for (int i = 0; i < 4; ++i)
        areas[i]->SetVisible(allOfThem || i == shown);
}
