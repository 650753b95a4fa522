#pragma once
#include "db/record_set.h"

#include <QString>

namespace db {
class Database;
}

// The chapter reviews of table Recall: a title (column Chapter) and a text
// (column Time) per row. The first row also carries the hub's window mode in
// Count, so it is never deleted. Every value reaches SQL bound.
namespace recall_reviews {

// Every review, in table order.
db::Selected SelectAll(db::Database& connection);
// The review with that ID (no row when there is none).
db::Selected SelectById(db::Database& connection, const QString& id);
// The ID of the table's first row; empty when the table has none.
db::Read<QString> FirstRowId(db::Database& connection);
// Inserts a review and answers the new row (no row when it failed or could
// not be read back; the connection keeps the failure).
db::RecordSet Insert(db::Database& connection, const QString& title, const QString& text);
// Writes title and text to the current row of `review`.
bool Change(db::Database& connection, db::RecordSet& review, const QString& title, const QString& text);
// Deletes the current row of `review`, or for the first row of the table
// empties its title and text instead. False when that row cannot be read.
bool Delete(db::Database& connection, db::RecordSet& review);

} // namespace recall_reviews
