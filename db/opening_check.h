#pragma once
#include "db/connection.h"
#include "db/open_failure.h"

#include <QString>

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
sqlite3* OpenAndCheck(const QString& path, OpeningCheck check, bool laterVersionAccepted, int busyTimeoutMs,
                      ErrorState& error, OpenFailure& failure);

} // namespace db::detail
