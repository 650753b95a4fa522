#include "bankstats/question_counts.h"

#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "db/question_columns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <optional>

namespace results {

namespace {

// The chapter row's questions, its values added to `values`.
QString InScope(const QuestionScope& scope, db::Values& values)
{
    const chapters::Statement questions = chapters::Statement().Of(
        scope.rowid != 0 ? chapters::QuestionsOfRow(scope.rowid) : chapters::QuestionsOfRow(scope.chapter));
    values.insert(values.end(), questions.Values().begin(), questions.Values().end());
    return questions.Sql();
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

// SQLite's generic error code (SQLITE_ERROR): a failure without a plainer reason.
constexpr int kGenericFailure = 1;

int FirstNumber(const db::RecordSet& set)
{
    return set.AtEOF() ? 0 : set.IdxField(1).StringValue().toInt();
}

// The text encoding SQLite names in PRAGMA encoding.
std::optional<QStringConverter::Encoding> TextEncoding(const QString& name)
{
    if (name == QLatin1String("UTF-8"))
        return QStringConverter::Utf8;
    if (name == QLatin1String("UTF-16le"))
        return QStringConverter::Utf16LE;
    if (name == QLatin1String("UTF-16be"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// A text's bytes as SQL gives them, read as record sets read the text: a
// UTF-16 text in whole code units and without a byte order mark at its start.
QString Decoded(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    if (encoding == QStringConverter::Utf8)
        return QString::fromUtf8(bytes);
    QStringDecoder decode(encoding, QStringDecoder::Flag::Stateless);
    return decode(bytes.first(bytes.size() & ~qsizetype(1)));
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

namespace {

// The tally of the questions that `where` picks (all when it is empty), from
// one pass over them; the bank's count is left to the caller.
QuestionTally TallyWhere(db::Database& database, const QString& where, const db::Values& values)
{
    QuestionTally t;
    // Texts come out of SQL as the file's bytes: a bank may be kept in UTF-16.
    const db::Selected encodingRead = database.SQLSelect(QStringLiteral("PRAGMA encoding"));
    db::RecordSet encoding;
    if (!encodingRead.Into(encoding) || encoding.AtEOF()) {
        t.failureCode = encodingRead.Failed() ? encodingRead.ErrorCode() : kGenericFailure;
        t.failureMessage = encodingRead.ErrorMessage();
        return t;
    }
    const std::optional<QStringConverter::Encoding> textEncoding = TextEncoding(encoding.IdxField(1).StringValue());
    if (!textEncoding) {
        t.failureCode = kGenericFailure;
        t.failureMessage = QStringLiteral("the database's text encoding is unknown");
        return t;
    }
    // A scan of a large bank costs far more than the comparisons, so the
    // counts and the list come from one, the list as a JSON array. Cells
    // count as the text record sets read (a mark stored as a BLOB of its
    // bytes counts, a number never reads as a mark). Nearly every row holds
    // Remember 'R' and an empty X: such a row counts only as unanswered, so
    // it is left out of the scan's aggregates (each of which costs a call a
    // row) and counted as the difference from the rows in scope, which
    // SQLite counts without reading them; only the other rows are converted
    // to text. The texts travel hex-encoded, so no byte of theirs can upset
    // the JSON, and are decoded as record sets decode them. Correct answers
    // are counted from the rows (answered, not wrong), never as a difference
    // that a bank older tools left could make negative.
    const QString inScope = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    db::Values bound = values;
    bound.insert(bound.end(), values.begin(), values.end());
    const db::Selected selected = database.SQLSelect(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM Questions") + inScope +
            QStringLiteral(
                "), COUNT(*), "
                "COUNT(*) FILTER (WHERE Remember = 'R' OR Remember <> 'X' AND CAST(Remember AS TEXT) IN ('R', 'r')), "
                "COUNT(*) FILTER (WHERE Remember <> 'R' AND (Remember = 'X' OR CAST(Remember AS TEXT) IN ('X', 'x'))), "
                "json_group_array(hex(CAST(Question AS TEXT))) "
                "FILTER (WHERE X <> '' AND (X = 'X' OR CAST(X AS TEXT) IN ('X', 'x'))), "
                "COUNT(*) FILTER (WHERE Remember <> 'R' AND (Remember = 'X' OR CAST(Remember AS TEXT) IN ('X', 'x')) "
                "AND NOT COALESCE(X <> '' AND (X = 'X' OR CAST(X AS TEXT) IN ('X', 'x')), 0)) "
                "FROM Questions WHERE ") +
            (where.isEmpty() ? QString() : QLatin1Char('(') + where + QStringLiteral(") AND ")) +
            QStringLiteral("NOT (Remember IS 'R' AND (X IS '' OR X IS NULL))"),
        bound);
    db::RecordSet tally;
    if (!selected.Into(tally)) {
        t.failureCode = selected.ErrorCode();
        t.failureMessage = selected.ErrorMessage();
        return t;
    }
    if (tally.AtEOF()) {
        t.failureCode = kGenericFailure;
        return t;
    }
    QJsonParseError parsed;
    const QJsonDocument list = QJsonDocument::fromJson(tally.IdxField(5).StringValue().toUtf8(), &parsed);
    if (parsed.error != QJsonParseError::NoError || !list.isArray()) {
        t.failureCode = kGenericFailure;
        t.failureMessage = QStringLiteral("the list of wrongly answered questions came back unreadable");
        return t;
    }
    for (const QJsonValue& text : list.array())
        t.wrongQuestions.append(Decoded(QByteArray::fromHex(text.toString().toLatin1()), *textEncoding));
    const int inScopeCount = FirstNumber(tally);
    const int scanned = tally.IdxField(2).StringValue().toInt();
    t.counts = {.bank = 0,
                .chapter = inScopeCount,
                .incorrect = int(t.wrongQuestions.size()),
                .unanswered = inScopeCount - scanned + tally.IdxField(3).StringValue().toInt(),
                .answered = tally.IdxField(4).StringValue().toInt(),
                .correct = tally.IdxField(6).StringValue().toInt()};
    return t;
}

} // namespace

QuestionTally TallyTheBank(db::Database& database)
{
    QuestionTally t = TallyWhere(database, QString(), {});
    t.counts.bank = t.counts.chapter;
    return t;
}

QuestionTally TallyOf(db::Database& database, const QuestionScope& scope)
{
    if (scope.wholeBank)
        return TallyTheBank(database);
    db::Values values;
    const QString where = InScope(scope, values);
    QuestionTally t = TallyWhere(database, where, values);
    if (t.Failed())
        return t;
    const db::Read<int> bank = CountAllQuestions(database);
    if (!bank.Into(t.counts.bank)) {
        const db::Selected& refused = bank.Refused();
        t.failureCode = refused.ErrorCode();
        t.failureMessage = refused.ErrorMessage();
    }
    return t;
}

db::Read<int> CountAllQuestions(db::Database& database)
{
    const db::Selected selected = database.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions"));
    db::RecordSet counted;
    if (!selected.Into(counted))
        return selected;
    return FirstNumber(counted);
}

db::Selected SelectQuestions(db::Database& database, const QuestionScope& scope, const QString& column,
                              const QString& value)
{
    db::Values values;
    const QString where = Where(scope, column, values, value);
    return database.SQLSelect(QStringLiteral("SELECT * FROM Questions") + where, values);
}

} // namespace results
