#pragma once
#include "bankstats/statistics_text.h"
#include "chapters/chapter_queries.h"
#include "db/database.h"

#include <QString>
#include <QStringList>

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

// The statistics' counts and the texts of the wrongly answered questions
// (X = 'X', in table order). A failed read leaves its SQLite code and
// message: the counts then say nothing about the bank.
struct QuestionTally {
    BankCounts counts;
    QStringList wrongQuestions;
    int failureCode = 0;
    QString failureMessage;

    bool Failed() const { return failureCode != 0; }
};
// Of the whole bank (its chapter count is the bank's), from one pass over the
// table. Every cell counts as its text, as record sets read it, whatever
// type it is stored as and whatever encoding the file keeps texts in.
QuestionTally TallyTheBank(db::Database& database);
// Of the scope's questions, counted as TallyTheBank counts the bank's, with
// the whole bank's count beside a chapter's.
QuestionTally TallyOf(db::Database& database, const QuestionScope& scope);
// Every question of the bank.
db::Read<int> CountAllQuestions(db::Database& database);
// The questions of the scope whose upper-cased column equals value.
db::Selected SelectQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                             const QString& value);

} // namespace results
