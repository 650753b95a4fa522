#include "bankstats/question_counts.h"

#include "bankstats/chapter_queries.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace results {

namespace {

// The chapter row's questions, its values added to `values`.
QString InScope(const QuestionScope& scope, db::Values& values)
{
    const chapters::Condition questions = chapters::QuestionsOfRow(scope.chapter);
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

QuestionTally TallyQuestions(db::Database& database, const QuestionScope& scope)
{
    // A scan of a large bank costs far more than the comparisons, so every
    // count and the list come from one: the list as a JSON array of texts.
    db::Values bound;
    const QString own = scope.wholeBank ? QStringLiteral("1") : InScope(scope, bound);
    const db::RecordSet tally = database.SQLSelect(
        QStringLiteral("SELECT COUNT(*), SUM(own), SUM(own AND wrong), SUM(own AND memory = 'R'), "
                       "SUM(own AND memory = 'X'), json_group_array(Question) FILTER (WHERE own AND wrong) "
                       "FROM (SELECT ") +
            own + QStringLiteral(" AS own, UPPER(X) = 'X' AS wrong, UPPER(Remember) AS memory, Question "
                                 "FROM Questions)"),
        bound);
    QuestionTally t;
    const auto count = [&tally](int column) { return tally.IdxField(column).StringValue().toInt(); };
    t.counts = {.bank = count(1), .chapter = count(2), .incorrect = count(3), .unanswered = count(4),
                .answered = count(5)};
    const QJsonArray texts = QJsonDocument::fromJson(tally.IdxField(6).StringValue().toUtf8()).array();
    for (const QJsonValue& text : texts)
        t.wrongQuestions.append(text.toString());
    return t;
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
