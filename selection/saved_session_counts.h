#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"
#include "testwindow/stored_counts.h"

#include <QString>

namespace selection {

// What a saved session counted, from its copies just read (`copies`, in
// their order): the keys its answered copies name, and the key each copy
// names, settled once by the copy's row. A key names its question for life,
// whatever was edited since, also once it is deleted: the copy then counts by
// that key, and names no question of the bank. A copy without a key as the
// save writes it (none: saved by an earlier version; other text: written by
// another tool) names, among the questions that hold its text, answer and
// options, the one of its chapter (the chapter the copy names, compared by
// the rule of chapters::QuestionsOfRow) at its number, else the only one of
// its chapter. Where its chapter holds none, it names its chapter's question
// at its number of which only one of those texts differs (mended since),
// else the only question that holds them (moved to another chapter). One
// that names none counts by its own row and with each question it could be
// (CopyKeys::CouldBe). The copies are matched by a hash of their texts, the
// texts compared only where it matches. The refused read when the bank's
// questions or chapters cannot be read.
db::Read<StoredCounts> SavedSessionCounts(db::Database& database, db::RowsView copies);

} // namespace selection
