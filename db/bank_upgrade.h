#pragma once
struct sqlite3;

namespace db::detail {

// Brings a bank written at an earlier layout (its user_version below
// kSchemaVersion) up to the current one, in one transaction, as it is opened:
// an older bank gains what this program needs rather than being refused. A
// current bank costs one read of its header. SQLITE_OK, or the code of the
// failure (SQLITE_BUSY when another program holds the file meanwhile).
int UpgradeLayout(sqlite3* handle);

} // namespace db::detail
