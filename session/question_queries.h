#pragma once
#include "chapters/chapter_queries.h"
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"
#include "testwindow/copy_keys.h"

#include <QString>
#include <optional>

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
// The position of the set's key column in its rows (0 when it has none): a
// question's ID, or the key a copy keeps in its column Clone.
int KeyPosition(db::RowsView set);

// What names a row of a set: the key of the question it stands for (empty
// for a copy that names none) and, for a saved session's copy, the row's own
// identity (its rowid in Clone), by which a copy that names none is known.
struct RowName {
    QString key;
    std::optional<qint64> row;
};

// How the rows of one set name their questions, the one rule: a question row
// by its ID; a saved session's copy by its own key when it is written as the
// save writes it, else by the key `copies` settled for its row as the
// session was loaded, else none. Never by a position: a Delete or a re-read
// moves rows, not names. The columns are found once, for a walk.
class RowNames {
public:
    RowNames(db::RowsView set, const CopyKeys& copies);
    // The name of `row`'s current row, a row of that set.
    RowName Of(db::RowsView row) const;
    // Whether that row names the question `key` (not empty): Of(row).key ==
    // key, asked at every row of a walk.
    bool Names(db::RowsView row, const QString& key) const;
    // The same on a walk over a copy of the set: the key column read as
    // stored, against the key's UTF-8 bytes, without making its text.
    bool Names(const db::RowsCopy& row, const QString& key, QByteArrayView keyUtf8) const;
    // The text its key column holds as stored (a copy's Clone, whatever it is).
    QString OwnText(db::RowsView row) const;

private:
    const CopyKeys* copies_;
    int column_ = 0;
    bool holdsCopies_ = false;
};

// The 1-based position of the first row of `set` whose question key is
// `key`, each row named by RowNames; 0 when no row has it (an empty key is
// not looked for). A question is found again so, never by a number or a
// position: merged and copied chapters repeat numbers.
int PositionOfKey(db::RowsView set, const QString& key, const CopyKeys& copies);

// The 1-based position of the row of `set` whose own identity (its rowid) is
// `row`; 0 when none is. A saved session's copy is found again so after a
// write to it: two copies of one question are two rows.
int PositionOfRow(db::RowsView set, qint64 row);

} // namespace question_queries
