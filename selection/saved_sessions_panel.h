#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QString>

class frmMain;

// The panel over the question card that lists the saved sessions ("R"),
// loads one back into the test window, and deletes one or all of them.
namespace selection {

// The rows of one saved session, in the order they were saved.
db::Selected SelectSession(db::Database& database, const QString& bookmark);

// "R", the panel's handlers and the two timers nothing starts.
void AddSavedSessionsPanel(frmMain& test);

} // namespace selection
