#pragma once
#include "db/database.h"

#include <QString>

class frmMain;

// Saving the test's questions as a saved session: one new row of Clone per
// question, all under one new session number (Bookmark) with the counters of
// the moment, the session's start and the bank number of the question on the card.
namespace selection {

// The number of a new session: one more than the largest Bookmark read as a
// whole number (a text that is not a number counts as 0), "1" for an empty
// table. Past the largest whole number there is none: `usedUp`, never a
// number that wraps round to one already given.
struct NextNumber {
    QString bookmark; // empty on a failed read, and when used up
    bool usedUp = false;
};
NextNumber NextBookmark(db::Database& database);

// What the user is told when no session number is left.
QString NumbersUsedUpMessage();

// "CL" on the test window.
void AddSessionSaving(frmMain& test);

} // namespace selection
