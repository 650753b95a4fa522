#pragma once
#include "db/database.h"
#include "db/earlier_sessions.h"

namespace selection {

// The opening that makes the record of what each saved session counted
// names what the sessions an earlier version saved had counted
// (db/earlier_sessions.h): each copy saved without a key is named once, by
// the rule of copy_naming, and keeps that key in its column Clone; each
// session's record holds the keys its answered copies name. A copy that
// names none keeps no key, and its answer lives on in the session's counts
// alone. Inside the opening's transaction; kFailed when a read or a write
// failed, kStopped when `progress` stopped it.
db::NamingOutcome NameEarlierSessions(db::Database& database, db::NamingProgress& progress);

} // namespace selection
