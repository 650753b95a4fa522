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

// How a move clears the pick and the revealed answer.
enum class Clearing {
    AtOnce,      // options, images, letter and verdict
    KeepVerdict, // as AtOnce, the verdict stays in sight (">Next>" in "Turbo-Answer")
    Deferred,    // Timer4 clears it all once the current event is over
};

void BeginMove(frmMain& w)
{
    w.txtAnswer->SetVisible(false);
    if (w.cmdVideo->Visible()) {
        w.Refresh();
        w.cmb1->SetFocus();
        w.cmdNext->SetFocus();
    }
}

// What every move does once the card shows the question it moved to.
void FinishMove(frmMain& w, Clearing clearing)
{
    w.ProgressBar1->SetValue(w.CardPosition());
    switch (clearing) {
    case Clearing::AtOnce: card::ClearAnswerState(w, /*hideVerdict=*/true); break;
    case Clearing::KeepVerdict: card::ClearAnswerState(w, /*hideVerdict=*/false); break;
    case Clearing::Deferred: w.Timer4->SetMode(fw::Timer::kSingle); break;
    }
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
    UpdateDisplay();
    FinishMove(*this, Clearing::AtOnce);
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
    UpdateDisplay();
    FinishMove(*this, Clearing::AtOnce);
}

void frmMain::cmdNext_Action()
{
    BeginMove(*this);
    SetLoadedCount(rs_.RecordCount());
    const int position = CardPosition();
    if (position >= LoadedCount()) {
        fw::MsgBox(QStringLiteral("This is the last question."));
        if (answer_modes::InMode(*this, answer_modes::kDontTell)) {
            cmdCheat->SetVisible(false);
            grp1->SetVisible(true);
        }
    } else {
        SetCardPosition(position + 1);
        marks_cursor::Step(wq_, position, position + 1);
        rs_.MoveNext();
        UpdateDisplay();
    }
    FinishMove(*this,
               answer_modes::InMode(*this, answer_modes::kTurboAnswer) ? Clearing::KeepVerdict : Clearing::Deferred);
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
    UpdateDisplay();
    FinishMove(*this, Clearing::AtOnce);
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
    FinishMove(*this, Clearing::AtOnce);
}

void frmMain::Timer5_Action()
{
    cmdFirst->Push();
}
