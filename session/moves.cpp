// Moving through the loaded questions: First, <Back<, >Next>, Last, the hub's
// Find Fast, and Timer5's second First after a search. The question cursor
// rs, the marks cursor wq, the position txtSet and the progress bar move
// together, so a position's mark belongs to the question on the card.
#include "db/mark_columns.h"
#include "db/question_columns.h"
#include "framework/dialogs.h"
#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/answer_modes.h"
#include "session/card.h"
#include "session/marks_cursor.h"
#include "testwindow/frm_main.h"

#include <algorithm>

namespace {

void BeginMove(frmMain& w)
{
    w.txtAnswer->SetVisible(false);
    if (w.cmdVideo->Visible()) {
        w.Refresh();
        w.cmb1->SetFocus();
        w.cmdNext->SetFocus();
    }
}

// What every move does once the card shows the question it moved to (the
// pick on the card before cleared by PutOnCard).
void FinishMove(frmMain& w)
{
    w.ProgressBar1->SetValue(w.CardPosition());
    card::ShowTeachButton(w);
    if (w.chkSpeak->Value())
        w.cmdRead->Push();
    card::ShowMediaOfNewQuestion(w);
    card::ShowOptionAreas(w);
}

} // namespace

void frmMain::cmdFirst_Action()
{
    BeginMove(*this);
    SetCardPosition(1);
    rs_.MoveFirst();
    wq_.MoveFirst();
    PutOnCard();
    FinishMove(*this);
}

void frmMain::cmdPrevious_Action()
{
    const int position = CardPosition();
    if (position <= 1)
        return;
    BeginMove(*this);
    SetCardPosition(position - 1);
    rs_.MovePrevious();
    marks_cursor::Step(wq_, position, position - 1);
    PutOnCard();
    FinishMove(*this);
}

void frmMain::cmdNext_Action()
{
    BeginMove(*this);
    SetLoadedCount(rs_.RecordCount());
    const int position = CardPosition();
    // In "Turbo-Answer" the verdict of the pick just answered stays in sight.
    const bool turbo = answer_modes::InMode(*this, answer_modes::kTurboAnswer);
    if (position >= LoadedCount()) {
        fw::MsgBox(QStringLiteral("This is the last question."));
        if (answer_modes::InMode(*this, answer_modes::kDontTell)) {
            cmdCheat->SetVisible(false);
            grp1->SetVisible(true);
        }
        // The question stays; its pick and revealed answer are cleared all
        // the same, at once in "Turbo-Answer", else once this event is over.
        if (turbo)
            card::ClearAnswerState(*this, /*hideVerdict=*/false);
        else
            Timer4->SetMode(fw::Timer::kSingle);
    } else {
        SetCardPosition(position + 1);
        marks_cursor::Step(wq_, position, position + 1);
        rs_.MoveNext();
        PutOnCard(turbo ? CardFill::kQuestionVerdictShown : CardFill::kQuestionAfterNext);
    }
    FinishMove(*this);
}

void frmMain::cmdLast_Action()
{
    BeginMove(*this);
    const int from = CardPosition();
    const int last = std::max(1, rs_.RecordCount());
    SetCardPosition(last);
    rs_.MoveLast();
    // The marks cursor walks on to the last position, as far as Mark has rows.
    if (from > last)
        marks_cursor::Step(wq_, from, last);
    for (int position = from, step = 1; position < last && position <= wq_.RecordCount(); ++position, ++step) {
        wq_.MoveNext();
        txtKey->SetText(wq_.Field(mark_table::ID).StringValue());
        if (step % marks_cursor::kRowsPerYield == 0)
            fw::YieldToEventLoop();
    }
    PutOnCard();
    FinishMove(*this);
}

// The question the hub asked for: the first at or after the card's position,
// else the first before it. Not found: the card stays where it was.
void frmMain::cmdFindFast_Action()
{
    const QString& wanted = request_.question;
    const int from = CardPosition();
    int found = 0;
    int firstBefore = 0;
    int position = 1;
    for (db::RowsCopy row = Questions().Duplicate(); !row.AtEOF(); row.MoveNext(), ++position) {
        if (fw::Same(row.Field(questions::Question).StringValue(), wanted)) {
            if (position >= from) {
                found = position;
                break;
            }
            if (firstBefore == 0)
                firstBefore = position;
        }
        if (position % marks_cursor::kRowsPerYield == 0)
            fw::YieldToEventLoop();
    }
    if (found == 0)
        found = firstBefore;
    if (found == 0)
        return;
    ShowPosition(found);
    FinishMove(*this);
}

void frmMain::Timer5_Action()
{
    cmdFirst->Push();
}
