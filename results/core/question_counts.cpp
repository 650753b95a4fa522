/*
 * Counts and selects rows of the Questions table through parameterised SQL. Where builds a
 * case-insensitive match on one column, plus a chapter match unless the scope is the whole bank.
 * It pushes each bound value in the order of its placeholder. CountQuestions and SelectQuestions
 * share that condition, and FirstNumber turns a count query's result into an int.
 */
#include "results/core/question_counts.h"

namespace results {

namespace {

// The condition on one column, and on the chapter unless the scope is the bank.
QString Where(const QuestionScope& scope, const QString& column, db::Values& values, const QString& value)
{
    // The column name is written into the SQL text itself. Only the value and the chapter are
    // bound, in the order their placeholders appear.
    QString where = QStringLiteral(" WHERE UPPER(") + column + QStringLiteral(") = UPPER(?)");
    values.push_back(value);
    if (!scope.wholeBank) {
        where += QStringLiteral(" AND UPPER(Chapter) = UPPER(?)");
        values.push_back(scope.chapter);
    }
    return where;
}

int FirstNumber(const db::RecordSet& set)
{
    // A result with no row gives 0. Otherwise the field's text is parsed, and QString::toInt gives
    // 0 for text that is not a number.
    return set.AtEOF() ? 0 : set.IdxField(1).StringValue().toInt();
}

} // namespace

QuestionScope ScopeOf(const QString& chosen)
{
    // "all" and "ALL" both select the whole bank. The chosen text is kept as the chapter either
    // way.
    return {QString::compare(chosen, QStringLiteral("All"), Qt::CaseInsensitive) == 0, chosen};
}

int CountQuestions(db::Database& database, const QuestionScope& scope, const QString& column, const QString& value)
{
    db::Values values;
    const QString where = Where(scope, column, values, value);
    return FirstNumber(database.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions") + where, values));
}

int CountAllQuestions(db::Database& database)
{
    // Takes no condition and no bound values.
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
