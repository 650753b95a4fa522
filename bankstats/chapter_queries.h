#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QString>

// The look-ups by chapter name the hub makes. Names are matched ignoring
// case, with the same Unicode-aware upper-casing on both sides, and reach SQL
// only as bound values.
namespace chapters {

// A condition on the rows of Questions, with its values in order.
struct Condition {
    QString sql;
    db::Values values;
};

// The questions that belong to the Chapters row named `chapter`: those whose
// chapter is its name in any capitals; but when a row has exactly this name
// and another row the name in other capitals (a twin left by an older
// program), only those named exactly like it, so that each twin keeps its
// own. A name no row has exactly (typed in other capitals) keeps every
// question of the name. Everything the hub does to or counts of a chapter
// goes by it.
Condition QuestionsOfRow(const QString& chapter);

// Every question of the chapter row, all columns, in table order.
db::RecordSet SelectQuestions(db::Database& database, const QString& chapter);
// The chapter's rows of table Chapters; the first is the one used.
db::RecordSet FindRow(db::Database& database, const QString& chapter);

} // namespace chapters
