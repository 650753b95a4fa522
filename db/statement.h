#pragma once
#include "db/connection.h"
#include "db/value.h"

#include <QByteArray>

struct sqlite3_stmt;

namespace db::detail {

// A prepared statement that is finalized when it goes out of scope.
// Exactly one statement per text: trailing statements are refused, so a
// value that slipped into the SQL text could never run a second statement.
class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Prepares sql on the connection; on failure the error is left in
    // `error` (the connection's own error is not touched) and reported.
    bool Prepare(sqlite3* handle, const QByteArray& sql, ErrorState& error);
    // The same without the report, for an attempt that has a fallback.
    bool TryPrepare(sqlite3* handle, const QByteArray& sql, ErrorState& error);
    // Prepare, reusing a statement of that text the connection kept, and
    // giving it back to the connection when this one goes; one prepared
    // while the marks could be written only to be reused so again.
    bool PrepareReusable(Connection& connection, const QByteArray& sql, ErrorState& error);
    // Binds values to the "?" placeholders in order; their number must match.
    bool Bind(const Values& values, ErrorState& error);
    // Runs the statement to its end, ignoring rows; a failure is reported
    // as of the stage named.
    bool Run(sqlite3* handle, ErrorState& error, const char* stage = "step");

    // The statement's text, for reports.
    QByteArray Sql() const;

    sqlite3_stmt* Get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    void Release();

    sqlite3_stmt* stmt_ = nullptr;
    Connection* keeper_ = nullptr; // takes the statement back, when reusable
    QByteArray keptAs_;
    bool keptForMarks_ = false;
};

// Hands a failed statement to the layer's failure hook (db/failure_hook.h).
void ReportFailure(const char* stage, const QByteArray& sql, const ErrorState& error);

} // namespace db::detail
