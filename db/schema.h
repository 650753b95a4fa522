#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace db {

// The eight tables of the question database and their columns, in table
// order. Every table is a plain rowid table without secondary indexes, so an
// unordered select returns rows in the order they were inserted. Every
// column is TEXT DEFAULT '' except the key: in all tables but Clone, "ID"
// is INTEGER PRIMARY KEY (the rowid itself); in Clone, "ID" is an ordinary
// text column holding the saved question's ID.
struct TableSchema {
    QString name;
    QStringList columns;
    bool idIsRowid;
};

const QList<TableSchema>& Tables();
// The table of that name (ignoring case), or nullptr.
const TableSchema* FindTable(const QString& name);
// The CREATE TABLE statement of a table.
QString CreateTableStatement(const TableSchema& table);

} // namespace db
