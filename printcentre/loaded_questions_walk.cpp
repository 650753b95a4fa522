/*
 * Walks a duplicate of the test window's question rows, so the test's own cursor never moves, and
 * formats a row's columns as the card shows them. Progress saves the test's progress bar value and
 * maximum when constructed, sets the value for each printed row, and restores both when destroyed.
 */
#include "printcentre/loaded_questions_walk.h"

#include "db/answer_letter.h"
#include "db/rows_view.h"
#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "session/marks_cursor.h"
#include "testwindow/frm_main.h"

namespace loaded_questions_walk {
namespace {

int Walk(frmMain& test, int from, const std::function<void(const db::RowsCopy&)>& visit, int rowsPerYield)
{
    db::RowsCopy rows = test.Questions().Duplicate();
    // Skips to the 1-based start: from 3 moves twice and lands on the third row. A start past the
    // end leaves the copy at EOF, so nothing is visited and 0 is returned.
    for (int position = 1; position < from && !rows.AtEOF(); ++position)
        rows.MoveNext();
    if (rowsPerYield <= 0)
        rowsPerYield = marks_cursor::kRowsPerYield;
    int walked = 0;
    for (; !rows.AtEOF(); rows.MoveNext()) {
        visit(rows);
        // With rowsPerYield 50, events are handled after rows 50, 100 and so on, never before the
        // first visit.
        if (++walked % rowsPerYield == 0)
            fw::YieldToEventLoop();
    }
    return walked;
}

} // namespace

int FromCard(frmMain& test, const std::function<void(const db::RowsCopy&)>& visit, int rowsPerYield)
{
    return Walk(test, test.Questions().Position(), visit, rowsPerYield);
}

int FromFirst(frmMain& test, const std::function<void(const db::RowsCopy&)>& visit, int rowsPerYield)
{
    return Walk(test, 1, visit, rowsPerYield);
}

int CardPosition(frmMain& test)
{
    return test.Questions().Position();
}

QString CardText(const db::RowsCopy& row, questions::Column column)
{
    return fw::WithCRLineBreaks(row.Field(column).StringValue());
}

QString FieldText(const db::RowsCopy& row, questions::Column column, int limit)
{
    return fw::AsFieldText(row.Field(column).StringValue(), limit);
}

QString AnswerField(const db::RowsCopy& row)
{
    // The card's answer field holds one letter.
    return fw::AsFieldText(questions::AnswerLetter(row.Field(questions::Answer).StringValue()), 1);
}

QString CorrectOptionText(const db::RowsCopy& row)
{
    const questions::Column options[] = {questions::A, questions::B, questions::C, questions::D};
    // Only a non-negative option index picks a column, so index 2 reads column C.
    const int option = questions::OptionOf(AnswerField(row));
    return option >= 0 ? CardText(row, options[option]) : QString();
}

Progress::Progress(frmMain& test)
    : test_(test), value_(test.ProgressBar1->Value()), maximum_(test.ProgressBar1->Maximum())
{
}

Progress::~Progress()
{
    test_.ProgressBar1->SetMaximum(maximum_);
    test_.ProgressBar1->SetValue(value_);
}

void Progress::Show(const db::RowsCopy& row)
{
    // The bar takes the row's QNUM column read as a number, not the walk's count.
    test_.ProgressBar1->SetValue(fw::ToInt32(fw::Val(row.Field(questions::QNUM).StringValue())));
}

} // namespace loaded_questions_walk
