#include "chapters/chapter_queries.h"

namespace chapters {

namespace {

// Whether a row of exactly `name` has a twin in other capitals; the test does
// not depend on the question, so it is worked out once a statement.
const char* const kNameHasTwin = "EXISTS (SELECT 1 FROM Chapters AS own JOIN Chapters AS twin ON UPPER(twin.Chapter) = "
                                 "UPPER(own.Chapter) AND twin.Chapter <> own.Chapter WHERE own.Chapter = ?)";

} // namespace

// Both forms compare the exact name first: a chapter's own rows, most of a
// scan, then skip the upper-casing. An exact match always matches in any
// capitals, so the rows are those of the upper-cased comparison with the
// twin rule.
Condition QuestionsOfRow(const QString& chapter)
{
    return {QStringLiteral("(Chapter = ? OR (UPPER(Chapter) = UPPER(?) AND NOT ") + QLatin1String(kNameHasTwin) +
                QStringLiteral("))"),
            {chapter, chapter, chapter}};
}

Condition QuestionsOfRow(qint64 rowid)
{
    // The row's name is read by scalar subqueries, each run once a statement.
    const QString name = QStringLiteral("(SELECT Chapter FROM Chapters WHERE _rowid_ = ?)");
    return {QStringLiteral("(Chapter = ") + name + QStringLiteral(" OR (UPPER(Chapter) = UPPER(") + name +
                QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM Chapters AS own JOIN Chapters AS twin ON "
                               "UPPER(twin.Chapter) = UPPER(own.Chapter) AND twin.Chapter <> own.Chapter WHERE "
                               "own._rowid_ = ?)))"),
            {rowid, rowid, rowid}};
}

QString ChapterRow::Name() const
{
    return wholeBank_ ? QStringLiteral("All") : name_;
}

bool ChapterRow::operator==(const ChapterRow& other) const
{
    if (wholeBank_ || other.wholeBank_)
        return wholeBank_ == other.wholeBank_;
    if (IsListed() || other.IsListed())
        return rowid_ == other.rowid_;
    return name_.toUpper() == other.name_.toUpper(); // as SQL's UPPER compares them
}

ChapterRow RowNamed(db::Database& database, const QString& name)
{
    if (name.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0)
        return ChapterRow::WholeBank();
    // Exactly the name first: a twin in other capitals is another row.
    const db::RecordSet found = database.SQLSelect(
        QStringLiteral("SELECT _rowid_ AS RowKey, Chapter FROM Chapters WHERE UPPER(Chapter) = UPPER(?) "
                       "ORDER BY Chapter <> ?, _rowid_ LIMIT 1"),
        {name, name});
    if (found.AtEOF())
        return ChapterRow::Unlisted(name);
    return ChapterRow::Listed(found.Field(QStringLiteral("RowKey")).StringValue().toLongLong(),
                              found.Field(QStringLiteral("Chapter")).StringValue());
}

std::optional<ChapterRow> RowSpelled(db::Database& database, const QString& name)
{
    if (name.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0)
        return ChapterRow::WholeBank();
    const db::RecordSet found = database.SQLSelect(
        QStringLiteral("SELECT _rowid_ AS RowKey, Chapter FROM Chapters WHERE Chapter = ? ORDER BY _rowid_ LIMIT 1"),
        {name});
    if (!found.AtEOF())
        return ChapterRow::Listed(found.Field(QStringLiteral("RowKey")).StringValue().toLongLong(),
                                  found.Field(QStringLiteral("Chapter")).StringValue());
    if (name.isEmpty() ||
        !database.SQLSelect(QStringLiteral("SELECT 1 FROM Questions WHERE Chapter = ? LIMIT 1"), {name}).AtEOF())
        return ChapterRow::Unlisted(name);
    return std::nullopt;
}

ChapterRow Refreshed(db::Database& database, const ChapterRow& chapter)
{
    if (!chapter.IsListed())
        return chapter;
    const db::RecordSet row = FindRow(database, chapter);
    if (row.AtEOF())
        return chapter;
    return ChapterRow::Listed(chapter.RowId(), row.Field(QStringLiteral("Chapter")).StringValue());
}

Condition QuestionsOf(const ChapterRow& chapter)
{
    if (chapter.IsWholeBank())
        return {QStringLiteral("1"), {}};
    return chapter.IsListed() ? QuestionsOfRow(chapter.RowId()) : QuestionsOfRow(chapter.Name());
}

db::RecordSet SelectQuestions(db::Database& database, const QString& chapter)
{
    const Condition questions = QuestionsOfRow(chapter);
    return database.SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ") + questions.sql, questions.values);
}

db::RecordSet SelectQuestions(db::Database& database, const ChapterRow& chapter)
{
    const Condition questions = QuestionsOf(chapter);
    return database.SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ") + questions.sql, questions.values);
}

QStringList SpellingsOf(db::Database& database, const QString& name)
{
    QStringList spellings;
    for (db::RecordSet rows = FindRow(database, name); !rows.AtEOF(); rows.MoveNext())
        spellings.append(rows.Field(QStringLiteral("Chapter")).StringValue());
    return spellings;
}

db::RecordSet FindRow(db::Database& database, const QString& chapter)
{
    return database.SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {chapter});
}

db::RecordSet FindRow(db::Database& database, const ChapterRow& chapter)
{
    return database.SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE _rowid_ = ?"),
                              {chapter.IsListed() ? chapter.RowId() : qint64(0)});
}

} // namespace chapters
