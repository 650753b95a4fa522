#pragma once
#include <QString>
#include <functional>

class frmMain;

namespace db {
class RecordSet;
}

// The study aids and the printouts read the test window's loaded questions
// row by row. A walk reads a copy of the test's rows, so the test window
// stays as it is: the same question on its card, with its question cursor,
// marks cursor, position label and progress bar on it.
namespace test_window_walk {

// From the question on the card to the last; `visit` reads each question from
// the row it is handed. Returns the number of questions walked.
int FromCard(frmMain& test, const std::function<void(const db::RecordSet& row)>& visit);
// The same from the first question. Other events are handled after every
// `rowsPerYield` rows (0: a default that keeps long walks quick).
int FromFirst(frmMain& test, const std::function<void(const db::RecordSet& row)>& visit, int rowsPerYield = 0);
// The 1-based position of the question on the card (one past the last when
// the test stands past its end).
int CardPosition(frmMain& test);

// A column of the row as the card would show it: its line breaks are CR.
QString CardText(const db::RecordSet& row, const QString& column);

} // namespace test_window_walk
