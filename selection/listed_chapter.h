#pragma once
// Lists of chapters in the test window are read when they are shown; the
// table of contents beside it may since have deleted a listed chapter,
// renamed it, or given its rowid to a new chapter.
#include "db/database.h"

#include <QString>
#include <QVariant>

namespace listed_chapter {

struct Verdict {
    // What to tell the user; empty when the row still has the name.
    QString told;
    // False when the rows could not be read: nothing is known to have
    // changed, and the lists need not be read again (it would be told twice).
    bool read = true;
};

// What to tell the user when the Chapters row a list row stands for (its
// rowid tag) no longer has the name the list shows (saying so when another
// row has that name now), or cannot be read; nothing when it still has it,
// and for a row without a rowid.
Verdict Gone(db::Database& database, const QString& name, const QVariant& rowTag);

} // namespace listed_chapter
