#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QString>

class frmMain;

// The test window's search over the whole bank.
namespace selection {

// The LIKE pattern that finds `text` anywhere in a column; "%" and "_" typed
// by the user are wildcards, as in the terminology library's search.
QString ContainsPattern(const QString& text);
// Every question whose text, one of its options or its notes contain `text`,
// without regard to case, in table order. A text too long for a LIKE pattern
// is found as it stands, its "%" and "_" among its letters.
db::Selected SelectContaining(db::Database& database, const QString& text);

// "Search" and its field on the test window.
void AddSearch(frmMain& test);

} // namespace selection
