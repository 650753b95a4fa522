#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"
#include "testwindow/stored_counts.h"

#include <QString>
#include <optional>

namespace selection {

// What the saved session `bookmark` counted, read with its copies in their
// order (by rowid): the keys of the questions its answered copies name, and
// for copies saved without a key (by an earlier version) the question each
// names in the bank, found by its text, options and answer (by its numbers
// when several questions read the same); a copy that names none, or names
// several alike, counts by its position. The refused read when the rows
// cannot be read.
db::Read<StoredCounts> SavedSessionCounts(db::Database& database, const QString& bookmark);

// The same read from the copies already loaded (`copies`, a saved session's
// rows), when every copy carries its key: the walk costs two cells a copy.
// None when a copy lacks its key: SavedSessionCounts then finds its question.
std::optional<StoredCounts> CountsOfKeyedCopies(db::RowsView copies);

} // namespace selection
