#pragma once
#include "db/database.h"

#include <QString>

namespace results {

// Which questions a count or list covers: the whole bank, or one chapter
// (matched ignoring case, as everywhere in the program).
struct QuestionScope {
    bool wholeBank;
    QString chapter;
};

// "All" (in any capitals) means the whole bank.
QuestionScope ScopeOf(const QString& chosen);

// The questions of the scope whose upper-cased column equals value,
// counted by the database. Column is one of our own column names.
int CountQuestions(db::Database& database, const QuestionScope& scope, const QString& column, const QString& value);
// Every question of the bank.
int CountAllQuestions(db::Database& database);
// The questions of the scope whose upper-cased column equals value.
db::RecordSet SelectQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                              const QString& value);

} // namespace results
