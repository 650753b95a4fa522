#pragma once
#include <QByteArray>

namespace db::detail {

// The text to prepare so that a select also returns each row's rowid as its
// first column: "_rowid_, " is put straight after the SELECT (or SELECT ALL).
// Returns an empty array when the statement's shape rules a per-row rowid out
// at sight: not a plain SELECT, or DISTINCT, GROUP BY, HAVING, or a compound
// (UNION, INTERSECT, EXCEPT) at the top level. Joins, views and sub-selects
// in FROM are caught afterwards, when SQLite prepares the text or reports
// the columns' origins.
QByteArray SelectWithRowid(const QByteArray& sql);

} // namespace db::detail
