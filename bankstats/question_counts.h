#pragma once
#include "bankstats/statistics_text.h"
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
};

// "All" (in any capitals) means the whole bank.
QuestionScope ScopeOf(const QString& chosen);

// For each value, the questions of the scope whose upper-cased column equals
// it, counted by the database in one pass over the table. Column is one of
// our own column names.
std::vector<int> CountQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                                const QStringList& values);
// The statistics' counts of the scope and the texts of its wrongly answered
// questions (X = 'X', in table order), from one pass over the table.
// `chapter` counts the scope's questions, the bank's for the whole bank.
struct QuestionTally {
    BankCounts counts;
    QStringList wrongQuestions;
};
QuestionTally TallyQuestions(db::Database& database, const QuestionScope& scope);
// Every question of the bank.
int CountAllQuestions(db::Database& database);
// The questions of the scope whose upper-cased column equals value.
db::RecordSet SelectQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                              const QString& value);

} // namespace results
