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
// another tool) names the one question that holds its text, answer and
// options, else none, and one that names none counts by its own row. The
// refused read when the bank's questions cannot be read.
db::Read<StoredCounts> SavedSessionCounts(db::Database& database, db::RowsView copies);

} // namespace selection
