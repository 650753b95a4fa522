#pragma once
#include "db/database.h"

#include <QString>

class frmMain;

// Saving the test's questions as a saved session: one new row of Clone per
// question, all under one new session number (Bookmark) with the counters of
// the moment, the session's start and the bank number of the question on the card.
namespace selection {

// One more than the largest Bookmark read as a whole number (a text that is
// not a number counts as 0); "1" for an empty table. Empty on a failed read.
QString NextBookmark(db::Database& database);

// "CL" on the test window.
void AddSessionSaving(frmMain& test);

} // namespace selection
