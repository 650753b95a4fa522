#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace db::detail {

// The outcome of the last operation: 0 and no text when it went well,
// otherwise an SQLite result code (or SQLITE_ERROR for the layer's own
// refusals) and a message that says what went wrong.
struct ErrorState {
    int code = 0;
    QString message;

    bool Failed() const { return code != 0; }
    void Clear()
    {
        code = 0;
        message.clear();
    }
    void Set(int newCode, const QString& newMessage)
    {
        code = newCode;
        message = newMessage;
    }
};

// One open SQLite handle, shared by a Database and the record sets it made,
// so a record set can still update its rows after the Database reconnects.
// The handle is closed when the last holder lets go.
class Connection {
public:
    Connection() = default;
    Connection(sqlite3* handle, const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* Handle() const { return handle_; }
    const QString& Path() const { return path_; }

    // How long a statement waits for another connection's lock, unless a
    // wait of this operation has already run out (db/lock_wait.h).
    void SetBusyTimeout(int milliseconds);

    // How many db::Transaction objects are open on the handle: while any is,
    // Database::Commit leaves the commit to them.
    int transactions = 0;

    ErrorState& Error() { return error_; }
    const ErrorState& Error() const { return error_; }

    // Prepared statements kept for reuse by their text (a record set's row
    // writes repeat the same few texts): Take hands one out, or nullptr;
    // GiveBack resets it and keeps it, or finalizes it when the connection is
    // closed or keeps enough already.
    sqlite3_stmt* TakePrepared(const QByteArray& sql);
    void GiveBackPrepared(const QByteArray& sql, sqlite3_stmt* stmt);

    // Closes the handle now; whoever still holds the connection finds it closed.
    void Close();
    // Closes every connection of the process (the program ending in haste).
    static void CloseEvery();

private:
    static int WaitForLock(void* connection, int tries);

    sqlite3* handle_ = nullptr;
    int busyTimeoutMs_ = 0;
    QElapsedTimer waiting_;
    QString path_;
    ErrorState error_;
    QHash<QByteArray, sqlite3_stmt*> prepared_;
};

} // namespace db::detail
