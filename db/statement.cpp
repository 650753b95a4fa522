/*
 * Owns one prepared SQLite statement. TryPrepare compiles the text and refuses any text that holds
 * a second statement; Prepare does the same and reports a failure; PrepareReusable first asks the
 * connection for a statement it kept. Release either hands the statement back to its keeper_ or
 * finalizes it, and it runs before each new prepare, on move-assignment and at destruction.
 */
#include "db/statement.h"

#include "db/failure_hook.h"

#include <sqlite3.h>

#include <utility>

namespace db::detail {

namespace {

// True when what follows the first statement is only blanks, semicolons or
// comments, i.e. SQLite finds no further statement in it.
bool NothingMoreToRun(sqlite3* handle, const char* tail)
{
    // Each leftover piece is prepared in turn. A piece that yields no statement and no error, such
    // as blanks or a comment, is skipped to its own tail. For example, the tail " -- done" after
    // "SELECT 1;" yields nothing, so the function returns true.
    while (tail && *tail) {
        sqlite3_stmt* next = nullptr;
        const char* rest = nullptr;
        const int rc = sqlite3_prepare_v2(handle, tail, -1, &next, &rest);
        const bool statementFound = next != nullptr;
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || statementFound)
            return false;
        // If the tail does not advance, the loop stops here instead of spinning forever.
        if (rest == tail)
            break;
        tail = rest;
    }
    return true;
}

} // namespace

Statement::~Statement()
{
    Release();
}

// The source is left with no statement and no keeper, so its destructor releases nothing.
Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), keeper_(std::exchange(other.keeper_, nullptr)),
      keptAs_(std::move(other.keptAs_)), keptForMarks_(other.keptForMarks_)
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The old statement goes back to its keeper or is finalized before the new one is taken.
        Release();
        stmt_ = std::exchange(other.stmt_, nullptr);
        keeper_ = std::exchange(other.keeper_, nullptr);
        keptAs_ = std::move(other.keptAs_);
        keptForMarks_ = other.keptForMarks_;
    }
    return *this;
}

void Statement::Release()
{
    if (stmt_ && keeper_)
        keeper_->GiveBackPrepared(keptAs_, stmt_, keptForMarks_);
    else
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    keeper_ = nullptr;
    keptAs_.clear();
}

bool Statement::PrepareReusable(Connection& connection, const QByteArray& sql, ErrorState& error)
{
    Release();
    // The mark-write state is part of the key a statement is kept under, so it is reused only in
    // that same state.
    const bool forMarks = connection.MarkWritesOpen();
    if (sqlite3_stmt* kept = connection.TakePrepared(sql, forMarks))
        stmt_ = kept;
    else if (!Prepare(connection.Handle(), sql, error))
        return false;
    // A keeper is set even for a freshly prepared statement, so it too is handed to the connection
    // on release.
    keeper_ = &connection;
    keptAs_ = sql;
    keptForMarks_ = forMarks;
    return true;
}

bool Statement::Prepare(sqlite3* handle, const QByteArray& sql, ErrorState& error)
{
    if (TryPrepare(handle, sql, error))
        return true;
    ReportFailure("prepare", sql, error);
    return false;
}

bool Statement::TryPrepare(sqlite3* handle, const QByteArray& sql, ErrorState& error)
{
    Release();
    if (!handle) {
        error.Set(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
        return false;
    }
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        error.Set(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return false;
    }
    // An empty text, or one holding only comments, prepares without error but yields no statement.
    if (!stmt_) {
        error.Set(SQLITE_MISUSE, QStringLiteral("The SQL text holds no statement"));
        return false;
    }
    if (!NothingMoreToRun(handle, tail)) {
        error.Set(SQLITE_MISUSE, QStringLiteral("Only one SQL statement may be run at a time"));
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return false;
    }
    return true;
}

bool Statement::Bind(const Values& values, ErrorState& error)
{
    const int expected = sqlite3_bind_parameter_count(stmt_);
    // A mismatch is refused before anything is bound. For example, "UPDATE t SET a=? WHERE b=?"
    // with one value fails with SQLITE_RANGE.
    if (expected != int(values.size())) {
        error.Set(SQLITE_RANGE,
                  QStringLiteral("The statement has %1 placeholder(s) but %2 value(s) were given")
                      .arg(expected)
                      .arg(values.size()));
        ReportFailure("bind", Sql(), error);
        return false;
    }
    for (int i = 0; i < expected; ++i) {
        const Value& value = values[size_t(i)];
        int rc = SQLITE_OK;
        // The value kinds are tried in order: text, integer, real, and otherwise NULL.
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporary utf8 can be dropped.
        if (const QString* text = value.Text()) {
            const QByteArray utf8 = text->toUtf8();
            // A null pointer would bind NULL; an empty text stays an empty text.
            rc = sqlite3_bind_text64(stmt_, i + 1, utf8.isNull() ? "" : utf8.constData(), sqlite3_uint64(utf8.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        } else if (const qint64* number = value.Integer()) {
            rc = sqlite3_bind_int64(stmt_, i + 1, *number);
        } else if (const double* real = value.Real()) {
            rc = sqlite3_bind_double(stmt_, i + 1, *real);
        } else {
            rc = sqlite3_bind_null(stmt_, i + 1);
        }
        if (rc != SQLITE_OK) {
            error.Set(rc,
                      QStringLiteral("Cannot bind value %1: %2").arg(i + 1).arg(QString::fromUtf8(sqlite3_errstr(rc))));
            ReportFailure("bind", Sql(), error);
            return false;
        }
    }
    return true;
}

bool Statement::Run(sqlite3* handle, ErrorState& error, const char* stage)
{
    int rc;
    // Rows are discarded; only the final step code decides the result.
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE)
        return true;
    error.Set(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
    ReportFailure(stage, Sql(), error);
    return false;
}

QByteArray Statement::Sql() const
{
    return stmt_ ? QByteArray(sqlite3_sql(stmt_)) : QByteArray();
}

void ReportFailure(const char* stage, const QByteArray& sql, const ErrorState& error)
{
    db::ReportFailure({QString::fromLatin1(stage), QString::fromUtf8(sql), error.code, error.message});
}

} // namespace db::detail
