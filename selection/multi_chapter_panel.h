#pragma once
#include "chapters/chapter_queries.h"
#include "db/database.h"
#include "db/record_set.h"

#include <vector>

class frmMain;

// The panel over the question card that draws a random test from several
// chapters: chapters move between "Available Chapters" and "Chapters To
// Include In Random Test" by double-click; "Create Test" loads the count typed.
namespace selection {

// `count` questions drawn at random from the questions of the chapters; none
// chosen draws nothing.
db::Selected SelectRandomFromChapters(db::Database& database, const std::vector<chapters::ChapterRow>& chosen,
                                      int count);

// The menu item "Create Random Test - Multiple Chapters" and the panel's handlers.
void AddMultiChapterPanel(frmMain& test);

} // namespace selection
