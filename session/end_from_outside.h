#pragma once

// A test still running when the program is ended from outside (a signal, the
// desktop's log-out, a lost display) is left as File > Exit leaves it: the
// session stored in the settings row with its answered marks. By then no window
// may be touched, so this goes through the database alone, with the session
// as it was noted after the last handler, while the windows were sound.
namespace end_from_outside {

// For the whole run: notes the session after every handler and watches for
// ends from outside (the program's start, once the application object exists).
void LeaveOnOutsideEnd();

// Notes the running test's session, or that no test runs.
void Note();
bool Noted();
void Forget();

// Stores the noted session on a connection of its own, in one transaction,
// with the questions it answered; when asked, the running test's marks are
// cleared. Another program's lock is waited for as the test window's store
// waits for it. False when no test was noted or the write failed.
bool StoreNoted(bool clearMarks);

// The end from outside: every connection closed (what was not committed is
// rolled back), then the noted session stored with its answered marks. What
// could not be stored (a full disk, a lock held on) goes to the log in one
// line: the test's chapter, its answers, where it was left, why, and the
// saved session ("CL") that holds some of them. An answer the end cut short
// as it waited is told in one line also when the session is then stored.
void Leave();

} // namespace end_from_outside
