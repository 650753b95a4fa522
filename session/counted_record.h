#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QSet>
#include <QString>

#include <optional>

// A saved session's record of the questions its test had counted, by key
// (table CloneCounted): what the session's load counts, whatever has become
// of its copies since. Written only by the save ("CL"), by the deletion of
// the whole session and by the opening that names an earlier version's
// sessions; the one place that writes and reads them (the opening reads
// their words by the same rule, db/saved_keys.h).
namespace counted_record {

// The keys session `bookmark` counted; nothing when it has no record (an
// earlier version saved it, and it came after the opening that named the
// sessions then in the bank). A word of the record that is no key as this
// program writes keys (db::IsSavedKey) is left out, and logged (zeltmark.db).
db::Read<std::optional<QSet<QString>>> Of(db::Database& database, const QString& bookmark);

// Session `bookmark` counted `keys`: its record, in place of any it had.
// Part of the caller's transaction.
bool Write(db::Database& database, const QString& bookmark, const QSet<QString>& keys);

// Session `bookmark` deleted, or every session: their records go with them.
// Part of the caller's transaction.
bool Delete(db::Database& database, const QString& bookmark);
bool DeleteEvery(db::Database& database);

} // namespace counted_record
