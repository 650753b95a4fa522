#pragma once
#include "db/bank_claim.h"
#include "db/connection.h"
#include "db/open_failure.h"

#include <QString>

#include <optional>

struct sqlite3;

namespace db::detail {

// How long the opening waits for another program's lock before it calls the
// file locked: long enough for someone else's commit, short enough that the
// user is asked rather than left looking at a frozen window.
inline constexpr int kOpeningLockWaitMs = 1000;

// Opens the existing file at path for reading and writing and checks that it
// is a writable database with every table and column the program uses (the
// table descriptions of db/schema.h), and with `check` kEveryPage that no
// page is damaged. A bank written by a later version of the program is
// refused (kLaterVersion, nothing written) unless `laterVersionAccepted`. An
// older one gains what it lacks (db/bank_upgrade.h). On failure returns
// nullptr, with the error and why in the user's terms. The handle keeps the
// busy timeout given for the statements that follow.
//
// The file SQLite opens is checked on its own descriptor before a byte is
// read or written: with `claimed`, any other file found at the path by then
// is closed again (kNotClaimed); without, no file may be opened for writing
// (kNotClaimed when a writable one was found, which the caller claims and
// tries again), a read-only one only to be told so.
//
// With `leftOpenForNaming`, a bank whose upgrade gains the record of what its
// saved sessions counted is handed back inside that upgrade's transaction
// (true there), for the caller to name them and end it (db/bank_upgrade.h);
// without, such a bank is refused (kEarlierSessionsUnnamed), nothing written.
sqlite3* OpenAndCheck(const QString& path, const std::optional<FileIdentity>& claimed, OpeningCheck check,
                      bool laterVersionAccepted, int busyTimeoutMs, ErrorState& error, OpenFailure& failure,
                      bool* leftOpenForNaming = nullptr);

// Opens `path` with SQLite as sqlite3_open_v2 does, but only when the file
// opened is `expected` (checked on SQLite's own descriptor): otherwise
// SQLITE_CANTOPEN, with `otherFile` set, and nothing read or written.
int OpenOnly(const QString& path, const std::optional<FileIdentity>& expected, int flags, sqlite3** handle,
             bool& otherFile);

} // namespace db::detail
