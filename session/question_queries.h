#pragma once
#include "chapters/chapter_queries.h"
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"

#include <QString>

// The questions of a test: the whole bank, or one chapter matched without
// regard to the case of its name.
namespace question_queries {

// Whether a chosen chapter stands for the whole bank ("All").
bool IsWholeBank(const QString& chapter);

// Every question, in table order.
db::Selected SelectWholeBank(db::Database& database);
// The chapter's questions, in table order; the name goes in as a bound value.
db::Selected SelectChapter(db::Database& database, const QString& chapter);

// A new test's questions and the number of questions in the bank. The whole
// bank is read once, as the test; for a chapter's test the bank is counted,
// not read.
struct NewTestRows {
    db::RecordSet questions;
    int bankCount = 0;
    // SQLite's code when the count failed, else 0. Counting visits every
    // page of the table, as reading its rows does, so it meets a damaged one.
    int countFailure = 0;
};
db::Read<NewTestRows> ReadNewTest(db::Database& database, const chapters::ChapterRow& chosen);
// The bank counted, no question read: for a window whose set another road
// then loads.
NewTestRows CountTheBank(db::Database& database);

// Whether the set holds a saved session's copies (rows of Clone, which carry
// a Bookmark) rather than rows of Questions.
bool HoldsSessionCopies(db::RowsView set);
// The key the current row names: its own (ID in Questions), or the one a
// copy keeps in its column Clone, empty for a copy saved without it. A copy's
// key is its question's only where the test's session took it as the set was
// loaded: ask TestSession::KeyOf.
QString QuestionKey(db::RowsView set);
// The position of that key's column in the set's rows (0 when it has none).
int KeyPosition(db::RowsView set);
// The 1-based position of the row whose key is `key`; 0 when no row has it
// (an empty key is not looked for). A question is found again so, never by
// a number or a position: merged and copied chapters repeat numbers.
int PositionOfKey(db::RowsView set, const QString& key);

} // namespace question_queries
