#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"

#include <QHash>


namespace chapters {

namespace {

// The one comparison of chapter names in any capitals: the same Unicode-aware
// upper-casing on both sides, `upperName` being a name UPPER gave.
QString UpperCasedIs(const QString& column, const QString& upperName)
{
    return QStringLiteral("UPPER(%1) = %2").arg(column, upperName);
}

QString SameInAnyCapitals(const QString& column, const QString& name)
{
    return UpperCasedIs(column, QStringLiteral("UPPER(%1)").arg(name));
}

// Whether the Chapters row that `own` picks (a condition on the alias own) has
// a twin, a row of its name in other capitals. It does not depend on the
// question, so it is worked out once a statement.
QString HasTwin(const QString& own)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM Chapters AS own JOIN Chapters AS twin ON %1 AND "
                          "twin.Chapter <> own.Chapter WHERE %2)")
        .arg(SameInAnyCapitals(QStringLiteral("twin.Chapter"), QStringLiteral("own.Chapter")), own);
}

// The questions of the row that `own` picks, whose name is `name` and, upper-
// cased by UPPER, `upperName`. The exact name is compared first: a chapter's
// own rows, most of a scan, then skip the upper-casing. An exact match always
// matches in any capitals, so the rows are those of the upper-cased comparison
// with the twin rule. SQLite upper-cases a bound name once a statement but a
// subquery's at every row, so a row's name comes upper-cased from its
// subquery, which runs once.
QString QuestionsNamed(const QString& name, const QString& upperName, const QString& own)
{
    return QStringLiteral("(Chapter = %1 OR (%2 AND NOT %3))")
        .arg(name, UpperCasedIs(QStringLiteral("Chapter"), upperName), HasTwin(own));
}

// The Chapters rows a name means, with the name bound twice: those with it in
// any capitals, the one spelt exactly first (a twin is another row), then the
// oldest.
db::Selected RowsOfName(db::Database& database, const QString& columns, const QString& name, const QString& limit)
{
    return database.SQLSelect(QStringLiteral("SELECT %1 FROM Chapters WHERE %2 ORDER BY Chapter <> ?, _rowid_%3")
                                  .arg(columns, SameInAnyCapitals(QStringLiteral("Chapter"), QStringLiteral("?")), limit),
                              {name, name});
}

// The chapter of a row selected as "_rowid_ AS RowKey, Chapter".
ChapterRow ListedAt(const db::RecordSet& row)
{
    return ChapterRow::Listed(row.Field(QStringLiteral("RowKey")).StringValue().toLongLong(),
                              row.Field(QStringLiteral("Chapter")).StringValue());
}

} // namespace

Condition QuestionsOfRow(const QString& chapter)
{
    return {QuestionsNamed(QStringLiteral("?"), QStringLiteral("UPPER(?)"), QStringLiteral("own.Chapter = ?")),
            {chapter, chapter, chapter}};
}

Condition QuestionsOfRow(qint64 rowid)
{
    // The row's name is read by scalar subqueries, each run once a statement.
    return {QuestionsNamed(QStringLiteral("(SELECT Chapter FROM Chapters WHERE _rowid_ = ?)"),
                           QStringLiteral("(SELECT UPPER(Chapter) FROM Chapters WHERE _rowid_ = ?)"),
                           QStringLiteral("own._rowid_ = ?")),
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
    return NameInAnyCapitals(name_) == NameInAnyCapitals(other.name_);
}

QString NameInAnyCapitals(const QString& name)
{
    return name.toUpper(); // as the bank's UPPER upper-cases
}

db::Read<ChapterRow> RowNamed(db::Database& database, const QString& name)
{
    if (name.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0)
        return ChapterRow::WholeBank();
    const db::Selected selected =
        RowsOfName(database, QStringLiteral("_rowid_ AS RowKey, Chapter"), name, QStringLiteral(" LIMIT 1"));
    db::RecordSet found;
    if (!selected.Into(found))
        return selected;
    return found.AtEOF() ? ChapterRow::Unlisted(name) : ListedAt(found);
}

db::Read<std::optional<ChapterRow>> RowSpelled(db::Database& database, const QString& name)
{
    // RowNamed puts a row spelt exactly before any in other capitals.
    const db::Read<ChapterRow> read = RowNamed(database, name);
    ChapterRow named;
    if (!read.Into(named))
        return read.Refused();
    if (named.IsWholeBank() || (named.IsListed() && named.Name() == name))
        return std::optional<ChapterRow>(named);
    if (name.isEmpty())
        return std::optional<ChapterRow>(ChapterRow::Unlisted(name));
    const db::Selected selected =
        database.SQLSelect(QStringLiteral("SELECT 1 FROM Questions WHERE Chapter = ? LIMIT 1"), {name});
    db::RecordSet filed;
    if (!selected.Into(filed))
        return selected;
    if (!filed.AtEOF())
        return std::optional<ChapterRow>(ChapterRow::Unlisted(name));
    return std::optional<ChapterRow>();
}

db::Read<std::vector<ChapterRow>> ListedRows(db::Database& database)
{
    // Ordered: without it SQLite may read an index of the bank's own
    // (COLLATE NOCASE, say) and list the chapters in its order.
    db::RecordSet rows;
    const db::Selected selected =
        database.SQLSelect(QStringLiteral("SELECT _rowid_ AS RowKey, Chapter FROM Chapters ORDER BY _rowid_"));
    if (!selected.Into(rows))
        return selected;
    std::vector<ChapterRow> listed;
    for (; !rows.AtEOF(); rows.MoveNext())
        listed.push_back(ListedAt(rows));
    return listed;
}

db::Read<NamesOfRows> NamesOfRows::Read(db::Database& database)
{
    const db::Read<std::vector<ChapterRow>> read = ListedRows(database);
    std::vector<ChapterRow> rows;
    if (!read.Into(rows))
        return read.Refused();
    QHash<QString, QSet<QString>> spellings; // by the name in any capitals
    for (const ChapterRow& row : rows)
        spellings[NameInAnyCapitals(row.Name())].insert(row.Name());
    NamesOfRows names;
    for (const QSet<QString>& spelt : std::as_const(spellings))
        if (spelt.size() > 1)
            names.twinned_.unite(spelt);
    return names;
}

bool NamesOfRows::Holds(const QString& chapter, const QString& questionChapter) const
{
    if (questionChapter == chapter)
        return true;
    return NameInAnyCapitals(questionChapter) == NameInAnyCapitals(chapter) && !twinned_.contains(chapter);
}

ChapterRow Refreshed(db::Database& database, const ChapterRow& chapter)
{
    if (!chapter.IsListed())
        return chapter;
    db::RecordSet row;
    if (!FindRow(database, chapter).Into(row) || row.AtEOF())
        return chapter;
    return ChapterRow::Listed(chapter.RowId(), row.Field(QStringLiteral("Chapter")).StringValue());
}

Condition QuestionsOf(const ChapterRow& chapter)
{
    if (chapter.IsWholeBank())
        return {QStringLiteral("1"), {}};
    return chapter.IsListed() ? QuestionsOfRow(chapter.RowId()) : QuestionsOfRow(chapter.Name());
}

db::Selected SelectQuestions(db::Database& database, const QString& chapter)
{
    const Statement select = Statement(QStringLiteral("SELECT * FROM Questions WHERE ")).Of(QuestionsOfRow(chapter));
    return database.SQLSelect(select.Sql(), select.Values());
}

db::Selected SelectQuestions(db::Database& database, const ChapterRow& chapter)
{
    const Statement select = Statement(QStringLiteral("SELECT * FROM Questions WHERE ")).Of(QuestionsOf(chapter));
    return database.SQLSelect(select.Sql(), select.Values());
}

db::Read<QStringList> SpellingsOf(db::Database& database, const QString& name)
{
    const db::Selected selected = FindRow(database, name);
    db::RecordSet rows;
    if (!selected.Into(rows))
        return selected;
    QStringList spellings;
    for (; !rows.AtEOF(); rows.MoveNext())
        spellings.append(rows.Field(QStringLiteral("Chapter")).StringValue());
    return spellings;
}

db::Selected FindRow(db::Database& database, const QString& chapter)
{
    return RowsOfName(database, QStringLiteral("*"), chapter, QString());
}

db::Selected FindRow(db::Database& database, const ChapterRow& chapter)
{
    return database.SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE _rowid_ = ?"),
                              {chapter.IsListed() ? chapter.RowId() : qint64(0)});
}

} // namespace chapters
