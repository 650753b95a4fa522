#pragma once
#include "chapters/chapter_queries.h"
#include "db/database.h"
#include "db/question_columns.h"
#include "db/record_set.h"
#include "db/rows_view.h"
#include "testwindow/frm_main.h"
#include "testwindow/stored_counts.h"

#include <QString>

// Steps the loaders of the test window share: a stored session's place in a
// new set, the way back to the hub when a set is empty,
// and the question-memory queries, whose values always go in bound.
namespace set_loading {

// The chapter's questions (every question for the whole bank) become the
// test window's, started afresh at the question a session stored by its
// number: its number in the bank for the whole bank, in the chapter
// otherwise; the first when none has it (deleted since). They come with the
// session's counts: the session the window holds is filed first.
// `counted` is what the stored session counted (no questions for a session
// of the older form, which kept none). False, told, and the window as it was, when
// they cannot be read or that session cannot be filed.
bool StartAtStoredNumber(frmMain& w, const chapters::ChapterRow& chapter, const QString& number,
                         StoredCounts counted);
// Where the last session was left: the card's question by its key, and its
// number as an older version stored it alone (with no key beside it).
struct StoredPlace {
    QString number;
    QString key;
};
// The chapter's questions, already read, become the test window's as
// StartAtStoredNumber makes them, started at the question the key names
// whatever its number is now (renamed, merged, copied or renumbered since);
// by the number where the key names no question of the set (none stored, as
// by an earlier version; deleted since; another chapter's); the first when
// neither finds one.
bool StartAtStoredPlace(frmMain& w, const chapters::ChapterRow& chapter, db::RecordSet questions,
                        const StoredPlace& place, StoredCounts counted);

// The position of the first row whose `column` holds `value`; the first
// position when no row does. A stored number finds its question so only
// where no key names it (a session an earlier version stored).
int PositionWhere(db::RowsView set, questions::Column column, const QString& value);

// Whether a set, on its first row, would show no question on the card: the
// loaders' test for an empty set (so is a first row without a chapter).
// Tested before the set replaces the test's.
bool FindsNothing(db::RowsView set);

// Tells the user, then goes back to the hub as File > Exit does: the test,
// still on its own questions, stored as a session when it is one.
void BackToHub(frmMain& w, const QString& message);

// Questions of the chapter (or of the whole bank) whose column, upper-cased,
// equals `value`. The column's name is part of the statement: only the
// question table's list makes one.
db::Selected SelectMarkedIn(db::Database& database, questions::Column column, const QString& value,
                             const chapters::ChapterRow& chapter);

} // namespace set_loading
