#include "db/opening_check.h"

#include "db/lock_wait.h"
#include "db/schema.h"
#include "db/unicode_upper.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>

namespace db {

OpenFailure FailureOfCode(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenFailure::kLocked;
    case SQLITE_NOTADB: return OpenFailure::kNotADatabase;
    case SQLITE_CORRUPT: return OpenFailure::kDamaged;
    case SQLITE_READONLY: return OpenFailure::kReadOnly;
    default: return OpenFailure::kUnreadable;
    }
}

namespace detail {

namespace {

// Runs a statement that gives one row; its first column as text, or the
// failing result code.
int FirstValue(sqlite3* handle, const char* sql, QString& value)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

bool HasColumn(sqlite3* handle, const QByteArray& table, const char* column)
{
    return sqlite3_table_column_metadata(handle, "main", table.constData(), column, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

// Every table and column the program uses that the file lacks, in the
// user's words; empty when it has them all. A name matches in any letter
// case; a view in a table's place is no table, since it cannot be written.
// Record sets write a row back by its rowid, so a table made WITHOUT ROWID
// could be read but never changed. Read from the schema SQLite has already
// loaded: no page is read.
QStringList MissingParts(sqlite3* handle)
{
    QStringList missing;
    for (const TableSchema& table : Tables()) {
        const QByteArray name = table.name.toUtf8();
        if (!HasColumn(handle, name, nullptr)) {
            missing.append(QStringLiteral("it has no table %1").arg(table.name));
            continue;
        }
        for (const QString& column : table.columns) {
            if (!HasColumn(handle, name, column.toUtf8().constData()))
                missing.append(QStringLiteral("its table %1 has no column %2").arg(table.name, column));
        }
        if (!HasColumn(handle, name, "_rowid_"))
            missing.append(QStringLiteral("its table %1 has no row ids").arg(table.name));
    }
    return missing;
}

// The affinity SQLite gives a column of that declared type.
enum class Affinity { kText, kNumeric, kNone };
Affinity AffinityOf(const QString& declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return Affinity::kNumeric;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
        type.contains(QLatin1String("TEXT")))
        return Affinity::kText;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return Affinity::kNone;
    return Affinity::kNumeric;
}

// Chapter columns whose declaration would bend a comparison of names: a
// collation other than BINARY matches twins in other capitals, a numeric
// affinity turns "1.50" into 1.5 and compares it as a number. Every query
// compares chapters as they are stored, as exact text.
QStringList BentChapterColumns(sqlite3* handle)
{
    QStringList bent;
    for (const TableSchema& table : Tables()) {
        for (const QString& column : table.columns) {
            if (column.compare(QLatin1String("Chapter"), Qt::CaseInsensitive) != 0)
                continue;
            const char* declared = nullptr;
            const char* collation = nullptr;
            if (sqlite3_table_column_metadata(handle, "main", table.name.toUtf8().constData(),
                                              column.toUtf8().constData(), &declared, &collation, nullptr, nullptr,
                                              nullptr) != SQLITE_OK)
                continue;
            const QString type = QString::fromUtf8(declared ? declared : "");
            const QString collate = QString::fromUtf8(collation ? collation : "BINARY");
            const bool numeric = AffinityOf(type) == Affinity::kNumeric;
            const bool caseless = collate.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0;
            if (numeric || caseless)
                bent.append(QStringLiteral("its table %1 declares its column %2 as %3, which does not compare "
                                           "chapter names as exact text")
                                .arg(table.name, column,
                                     (type.isEmpty() ? QStringLiteral("untyped") : type) +
                                         (caseless ? QStringLiteral(" COLLATE ") + collate : QString())));
        }
    }
    return bent;
}

// Rows the program reads and writes but never inserts: without the settings
// row no session, type or skin could ever be stored.
QStringList MissingRows(sqlite3* handle)
{
    QString settingsRows;
    if (FirstValue(handle, "SELECT count(*) FROM (SELECT 1 FROM Settings1 LIMIT 1)", settingsRows) == SQLITE_OK &&
        settingsRows.toLongLong() == 0)
        return {QStringLiteral("its table Settings1 has no row")};
    return {};
}

} // namespace

sqlite3* OpenAndCheck(const QString& path, OpeningCheck check, int busyTimeoutMs, ErrorState& error,
                      OpenFailure& failure)
{
    failure = OpenFailure::kNone;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        error.Set(SQLITE_CANTOPEN, QStringLiteral("There is no database file at %1").arg(path));
        failure = OpenFailure::kMissing;
        return nullptr;
    }
    if (!info.isFile()) {
        error.Set(SQLITE_CANTOPEN, QStringLiteral("%1 is not a file").arg(path));
        failure = OpenFailure::kNotADatabase;
        return nullptr;
    }

    sqlite3* handle = nullptr;
    auto fail = [&](int code, OpenFailure why, const QString& text) -> sqlite3* {
        error.Set(code, QStringLiteral("Cannot open %1: %2").arg(path, text));
        failure = why;
        sqlite3_close_v2(handle);
        return nullptr;
    };
    auto failFromHandle = [&](int code) {
        const char* text = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        return fail(code, FailureOfCode(code), QString::fromUtf8(text));
    };

    // READWRITE without CREATE: the file must already be there. A connection
    // is used on the one event thread only, so SQLite need not lock it at
    // every call (a large select reads each cell through two calls).
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return failFromHandle(rc);
    sqlite3_extended_result_codes(handle, 1);
    // SQLite quietly falls back to reading only when the file is write-protected.
    if (sqlite3_db_readonly(handle, "main") == 1)
        return fail(SQLITE_READONLY, OpenFailure::kReadOnly, QStringLiteral("the file is read-only"));
    rc = RegisterUnicodeUpper(handle);
    if (rc != SQLITE_OK)
        return failFromHandle(rc);

    // No second wait in an operation that has already waited one out.
    sqlite3_busy_timeout(handle, LockWaitedOut() ? 0 : std::min(busyTimeoutMs, kOpeningLockWaitMs));
    // Opening is lazy: reading the schema is what proves the file is a
    // database (and not locked away by another connection).
    QString schemaEntries;
    rc = FirstValue(handle, "SELECT count(*) FROM sqlite_master", schemaEntries);
    if (rc != SQLITE_OK)
        return failFromHandle(rc);
    // An empty file opens as an empty database; it is not the question database.
    if (schemaEntries.toLongLong() == 0)
        return fail(SQLITE_NOTADB, OpenFailure::kNotADatabase, QStringLiteral("the file holds no tables"));
    // A table or column that another program dropped would otherwise fail
    // only the statements that need it, some after others of the same
    // change had been written.
    QStringList missing = MissingParts(handle);
    if (missing.isEmpty())
        missing = BentChapterColumns(handle);
    if (missing.isEmpty())
        missing = MissingRows(handle);
    if (!missing.isEmpty()) {
        sqlite3_close_v2(handle);
        error.Set(SQLITE_CORRUPT, missing.join(QStringLiteral("; ")));
        failure = OpenFailure::kIncomplete;
        return nullptr;
    }
    // A damaged page would otherwise read as missing rows: an empty chapter
    // that offers to add questions. The first problem found is enough.
    if (check == OpeningCheck::kEveryPage) {
        QString verdict;
        rc = FirstValue(handle, "PRAGMA quick_check(1)", verdict);
        if (rc != SQLITE_OK)
            return failFromHandle(rc);
        if (verdict != QLatin1String("ok"))
            return fail(SQLITE_CORRUPT, OpenFailure::kDamaged, QStringLiteral("the file is damaged (%1)").arg(verdict));
    }
    // The connection's own lock wait (Connection::SetBusyTimeout) takes over.
    sqlite3_busy_timeout(handle, 0);
    // The statistics and the saved sessions scan a whole large bank several
    // times in a row: with SQLite's small default cache each scan reads
    // every page from the file again.
    sqlite3_exec(handle, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    return handle;
}

} // namespace detail
} // namespace db
