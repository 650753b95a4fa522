#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "testwindow/stored_counts.h"

#include <QString>

namespace selection {

// What the saved session `bookmark` counted, read with its copies in their
// order (by rowid): the keys of the questions its answered copies name. A
// copy's key counts only when the question it names holds the copy's text,
// answer and options; any other copy (saved without a key by an earlier
// version, with a key of no question or of another, or of a question edited
// since) names the question of its text, options and answer (by its numbers
// when several read the same), else the one question of its chapter and
// number; a copy that names none counts by its position. The refused read
// when the rows cannot be read.
db::Read<StoredCounts> SavedSessionCounts(db::Database& database, const QString& bookmark);

} // namespace selection
