#pragma once
#include <memory>

class TestSession;

namespace db {

class Database;
namespace detail {
class Connection;
}

// The running and the kept marks (Mark, KeptMark) have one writer, the
// test's session (session/session_owner.cpp). Every connection refuses, as a
// statement is prepared, whatever would change them (db/connection.h), but
// the session's own writes, made while it holds a MarkWrites. Only the
// session makes the key; the link test refuses a call of MarkWrites' maker
// from any other object, however the key was made.
class MarkWritesKey {
    friend class ::TestSession;
    constexpr MarkWritesKey() = default;

public:
    MarkWritesKey(const MarkWritesKey&) = delete;
    MarkWritesKey& operator=(const MarkWritesKey&) = delete;
};

// While one lives, `database`'s connection lets the session's statements
// insert, update and delete the rows of Mark and KeptMark in the bank's
// file. Held around the writes alone, never across a turn of the event
// loop: whatever runs then is not the session.
class [[nodiscard]] MarkWrites {
public:
    MarkWrites(Database& database, const MarkWritesKey& key);
    ~MarkWrites();
    MarkWrites(const MarkWrites&) = delete;
    MarkWrites& operator=(const MarkWrites&) = delete;

private:
    std::shared_ptr<detail::Connection> connection_;
};

} // namespace db
