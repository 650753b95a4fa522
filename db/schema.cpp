/*
 * Builds the question database's table list from the per-table column lists, looks a table up by
 * name, and writes a table's CREATE TABLE text. Tables() fills its list once, on first call, so
 * pointers returned by FindTable stay valid for the rest of the run. Clone's columns are not a
 * list of their own: CloneColumns weaves them into the question table's order.
 */
#include "db/schema.h"

#include "db/chapter_columns.h"
#include "db/kept_mark_columns.h"
#include "db/mark_columns.h"
#include "db/question_columns.h"
#include "db/question_key_columns.h"
#include "db/recall_columns.h"
#include "db/session_copy_columns.h"
#include "db/session_count_columns.h"
#include "db/settings_columns.h"

namespace db {

namespace {

// The braced calls below, such as Names({Date, Time}), deduce N from the list and keep its order.
template <class Column, size_t N> QStringList Names(const Column (&columns)[N])
{
    QStringList names;
    for (const Column& column : columns)
        names.append(column.Name());
    return names;
}

template <class Column> QString TableName()
{
    // The length is passed explicitly, so kTable needs no terminating NUL.
    return QString::fromLatin1(Column::kTable.data(), qsizetype(Column::kTable.size()));
}

// A saved session's copy of a question: its columns but the photo, in the
// question table's order, with the session's own beside them.
QStringList CloneColumns()
{
    using namespace session_copy;
    // The resulting order is Date and Time, then each question column except Photo, with Page
    // after Memo and Clone through Score after Snoop, then MarkLast, Answered and LastKey.
    QStringList names = Names({Date, Time});
    for (const questions::Column& column : questions::kColumns) {
        if (column == questions::Photo)
            continue;
        names.append(column.Name());
        if (column == questions::Memo)
            names.append(Page.Name());
        if (column == questions::Snoop)
            names.append(Names({session_copy::Clone, Right, Wrong, Bookmark, Total, Score}));
    }
    names.append(Names({MarkLast, Answered, LastKey}));
    return names;
}

} // namespace

const QList<TableSchema>& Tables()
{
    // This is a function-local static, so it is built on the first call only.
    static const QList<TableSchema> tables = {
        {TableName<questions::Column>(), Names(questions::kColumns), true},
        {TableName<chapter_table::Column>(), Names(chapter_table::kColumns), true},
        {TableName<settings1::Column>(), Names(settings1::kColumns), true},
        {TableName<mark_table::Column>(), Names(mark_table::kColumns), true},
        {TableName<session_copy::Column>(), CloneColumns(), false},
        {TableName<recall_table::Column>(), Names(recall_table::kColumns), true},
        {"Terms", {"ID", "terms", "def", "chapter"}, true},
        {"Vocab", {"ID", "Terms", "Def", "Extra"}, true},
        {TableName<kept_mark_table::Column>(), Names(kept_mark_table::kColumns), true},
        {TableName<question_key_table::Column>(), Names(question_key_table::kColumns), true},
        {TableName<session_count_table::Column>(), Names(session_count_table::kColumns), true},
    };
    return tables;
}

const TableSchema* FindTable(const QString& name)
{
    for (const TableSchema& table : Tables()) {
        // Case is ignored, so "clone" finds the Clone entry; the first match in table order wins.
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

QString CreateTableStatement(const TableSchema& table)
{
    QStringList definitions;
    for (const QString& column : table.columns) {
        // Quoted: some names (Key, Right, Date, Time) are SQL keywords.
        const QString name = QLatin1Char('"') + column + QLatin1Char('"');
        // Only where idIsRowid is set does "ID" become the rowid; in Clone it stays text.
        if (table.idIsRowid && column == QLatin1String("ID"))
            definitions.append(name + QStringLiteral(" INTEGER PRIMARY KEY"));
        else
            definitions.append(name + QStringLiteral(" TEXT DEFAULT ''"));
    }
    // For example, Terms gives: CREATE TABLE "Terms" ("ID" INTEGER PRIMARY KEY, "terms" TEXT
    // DEFAULT '', "def" TEXT DEFAULT '', "chapter" TEXT DEFAULT '').
    return QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table.name, definitions.join(QStringLiteral(", ")));
}

} // namespace db
