#include "db/bank_upgrade.h"

#include "db/kept_mark_columns.h"
#include "db/mark_columns.h"
#include "db/schema.h"

#include <QByteArray>
#include <sqlite3.h>

namespace db::detail {

namespace {

int Version(sqlite3* handle, int& version)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA user_version", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        version = sqlite3_column_int(stmt, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

int Exec(sqlite3* handle, const QByteArray& sql)
{
    return sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr);
}

// A table (not a view) with that column.
bool TableHasColumn(sqlite3* handle, const char* table, const char* column)
{
    const char* declared = nullptr;
    return sqlite3_table_column_metadata(handle, "main", table, column, &declared, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

// Version 1: the last session's answered marks, kept until then in Mark's
// rows as "S" beside a key, where a running test's marks and a new set's
// clearing reached them and Mark's size capped them, move to KeptMark.
int KeepSessionMarksApart(sqlite3* handle)
{
    const TableSchema* kept = FindTable(QString::fromLatin1(kept_mark_table::Key.kTable.data(),
                                                            qsizetype(kept_mark_table::Key.kTable.size())));
    const QString create = CreateTableStatement(*kept).replace(QLatin1String("CREATE TABLE"),
                                                               QLatin1String("CREATE TABLE IF NOT EXISTS"));
    if (const int rc = Exec(handle, create.toUtf8()); rc != SQLITE_OK)
        return rc;
    // A file that lacks the columns (or has a view by that name) is refused
    // by the opening's checks that follow; nothing to move from it.
    if (!TableHasColumn(handle, "Mark", "Key") || !TableHasColumn(handle, "Mark", "XX") ||
        !TableHasColumn(handle, "KeptMark", "Key") || !TableHasColumn(handle, "KeptMark", "_rowid_"))
        return SQLITE_OK;
    if (const int rc = Exec(handle, "INSERT INTO KeptMark (\"Key\") SELECT \"Key\" FROM Mark WHERE XX = 'S' "
                                    "ORDER BY ID");
        rc != SQLITE_OK)
        return rc;
    return Exec(handle, "UPDATE Mark SET XX = '' WHERE XX = 'S'");
}

} // namespace

int UpgradeLayout(sqlite3* handle)
{
    int version = 0;
    if (const int rc = Version(handle, version); rc != SQLITE_OK || version >= kSchemaVersion)
        return rc;
    if (const int rc = Exec(handle, "BEGIN IMMEDIATE"); rc != SQLITE_OK)
        return rc;
    // Another program may have upgraded it while this one waited.
    int rc = Version(handle, version);
    if (rc == SQLITE_OK && version < 1)
        rc = KeepSessionMarksApart(handle);
    if (rc == SQLITE_OK && version < kSchemaVersion)
        rc = Exec(handle, QByteArray("PRAGMA user_version = ") + QByteArray::number(kSchemaVersion));
    if (rc == SQLITE_OK)
        rc = Exec(handle, "COMMIT");
    if (rc != SQLITE_OK)
        Exec(handle, "ROLLBACK");
    return rc;
}

} // namespace db::detail
