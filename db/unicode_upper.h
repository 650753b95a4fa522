#pragma once

struct sqlite3;

namespace db::detail {

// Replaces SQLite's UPPER, which folds ASCII letters only, with one that
// upper-cases like QString::toUpper, so UPPER(Chapter) = UPPER(?) matches the
// chapter names the program upper-cases itself. Returns an SQLite result code.
int RegisterUnicodeUpper(sqlite3* handle);

} // namespace db::detail
