#pragma once
#include <QString>

namespace db {

class Database;

// One user operation's writes, all or nothing. The constructor begins a
// transaction on the database's connection (a savepoint when one is already
// open there); the destructor rolls back whatever was not committed, so an
// early return, an exception or a failed statement leaves the file as it was.
// Keep it on the stack of one handler: no transaction may stay open across a
// yield to the event loop.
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
    Database& database_;
    bool active_ = false;
    bool nested_ = false;
    QString savepoint_;
};

} // namespace db
