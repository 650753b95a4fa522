#include "db/question_keys.h"

#include "db/kept_mark_columns.h"
#include "db/question_key_columns.h"
#include "db/schema.h"
#include "db/session_copy_columns.h"
#include "db/transaction.h"

#include <QStringList>
#include <sqlite3.h>

namespace db {

namespace {

template <class Column> QString Name(const Column& column)
{
    return column.Name();
}

template <class Column> QString TableOf(const Column&)
{
    return QString::fromLatin1(Column::kTable.data(), qsizetype(Column::kTable.size()));
}

// Whether a text column's value is a key: only plain numbers of a key's
// length are keys; any other text names no question.
template <class Column> QString IsPlainKey(const Column& column)
{
    return QStringLiteral("\"%1\" <> '' AND \"%1\" NOT GLOB '*[^0-9]*' AND length(\"%1\") <= 18").arg(Name(column));
}

// The largest key a text column names.
template <class Column> QString LargestNamedBy(const Column& column)
{
    return QStringLiteral("COALESCE((SELECT MAX(CAST(\"%2\" AS INTEGER)) FROM \"%1\" WHERE %3), 0)")
        .arg(TableOf(column), Name(column), IsPlainKey(column));
}

// Where a key lives: in the questions, as the largest given, in the last
// session's counted keys and in the saved copies.
QString LargestOfQuestions()
{
    return QStringLiteral("COALESCE((SELECT MAX(_rowid_) FROM Questions), 0)");
}

// What a new key is read from: the one row kept, and the questions (rows
// another program added keep none). The keys KeptMark and Clone name were
// raised above once, as the table was made; they are never scanned again.
QStringList LargestOfKeptAndQuestions()
{
    return {LargestOfQuestions(), LargestNamedBy(question_key_table::Largest)};
}

QString LargestOf(const QStringList& parts)
{
    // Two arguments at least: MAX of one is the aggregate.
    QString largest = QStringLiteral("MAX(0, 0");
    for (const QString& part : parts)
        largest += QStringLiteral(", ") + part;
    return largest + QLatin1Char(')');
}

} // namespace

bool AddQuestions(Database& database, const std::function<bool(qint64 firstKey)>& insert)
{
    return AllOrNothing(database, [&] {
        RecordSet largest;
        if (!database.SQLSelect(QStringLiteral("SELECT ") + LargestOf(LargestOfKeptAndQuestions())).Into(largest) ||
            largest.AtEOF())
            return false;
        const qint64 given = largest.IdxField(1).StringValue().toLongLong();
        if (!insert(given + 1))
            return false;
        // The new rows are the top ones: the largest key in Questions is the
        // largest given (or, when none was added, below the one kept).
        return database.SQLExecute(QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\") VALUES (1, MAX(?, %4)) "
                                                  "ON CONFLICT (\"%2\") DO UPDATE SET \"%3\" = excluded.\"%3\"")
                                       .arg(TableOf(question_key_table::ID), Name(question_key_table::ID),
                                            Name(question_key_table::Largest), LargestOfQuestions()),
                                   {given});
    });
}

bool InsertQuestion(Database& database, ColumnValues columns, qint64* key)
{
    qint64 taken = 0;
    const bool stored = AddQuestions(database, [&](qint64 firstKey) {
        taken = firstKey;
        columns.emplace_back(QStringLiteral("ID"), firstKey);
        return database.InsertRecord(QStringLiteral("Questions"), columns);
    });
    if (stored && key)
        *key = taken;
    return stored;
}

namespace detail {

namespace {

bool HasColumn(sqlite3* handle, const QString& table, const QString& column)
{
    return sqlite3_table_column_metadata(handle, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                         nullptr, nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

template <class Column> bool HasColumn(sqlite3* handle, const Column& column)
{
    return HasColumn(handle, TableOf(column), Name(column));
}

bool HasKeyTable(sqlite3* handle)
{
    return HasColumn(handle, question_key_table::ID) && HasColumn(handle, question_key_table::Largest) &&
        HasColumn(handle, TableOf(question_key_table::ID), QStringLiteral("_rowid_"));
}

// The one value a statement answers, as text; false when it fails.
bool FirstValue(sqlite3* handle, const QString& sql, QString& value)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW;
}

// The index by which the largest key a keeper's column names is read in a
// few pages, however many rows it has: its keys only, as numbers.
struct KeyIndex {
    QString name, create;
};
template <class Column> KeyIndex KeyIndexOf(const Column& column)
{
    const QString name = TableOf(column) + QStringLiteral("Keys");
    return {name, QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (CAST(\"%3\" AS INTEGER)) WHERE %4")
                      .arg(name, TableOf(column), Name(column), IsPlainKey(column))};
}
QList<KeyIndex> KeyIndexes()
{
    return {KeyIndexOf(kept_mark_table::Key), KeyIndexOf(session_copy::Clone)};
}

// The text of the schema's entry of that name; empty when there is none.
QString SchemaText(sqlite3* handle, const QString& name)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray bound = name.toUtf8();
    QString text;
    if (sqlite3_prepare_v2(handle, "SELECT sql FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", -1, &stmt,
                           nullptr) == SQLITE_OK &&
        sqlite3_bind_text(stmt, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return text;
}

bool HasKeepers(sqlite3* handle)
{
    return HasKeyTable(handle) && HasColumn(handle, QStringLiteral("Questions"), QStringLiteral("_rowid_")) &&
        HasColumn(handle, kept_mark_table::Key) && HasColumn(handle, session_copy::Clone);
}

} // namespace

bool LacksKeyIndexes(sqlite3* handle)
{
    if (!HasColumn(handle, kept_mark_table::Key) || !HasColumn(handle, session_copy::Clone))
        return false;
    for (const KeyIndex& index : KeyIndexes())
        if (SchemaText(handle, index.name) != index.create)
            return true;
    return false;
}

int MakeKeyIndexes(sqlite3* handle)
{
    if (!HasColumn(handle, kept_mark_table::Key) || !HasColumn(handle, session_copy::Clone))
        return SQLITE_OK;
    for (const KeyIndex& index : KeyIndexes()) {
        if (SchemaText(handle, index.name) == index.create)
            continue;
        // Another tool's index of that name, or ours changed: made again.
        const QString make = QStringLiteral("DROP INDEX IF EXISTS \"%1\"; %2").arg(index.name, index.create);
        if (const int rc = sqlite3_exec(handle, make.toUtf8().constData(), nullptr, nullptr, nullptr);
            rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

bool LargestKeyBelowKeepers(sqlite3* handle)
{
    if (!HasKeepers(handle))
        return false;
    QString below;
    return FirstValue(handle,
                      QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM \"%1\") OR %2 < %3")
                          .arg(TableOf(question_key_table::ID), LargestNamedBy(question_key_table::Largest),
                               LargestOf({LargestOfQuestions(), LargestNamedBy(kept_mark_table::Key),
                                          LargestNamedBy(session_copy::Clone)})),
                      below) &&
        below == QLatin1String("1");
}

int KeepLargestKey(sqlite3* handle)
{
    const TableSchema* table = FindTable(TableOf(question_key_table::Largest));
    const QString create = CreateTableStatement(*table).replace(QLatin1String("CREATE TABLE"),
                                                                QLatin1String("CREATE TABLE IF NOT EXISTS"));
    if (const int rc = sqlite3_exec(handle, create.toUtf8().constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return rc;
    if (const int rc = MakeKeyIndexes(handle); rc != SQLITE_OK)
        return rc;
    // A view in a table's place was refused by the opening's checks before.
    if (!HasKeyTable(handle))
        return SQLITE_OK;
    QStringList parts;
    if (HasColumn(handle, QStringLiteral("Questions"), QStringLiteral("_rowid_")))
        parts.append(LargestOfQuestions());
    if (HasColumn(handle, question_key_table::Largest))
        parts.append(LargestNamedBy(question_key_table::Largest));
    if (HasColumn(handle, kept_mark_table::Key))
        parts.append(LargestNamedBy(kept_mark_table::Key));
    if (HasColumn(handle, session_copy::Clone))
        parts.append(LargestNamedBy(session_copy::Clone));
    const QString keep = QStringLiteral("INSERT OR REPLACE INTO \"%1\" (\"%2\", \"%3\") SELECT 1, %4")
                             .arg(TableOf(question_key_table::ID), Name(question_key_table::ID),
                                  Name(question_key_table::Largest), LargestOf(parts));
    return sqlite3_exec(handle, keep.toUtf8().constData(), nullptr, nullptr, nullptr);
}

} // namespace detail

} // namespace db
