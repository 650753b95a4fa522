#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"

#include <QString>

// The questions of a test: the whole bank, or one chapter matched without
// regard to the case of its name.
namespace test_queries {

// Whether a chosen chapter stands for the whole bank ("All").
bool IsWholeBank(const QString& chapter);

// Every question, in table order.
db::RecordSet SelectWholeBank(db::Database& database);
// The chapter's questions, in table order; the name goes in as a bound value.
db::RecordSet SelectChapter(db::Database& database, const QString& chapter);

// Whether the set holds a saved session's copies (rows of Clone, which carry
// a Bookmark) rather than rows of Questions.
bool HoldsSessionCopies(db::RowsView set);
// The key (ID in Questions) of the question the current row is or was copied
// from: a copy keeps it in its column Clone; empty for a copy saved without it.
QString QuestionKey(db::RowsView set);

} // namespace test_queries
