#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {
class MarkWrites;
}

namespace db::detail {

// The user operation running now (db/lock_wait.h): a new one begins with
// each db::ForgetLockWaits.
quint64 CurrentOperation();

// What the authorizer refused last (SQLITE_AUTH): a write to the marks, a
// change of how the bank is journalled or locked, or of its layout.
enum class RefusedWrite { kMarks, kJournal, kLayout };
RefusedWrite LastRefusedWrite();

// The outcome of the last operation: 0 and no text when it went well,
// otherwise an SQLite result code (or SQLITE_ERROR for the layer's own
// refusals) and a message that says what went wrong. The latest failure of
// the user operation stays known after a later success clears the outcome:
// a row read back after a refused write must not hide why it was refused.
struct ErrorState {
    int code = 0;
    QString message;
    int failedCode = 0;
    QString failedMessage{};
    quint64 failedIn = 0; // the user operation of that failure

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
        if (newCode != 0) {
            failedCode = newCode;
            failedMessage = newMessage;
            failedIn = CurrentOperation();
        }
    }
    // The last outcome when it failed, else the latest failure of this user
    // operation; code 0 when it had none.
    ErrorState Refusal() const
    {
        if (Failed())
            return {code, message};
        if (failedCode != 0 && failedIn == CurrentOperation())
            return {failedCode, failedMessage};
        return {};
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
    // closed or keeps enough already. Those prepared while the marks could be
    // written are kept apart (`markWrites`): SQLite checks a statement's
    // rights as it is prepared, so one of them reused outside would write
    // the marks unchecked.
    sqlite3_stmt* TakePrepared(const QByteArray& sql, bool markWrites);
    void GiveBackPrepared(const QByteArray& sql, sqlite3_stmt* stmt, bool markWrites);

    // Only the test's session writes the running and the kept marks (Mark,
    // KeptMark): SQLite's authorizer, set on every connection, refuses any
    // other statement that would change them, as it is prepared (and made
    // again after a change of the schema). Open while the session's
    // permission (db/mark_writes.h) lives: the session's own statements then
    // insert, update and delete their rows in the bank's file; nothing ever
    // drops, alters, shadows or adds a trigger or an index to them, and no
    // trigger writes them, but the layer laying out a new bank.
    // Nor does any statement change how the bank is journalled or locked,
    // which the opening set (db/connection.cpp tells which pragmas), nor
    // create, alter or drop a table, index, view or trigger: the layout is
    // the opening's and the upgrade's, made before the authorizer is set.
    // The switches are out of line: the link check finds every call of them
    // (only db/mark_writes.cpp opens and closes the marks' writes, only
    // db/bank_writer.cpp lays a bank out), and nothing outside db/ reaches
    // this layer's handles at all.
    bool MarkWritesOpen() const { return markWrites_ > 0; }
    // The layer's own layout of a new bank (db/bank_writer.cpp) makes them.
    void LayOut(bool layingOut);

    // Closes the handle now; whoever still holds the connection finds it closed.
    void Close();
    // Closes every connection of the process (the program ending in haste).
    static void CloseEvery();
    // Every connection of the process still open.
    static const std::vector<Connection*>& EveryOpen();

private:
    friend class db::MarkWrites;
    void OpenMarkWrites();
    void CloseMarkWrites();

    static int WaitForLock(void* connection, int tries);
    static int Authorize(void* connection, int action, const char* first, const char* second, const char* schema,
                         const char* trigger);

    sqlite3* handle_ = nullptr;
    int busyTimeoutMs_ = 0;
    QElapsedTimer waiting_;
    QString path_;
    ErrorState error_;
    QHash<QByteArray, sqlite3_stmt*> prepared_;
    QHash<QByteArray, sqlite3_stmt*> preparedForMarks_;
    int markWrites_ = 0;
    bool layingOut_ = false;
};

} // namespace db::detail
