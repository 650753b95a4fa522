#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QString>

// The two look-ups by chapter name the hub makes. Names are matched
// ignoring case, with the same Unicode-aware upper-casing on both sides, and
// reach SQL only as bound values.
namespace chapters {

// Every question of the chapter, all columns, in table order.
db::RecordSet SelectQuestions(db::Database& database, const QString& chapter);
// The chapter's rows of table Chapters; the first is the one used.
db::RecordSet FindRow(db::Database& database, const QString& chapter);

} // namespace chapters
