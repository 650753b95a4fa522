#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QStringList>

class frmMain;

// The panel over the question card that draws a random test from several
// chapters: chapters move between "Available Chapters" and "Chapters To
// Include In Random Test" by double-click; "Create Test" loads the count typed.
namespace selection {

// `count` questions drawn at random from the named chapters (names trimmed,
// matched without regard to case); no name asks for the chapter "".
db::RecordSet SelectRandomFromChapters(db::Database& database, const QStringList& chapters, int count);

// The menu item "Create Random Test - Multiple Chapters" and the panel's handlers.
void AddMultiChapterPanel(frmMain& test);

} // namespace selection
