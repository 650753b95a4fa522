#pragma once
#include "db/question_keys.h"

#include <QString>

struct sqlite3;

namespace db::detail {

// The number in the bank's user_version; SQLITE_OK or the failure's code.
int LayoutVersion(sqlite3* handle, int& version);

// Adds to a bank what this program needs and an older layout lacks, in one
// transaction, as it is opened: judged by what the file lacks, whatever its
// user_version says (another tool may have set any number), so an older bank
// gains it rather than being refused. A number below kSchemaVersion is raised
// to it; a later version's number is left as it is. At every opening the kept
// largest key is raised above every key the bank names, of the keepers `keys`
// says (db/question_keys.h). A bank that lacks nothing costs one read of its
// header, of the schema SQLite has loaded, of the kept key and the largest
// question key and, with every keeper, one pass over the index of the keys
// of the kept marks and of the saved copies and one over the words of the
// saved sessions' records. SQLITE_OK,
// or the code of the failure with SQLite's words in `why` (SQLITE_BUSY when
// another program holds the file meanwhile, SQLITE_FULL when its disk is full).
// With `leftOpenForNaming`, a bank that gains the record of what its saved
// sessions counted is left in the upgrade's transaction (true there): the
// caller names the sessions (db/earlier_sessions.h) and commits or rolls back.
// Without it, the caller has refused such a bank before (LacksSessionRecord).
int UpgradeLayout(sqlite3* handle, KeysRead keys, QString& why, bool* leftOpenForNaming = nullptr);

// Whether the bank lacks the record of what its saved sessions counted: an
// earlier version's, whose sessions the opening that makes it names.
bool LacksSessionRecord(sqlite3* handle);

// Whether the upgrade makes that table (of db/schema.h), or with a column
// that column of it, where a bank lacks it: the opening's checks, which run
// before it, do not miss it.
bool MadeByUpgrade(const QString& table, const QString& column = QString());

} // namespace db::detail
