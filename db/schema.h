#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace db {

// The eleven tables of the question database and their columns, in table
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
// The layout's version, kept in the file's user_version: a bank written at
// an earlier one is brought up to it as it is opened (db/bank_upgrade.h).
inline constexpr int kSchemaVersion = 1;
// The table of that name (ignoring case), or nullptr.
const TableSchema* FindTable(const QString& name);
// The CREATE TABLE statement of a table.
QString CreateTableStatement(const TableSchema& table);

} // namespace db
