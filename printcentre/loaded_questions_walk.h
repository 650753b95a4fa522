#pragma once
#include "db/question_columns.h"

#include <QString>
#include <functional>

class frmMain;

namespace db {
class RowsCopy;
}

// The study aids and the printouts read the test window's loaded questions
// row by row. A walk reads a copy of the test's rows, so the test window
// stays as it is: the same question on its card, with its question cursor,
// marks cursor, position label and progress bar on it.
namespace loaded_questions_walk {

// From the question on the card to the last; `visit` reads each question from
// the row it is handed. Other events are handled after every `rowsPerYield`
// rows (0: a default that keeps long walks quick). Returns the number of
// questions walked.
int FromCard(frmMain& test, const std::function<void(const db::RowsCopy& row)>& visit, int rowsPerYield = 0);
// The same from the first question.
int FromFirst(frmMain& test, const std::function<void(const db::RowsCopy& row)>& visit, int rowsPerYield = 0);
// The 1-based position of the question on the card (one past the last when
// the test stands past its end).
int CardPosition(frmMain& test);

// A column of the row as the card's text areas would show it: its line breaks are CR.
QString CardText(const db::RowsCopy& row, questions::Column column);
// A column of the row as one of the card's text fields would show it (the
// chapter, the answer letter, the picked letter): no control characters,
// at most `limit` characters (0: no limit).
QString FieldText(const db::RowsCopy& row, questions::Column column, int limit = 0);
// The row's answer as the card's answer field shows it: a letter that names
// an option upper-case (questions::AnswerLetter), one character at most.
QString AnswerField(const db::RowsCopy& row);
// The text of the option the row's answer letter names, as the card shows
// it; empty for an answer outside A to D.
QString CorrectOptionText(const db::RowsCopy& row);

// A printout's progress on the test window's progress bar: the question
// number of the row being printed. Put back as it was once the printout ends.
class Progress {
public:
    explicit Progress(frmMain& test);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    void Show(const db::RowsCopy& row);

private:
    frmMain& test_;
    int value_;
    int maximum_;
};

} // namespace loaded_questions_walk
