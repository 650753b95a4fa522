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
    // `error` (the connection's own error is not touched).
    bool Prepare(sqlite3* handle, const QByteArray& sql, ErrorState& error);
    // Binds values to the "?" placeholders in order; their number must match.
    bool Bind(const Values& values, ErrorState& error);

    sqlite3_stmt* Get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace db::detail
