#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"
#include "testwindow/stored_counts.h"

#include <QString>

namespace selection {

// What the saved session `bookmark` counted, read with its copies in their
// order (by rowid): the keys its answered copies name. A key names its
// question for life, whatever was edited since, also once it is deleted: the
// copy then counts by that key, and names no question of the bank. A copy
// without a key (saved by an earlier version) names the one question that
// holds its text, answer and options, else none; one whose key is other text
// than the save writes names none. A copy that names none counts by its
// position. The refused read when the rows cannot be read.
// `copies` are the session's rows as just read, in that order.
db::Read<StoredCounts> SavedSessionCounts(db::Database& database, const QString& bookmark, db::RowsView copies);

} // namespace selection
