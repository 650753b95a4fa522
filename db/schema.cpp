#include "db/schema.h"

#include "db/question_columns.h"

namespace db {

namespace {

QStringList QuestionColumns()
{
    QStringList names;
    for (const questions::Column& column : questions::kColumns)
        names.append(column.Name());
    return names;
}

// A saved session's copy of a question: its columns but the photo, in the
// question table's order, with the session's own beside them.
QStringList CloneColumns()
{
    QStringList names = {"Date", "Time"};
    for (const questions::Column& column : questions::kColumns) {
        if (column == questions::Photo)
            continue;
        names.append(column.Name());
        if (column == questions::Memo)
            names.append("Page");
        if (column == questions::Snoop)
            names.append({"Clone", "Right", "Wrong", "Bookmark", "Total", "Score"});
    }
    names.append("MarkLast");
    return names;
}

} // namespace

const QList<TableSchema>& Tables()
{
    static const QList<TableSchema> tables = {
        {QString::fromLatin1(questions::Column::kTable.data(), qsizetype(questions::Column::kTable.size())),
         QuestionColumns(), true},
        {"Chapters", {"ID", "Chapter", "Line"}, true},
        {"Settings1",
         {"ID",    "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon",
          "skin",  "Images",   "state",    "Call",     "Correct",   "Incorrect", "Score",
          "Count", "Total",    "Chapter",  "Date1",    "Time1",     "First",     "User"},
         true},
        {"Mark", {"ID", "Key", "XX"}, true},
        {"Clone", CloneColumns(), false},
        {"Recall", {"ID", "Chapter", "Time", "Count", "Correct", "Incorrect", "Score", "Call", "QNUM"}, true},
        {"Terms", {"ID", "terms", "def", "chapter"}, true},
        {"Vocab", {"ID", "Terms", "Def", "Extra"}, true},
    };
    return tables;
}

const TableSchema* FindTable(const QString& name)
{
    for (const TableSchema& table : Tables()) {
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
        if (table.idIsRowid && column == QLatin1String("ID"))
            definitions.append(name + QStringLiteral(" INTEGER PRIMARY KEY"));
        else
            definitions.append(name + QStringLiteral(" TEXT DEFAULT ''"));
    }
    return QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table.name, definitions.join(QStringLiteral(", ")));
}

} // namespace db
