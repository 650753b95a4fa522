#pragma once

// Another program holding the database locked costs one user operation one
// wait: once a statement has waited its busy timeout out in vain, every
// later statement of the operation, on any connection, fails at once on a
// lock (SQLITE_BUSY) instead of waiting again. A statement that meets no
// lock runs as ever; the lock going mid-way lets the rest through.
#include <QtGlobal>

namespace db {

// Whether a wait for a lock has run out since the operation began.
bool LockWaitedOut();
// A new user operation begins: it may wait once again, and the failures of
// the one before no longer explain its own (Database::RefusalCode). The
// windows call it each time control returns to the event loop.
void ForgetLockWaits();
// How many waits for another program's lock statements have begun since the
// program started: an operation's waits are counted by it, whatever the
// machine's speed makes each last.
quint64 LockWaitsBegun();
// Ends the wait running now and every later one, until ForgetLockWaits: the
// program is being ended from outside, and its end waits once, for itself.
// Async-signal-safe.
void CutLockWaits();

} // namespace db
