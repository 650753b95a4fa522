#pragma once
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

namespace db {

class Database;
class RecordSet;
namespace detail {
class Connection;
}

// One user operation's writes, all or nothing. The constructor begins a
// transaction on the database's connection (a savepoint when one is already
// open there); the destructor rolls back whatever was not committed, so an
// early return, an exception or a failed statement leaves the file as it was.
// Keep it on the stack of one handler: no transaction may stay open across a
// yield to the event loop. While it is open, Database::Commit (which the
// windows call after each write) commits nothing: the transaction does.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Whether the transaction began and is neither committed nor rolled back.
    bool Active() const { return active_; }
    // Makes the writes permanent; false (everything rolled back) when the
    // transaction never began or the commit failed.
    bool Commit();
    void Rollback();

private:
    void Finish();

    Database& database_;
    std::shared_ptr<detail::Connection> connection_; // the one it began on
    bool active_ = false;
    bool nested_ = false;
    QString savepoint_;
};

// Runs a user operation's writes as one transaction: true when they all
// succeeded and were committed; otherwise nothing was changed and the
// connection holds the failure (for db::NotSavedMessage). No yield to the
// event loop, and so no message box, may happen inside writes.
bool AllOrNothing(Database& database, const std::function<bool()>& writes);

// The same for writes that also go through record sets: every one of `sets`
// must write through `database`, or the operation is refused before anything
// is begun (a set on another connection would wait for this transaction's
// lock and then write outside it); they are checked again before the commit.
// When it fails, the connection holds the reason, also one that only a set
// kept.
bool AllOrNothing(Database& database, std::initializer_list<const RecordSet*> sets,
                  const std::function<bool()>& writes);

} // namespace db
