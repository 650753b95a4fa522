#include "db/database.h"

#include "db/connection.h"
#include "db/statement.h"
#include "db/unicode_upper.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <utility>

namespace db {

namespace {

using detail::Connection;
using detail::ErrorState;
using detail::Statement;

QByteArray QuotedIdentifier(const QString& identifier)
{
    QByteArray quoted = identifier.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// Opens and checks the file; on failure returns nullptr and says why.
sqlite3* OpenExisting(const QString& path, int busyTimeoutMs, ErrorState& error)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        error.Set(SQLITE_CANTOPEN, QStringLiteral("There is no database file at %1").arg(path));
        return nullptr;
    }
    if (!info.isFile()) {
        error.Set(SQLITE_CANTOPEN, QStringLiteral("%1 is not a file").arg(path));
        return nullptr;
    }

    sqlite3* handle = nullptr;
    // READWRITE without CREATE: the file must already be there. A connection
    // is used on the one event thread only, so SQLite need not lock it at
    // every call (a large select reads each cell through two calls).
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto fail = [&](int code, const QString& why) -> sqlite3* {
        error.Set(code, QStringLiteral("Cannot open %1: %2").arg(path, why));
        sqlite3_close_v2(handle);
        return nullptr;
    };
    if (rc != SQLITE_OK)
        return fail(rc, QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)));
    sqlite3_extended_result_codes(handle, 1);
    // SQLite quietly falls back to reading only when the file is write-protected.
    if (sqlite3_db_readonly(handle, "main") == 1)
        return fail(SQLITE_READONLY, QStringLiteral("the file is read-only"));
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    rc = detail::RegisterUnicodeUpper(handle);
    if (rc != SQLITE_OK)
        return fail(rc, QString::fromUtf8(sqlite3_errmsg(handle)));

    // Opening is lazy: reading the schema is what proves the file is a
    // database (and not locked away by another connection).
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master", -1, &check, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(check);
    const qint64 schemaEntries = rc == SQLITE_ROW ? sqlite3_column_int64(check, 0) : 0;
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW)
        return fail(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
    // An empty file opens as an empty database; it is not the question database.
    if (schemaEntries == 0)
        return fail(SQLITE_NOTADB, QStringLiteral("the file holds no tables"));
    return handle;
}

} // namespace

Database::Database() : connection_(std::make_shared<Connection>()) {}

Database::~Database() = default;

Database::Database(Database&& other) noexcept
    : connection_(std::exchange(other.connection_, std::make_shared<Connection>())),
      busyTimeoutMs_(other.busyTimeoutMs_)
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        connection_ = std::exchange(other.connection_, std::make_shared<Connection>());
        busyTimeoutMs_ = other.busyTimeoutMs_;
    }
    return *this;
}

bool Database::Connect(const QString& path)
{
    // A fresh connection object: record sets of the old one keep theirs.
    ErrorState error;
    sqlite3* handle = OpenExisting(path, busyTimeoutMs_, error);
    connection_ = std::make_shared<Connection>(handle, path);
    connection_->Error() = error;
    return handle != nullptr;
}

bool Database::IsConnected() const
{
    return connection_->Handle() != nullptr;
}

QString Database::DatabaseFile() const
{
    return connection_->Path();
}

void Database::SetBusyTimeout(int milliseconds)
{
    busyTimeoutMs_ = milliseconds;
    if (connection_->Handle())
        sqlite3_busy_timeout(connection_->Handle(), milliseconds);
}

RecordSet Database::SQLSelect(const QString& sql, const Values& values)
{
    return RecordSet::Select(connection_, sql, values);
}

bool Database::SQLExecute(const QString& sql, const Values& values)
{
    ErrorState& error = connection_->Error();
    error.Clear();
    Statement stmt;
    if (!stmt.Prepare(connection_->Handle(), sql.toUtf8(), error) || !stmt.Bind(values, error))
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        error.Set(rc, QString::fromUtf8(sqlite3_errmsg(connection_->Handle())));
        return false;
    }
    return true;
}

bool Database::InsertRecord(const QString& table, const ColumnValues& columns)
{
    ErrorState& error = connection_->Error();
    error.Clear();
    sqlite3* handle = connection_->Handle();
    if (!handle) {
        error.Set(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
        return false;
    }
    // Names are checked against the live schema before they are quoted into
    // the statement; the values are bound.
    const QByteArray tableUtf8 = table.toUtf8();
    if (table.isEmpty()
        || sqlite3_table_column_metadata(handle, "main", tableUtf8.constData(), nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr)
               != SQLITE_OK) {
        error.Set(SQLITE_ERROR, QStringLiteral("InsertRecord: there is no table %1").arg(table));
        return false;
    }
    for (const auto& column : columns) {
        if (column.first.isEmpty()
            || sqlite3_table_column_metadata(handle, "main", tableUtf8.constData(), column.first.toUtf8().constData(),
                                             nullptr, nullptr, nullptr, nullptr, nullptr)
                   != SQLITE_OK) {
            error.Set(SQLITE_ERROR, QStringLiteral("InsertRecord: table %1 has no column %2").arg(table, column.first));
            return false;
        }
    }

    QByteArray sql = "INSERT INTO \"main\"." + QuotedIdentifier(table);
    Values values;
    if (columns.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        QByteArray names;
        QByteArray placeholders;
        for (const auto& [name, value] : columns) {
            if (!values.empty()) {
                names += ", ";
                placeholders += ", ";
            }
            names += QuotedIdentifier(name);
            placeholders += '?';
            values.push_back(value);
        }
        sql += " (" + names + ") VALUES (" + placeholders + ')';
    }
    Statement stmt;
    if (!stmt.Prepare(handle, sql, error) || !stmt.Bind(values, error))
        return false;
    const int rc = sqlite3_step(stmt.Get());
    if (rc != SQLITE_DONE) {
        error.Set(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
        return false;
    }
    return true;
}

bool Database::Commit()
{
    ErrorState& error = connection_->Error();
    error.Clear();
    sqlite3* handle = connection_->Handle();
    if (!handle) {
        error.Set(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
        return false;
    }
    // In autocommit mode every statement is already committed.
    if (sqlite3_get_autocommit(handle))
        return true;
    const int rc = sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error.Set(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
        return false;
    }
    return true;
}

bool Database::InTransaction() const
{
    sqlite3* handle = connection_ ? connection_->Handle() : nullptr;
    return handle && !sqlite3_get_autocommit(handle);
}

void Database::RestoreError(int code, const QString& message)
{
    if (code == 0)
        connection_->Error().Clear();
    else
        connection_->Error().Set(code, message);
}

bool Database::Error() const
{
    return connection_->Error().Failed();
}

int Database::ErrorCode() const
{
    return connection_->Error().code;
}

QString Database::ErrorMessage() const
{
    return connection_->Error().message;
}

} // namespace db
