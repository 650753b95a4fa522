#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "testwindow/stored_counts.h"

#include <QString>

namespace selection {

// What the saved session `bookmark` counted, read with its copies in their
// order (by rowid): the keys of the questions its answered copies name. A key
// names its question for life, whatever was edited since; a copy whose key
// names no question (deleted) names none. A copy without a key (saved by an
// earlier version) names the one question that holds its text, answer and
// options, else none. A copy that names none counts by its position. The
// refused read when the rows cannot be read.
db::Read<StoredCounts> SavedSessionCounts(db::Database& database, const QString& bookmark);

} // namespace selection
