#include "bankstats/question_counts.h"

#include "bankstats/chapter_queries.h"

namespace results {

namespace {

// The chapter row's questions, its values added to `values`.
QString InScope(const QuestionScope& scope, db::Values& values)
{
    const chapters::Condition questions =
        scope.rowid != 0 ? chapters::QuestionsOfRow(scope.rowid) : chapters::QuestionsOfRow(scope.chapter);
    values.insert(values.end(), questions.values.begin(), questions.values.end());
    return questions.sql;
}

// The condition on one column, and on the chapter unless the scope is the bank.
QString Where(const QuestionScope& scope, const QString& column, db::Values& values, const QString& value)
{
    QString where = QStringLiteral(" WHERE UPPER(") + column + QStringLiteral(") = UPPER(?)");
    values.push_back(value);
    if (!scope.wholeBank)
        where += QStringLiteral(" AND ") + InScope(scope, values);
    return where;
}

int FirstNumber(const db::RecordSet& set)
{
    return set.AtEOF() ? 0 : set.IdxField(1).StringValue().toInt();
}

} // namespace

QuestionScope ScopeOf(const QString& chosen)
{
    return {QString::compare(chosen, QStringLiteral("All"), Qt::CaseInsensitive) == 0, chosen};
}

QuestionScope ScopeOf(const chapters::ChapterRow& chapter)
{
    return {chapter.IsWholeBank(), chapter.Name(), chapter.RowId()};
}

std::vector<int> CountQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                                const QStringList& values)
{
    // Every row is read once, however many values are counted: a scan of a
    // large bank costs far more than the comparisons.
    QStringList sums;
    db::Values bound;
    for (const QString& value : values) {
        sums.append(QStringLiteral("SUM(UPPER(") + column + QStringLiteral(") = UPPER(?))"));
        bound.push_back(value);
    }
    QString sql = QStringLiteral("SELECT ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM Questions");
    if (!scope.wholeBank)
        sql += QStringLiteral(" WHERE ") + InScope(scope, bound);
    const db::RecordSet counted = database.SQLSelect(sql, bound);
    std::vector<int> counts;
    for (int i = 1; i <= int(values.size()); ++i)
        counts.push_back(counted.IdxField(i).StringValue().toInt()); // SUM of no rows is NULL: 0
    return counts;
}

int CountAllQuestions(db::Database& database)
{
    return FirstNumber(database.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions")));
}

db::RecordSet SelectQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                              const QString& value)
{
    db::Values values;
    const QString where = Where(scope, column, values, value);
    return database.SQLSelect(QStringLiteral("SELECT * FROM Questions") + where, values);
}

} // namespace results
