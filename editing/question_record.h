#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"

#include <QString>

class frmMain;
namespace card {
enum Road : unsigned;
struct CardColumn;
} // namespace card

// The question row as the test window's card reads and writes it: the
// card's values for an insert, the selections of a chapter or the whole
// bank, and finding a row again after they are read afresh.
namespace editing {

// The card's value (card::CardValue: trimmed, the answer letter upper-case)
// of every column of the card's table (session/card_columns.h) that takes
// the road.
db::ColumnValues CardValues(const frmMain& w, card::Road road);
// Sets the value of a column already in the list.
void SetValue(db::ColumnValues& values, const card::CardColumn& column, const QString& value);

// A new question's columns from the card (the road card::kNewQuestion): no
// teach text, picture, video or memories, so they read as empty.
db::ColumnValues NewQuestionColumns(const frmMain& w);

// The row key (ID) of the set's current row; "" without one, and for the
// rows of a saved session, which are copies.
QString RowKey(db::RowsView set);
// Whether the set holds rows of Questions (not a saved session's copies).
bool HoldsQuestionRows(db::RowsView set);
// The row of Questions that the card's copy of a saved session names: by the
// key the test's session gives the copy (StoredCounts::SavedSession).
// An empty set when it names none or its question is gone; the refused read
// when that cannot be read.
db::Read<db::RecordSet> SelectQuestionOfCopy(frmMain& w);

// Numbers for a new question of a chapter, from one pass over the bank: the
// chapter's stored count + 1, and one past every Call of the bank (at least
// the bank's count + 1), so neither repeats a number that a drill or a gap in
// the bank hides.
struct NewNumbers {
    int inChapter = 1;
    int inBank = 1;
    int bankCount = 0;
};
db::Read<NewNumbers> NumbersForNewQuestion(db::Database& database, const QString& chapter);
// The number of questions in the bank, counted without reading them.
db::Read<int> BankCount(db::Database& database);

} // namespace editing
