#pragma once
#include "db/database.h"

#include <QString>

#include <optional>

// Keys of new question rows. A saved session's copy names the question it
// was copied from by its key, and SQLite gives a row added without a key the
// largest key deleted last: a copy of a deleted question would then reach a
// stranger. So a new question takes a key above every key a question has
// and every key a saved copy names, and the copies of a deleted question
// find none.
namespace db {

// The largest key taken: of the question rows and of the questions the
// saved copies name; none when it cannot be read.
std::optional<qint64> LargestQuestionKey(Database& database);

// Inserts one question row as InsertRecord does, under the next free key.
bool InsertQuestion(Database& database, ColumnValues columns);

} // namespace db
