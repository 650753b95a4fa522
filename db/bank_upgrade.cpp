#include "db/bank_upgrade.h"

#include "db/kept_mark_columns.h"
#include "db/mark_columns.h"
#include "db/question_key_columns.h"
#include "db/session_copy_columns.h"
#include "db/session_count_columns.h"
#include "db/question_keys.h"
#include "db/schema.h"

#include <QByteArray>

#include <string_view>
#include <sqlite3.h>

namespace db::detail {

namespace {

int Exec(sqlite3* handle, const QByteArray& sql)
{
    return sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr);
}

// A table (not a view) with that column; with no column, a table or a view
// of that name (in any letter case).
bool TableHasColumn(sqlite3* handle, const char* table, const char* column)
{
    const char* declared = nullptr;
    return sqlite3_table_column_metadata(handle, "main", table, column, &declared, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

// What the layouts since the first added, one test each of what the file
// holds.
bool LacksKeptMarks(sqlite3* handle)
{
    return !TableHasColumn(handle, "KeptMark", nullptr);
}

bool LacksLargestKey(sqlite3* handle)
{
    return !TableHasColumn(handle, "QuestionKey", nullptr);
}

// A saved session's answered count, beside its right and wrong ones.
bool LacksSessionAnswered(sqlite3* handle)
{
    return TableHasColumn(handle, "Clone", "Bookmark") && !TableHasColumn(handle, "Clone", "Answered");
}

// The key of the question a saved session was saved at, beside its number.
bool LacksSessionLastKey(sqlite3* handle)
{
    return TableHasColumn(handle, "Clone", "Bookmark") && !TableHasColumn(handle, "Clone", "LastKey");
}

bool LacksAnything(sqlite3* handle)
{
    return LacksKeptMarks(handle) || LacksLargestKey(handle) || LacksKeyIndexes(handle) ||
        LacksSessionAnswered(handle) || LacksSessionLastKey(handle) || LacksSessionRecord(handle);
}

int MakeSessionRecord(sqlite3* handle)
{
    const TableSchema* record = FindTable(QString::fromLatin1(session_count_table::List::kName.data(),
                                                              qsizetype(session_count_table::List::kName.size())));
    return Exec(handle, CreateTableStatement(*record).toUtf8());
}

// Version 1: the last session's answered marks, kept until then in Mark's
// rows as "S" beside a key, where a running test's marks and a new set's
// clearing reached them and Mark's size capped them, move to KeptMark. A
// bank without KeptMark keeps them in Mark, whatever its number.
int KeepSessionMarksApart(sqlite3* handle)
{
    const TableSchema* kept = FindTable(QString::fromLatin1(kept_mark_table::Key.kTable.data(),
                                                            qsizetype(kept_mark_table::Key.kTable.size())));
    const QString create = CreateTableStatement(*kept).replace(QLatin1String("CREATE TABLE"),
                                                               QLatin1String("CREATE TABLE IF NOT EXISTS"));
    if (const int rc = Exec(handle, create.toUtf8()); rc != SQLITE_OK)
        return rc;
    // A file that lacks the columns (or has a view by that name) was refused
    // by the opening's checks before; nothing to move from it.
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

bool LacksSessionRecord(sqlite3* handle)
{
    return !TableHasColumn(handle, session_count_table::List::kName.data(), nullptr);
}

bool MadeByUpgrade(const QString& table, const QString& column)
{
    auto named = [](const QString& name, std::string_view made) {
        return name.compare(QLatin1StringView(made.data(), qsizetype(made.size())), Qt::CaseInsensitive) == 0;
    };
    if (column.isEmpty())
        return named(table, kept_mark_table::Key.kTable) || named(table, question_key_table::ID.kTable) ||
            named(table, session_count_table::List::kName);
    return named(table, session_copy::Answered.kTable) &&
        (column.compare(session_copy::Answered.Name(), Qt::CaseInsensitive) == 0 ||
         column.compare(session_copy::LastKey.Name(), Qt::CaseInsensitive) == 0);
}

int LayoutVersion(sqlite3* handle, int& version)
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

int UpgradeLayout(sqlite3* handle, KeysRead keys, QString& why, bool* leftOpenForNaming)
{
    if (leftOpenForNaming)
        *leftOpenForNaming = false;
    int version = 0;
    if (const int rc = LayoutVersion(handle, version); rc != SQLITE_OK ||
        (version >= kSchemaVersion && !LacksAnything(handle) && !LargestKeyBelowKeepers(handle, keys)))
        return rc;
    int rc = Exec(handle, "BEGIN IMMEDIATE");
    // Another program may have upgraded it while this one waited.
    if (rc == SQLITE_OK)
        rc = LayoutVersion(handle, version);
    if (rc == SQLITE_OK && (version < 1 || LacksKeptMarks(handle)))
        rc = KeepSessionMarksApart(handle);
    // A session saved before keeps it empty: it is loaded by the older rule.
    if (rc == SQLITE_OK && LacksSessionAnswered(handle))
        rc = Exec(handle, "ALTER TABLE Clone ADD COLUMN \"Answered\" TEXT DEFAULT ''");
    // A session saved before keeps no key of the question it was saved at:
    // it opens on its copy by that question's number.
    if (rc == SQLITE_OK && LacksSessionLastKey(handle))
        rc = Exec(handle, "ALTER TABLE Clone ADD COLUMN \"LastKey\" TEXT DEFAULT ''");
    if (rc == SQLITE_OK && LacksKeyIndexes(handle))
        rc = MakeKeyIndexes(handle);
    // After the marks moved: the largest given starts above every key the
    // bank still names, in KeptMark and the saved copies too, so a deleted
    // question's key that a session remembers is never given again. At
    // every opening: another tool may have added questions or keys without
    // keeping them, or set the kept one lower or to no number.
    if (rc == SQLITE_OK && (LacksLargestKey(handle) || LargestKeyBelowKeepers(handle, keys)))
        rc = KeepLargestKey(handle);
    // The sessions saved before are named in this transaction, which the
    // opening's caller ends once its connection has named them.
    const bool nameSessions = rc == SQLITE_OK && leftOpenForNaming && LacksSessionRecord(handle);
    if (nameSessions)
        rc = MakeSessionRecord(handle);
    if (rc == SQLITE_OK && version < kSchemaVersion)
        rc = Exec(handle, QByteArray("PRAGMA user_version = ") + QByteArray::number(kSchemaVersion));
    if (rc == SQLITE_OK && nameSessions) {
        *leftOpenForNaming = true;
        return rc;
    }
    if (rc == SQLITE_OK)
        rc = Exec(handle, "COMMIT");
    if (rc == SQLITE_OK)
        return rc;
    // Read before the rollback, which clears them.
    rc = sqlite3_extended_errcode(handle);
    why = QString::fromUtf8(sqlite3_errmsg(handle));
    if (!sqlite3_get_autocommit(handle))
        Exec(handle, "ROLLBACK");
    return rc == SQLITE_OK ? SQLITE_ERROR : rc;
}

} // namespace db::detail
