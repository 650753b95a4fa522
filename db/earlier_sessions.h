#pragma once
// The opening that gives a bank its record of what each saved session
// counted (db/session_count_columns.h) names, in the same transaction, what
// the sessions an earlier version saved had counted. Naming a copy needs the
// chapters' rules, which live above this layer: the saved sessions' feature
// hands its naming in here as it registers.
namespace db {

class Database;

// Writes the record of every saved session that has none, on `database`,
// inside the opening's open transaction; false when a read or a write
// failed (the opening then fails, with nothing written).
using EarlierSessionNaming = bool (*)(Database& database);

// The naming every later opening that makes the record runs. Without one,
// the record is not made: the sessions are then named at their load.
void SetEarlierSessionNaming(EarlierSessionNaming naming);

namespace detail {
EarlierSessionNaming RegisteredNaming();
}

} // namespace db
