#pragma once
#include "bankstats/chapter_queries.h"
#include "db/database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace results {

// Which questions a count or list covers: the whole bank, or the questions of
// one chapter row (chapters::QuestionsOfRow).
struct QuestionScope {
    bool wholeBank;
    QString chapter;
    qint64 rowid = 0; // when not 0, the chapter is this row's (chapters::QuestionsOfRow(rowid))
};

// "All" (in any capitals) means the whole bank.
QuestionScope ScopeOf(const QString& chosen);
QuestionScope ScopeOf(const chapters::ChapterRow& chapter);

// For each value, the questions of the scope whose upper-cased column equals
// it, counted by the database in one pass over the table. Column is one of
// our own column names.
std::vector<int> CountQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                                const QStringList& values);
// Every question of the bank.
int CountAllQuestions(db::Database& database);
// The questions of the scope whose upper-cased column equals value.
db::RecordSet SelectQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                              const QString& value);

} // namespace results
