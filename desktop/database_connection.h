#pragma once
#include "db/database.h"

#include <QString>

// Connecting a window to the question database, and telling the user why
// it could not be done.
namespace desktop {

enum class Connected {
    kYes,
    kCancelled, // another program kept the file locked and the user gave up waiting
    kFailed,    // the user has been told why: "Cannot open the database.  Aborting.", or
                // chose not to open a bank a later version of the program wrote
};

class Connection;

// Connects `connection` to the bank the program claimed (db::ClaimInUse),
// reading as much of it as `check` says. While another program keeps the
// file locked the user is told it is busy and may retry or cancel. A bank a
// later version of the program wrote is told before anything is written to
// it, once for the claim: the user opens it anyway, or not. Any other
// failure is told with its reason; ending the program, or not, is the caller's.
Connection ConnectToQuestionDatabase(db::Database& connection, db::OpeningCheck check = db::OpeningCheck::kSchema);

// "Cannot open the database.  Aborting." and, on its own line, why the file
// at path could not be used (for a missing file, how to install it); detail
// is what SQLite said, shown only when no plainer reason is known, or what
// an incomplete database lacks.
QString CannotOpenMessage(db::OpenFailure why, const QString& path, const QString& detail = QString());
// The same for a connection that failed.
QString CannotOpenMessage(const db::Database& failed);

// The status the program ends with when the bank cannot be opened, or the
// user gave up waiting for it while the hub opened.
inline constexpr int kStatusBankNotOpened = 5;

// A bank that cannot be opened, or is found damaged, ends the program with
// kStatusBankNotOpened: besides the hub's End (frmContents::EndProgram), the
// only road out. Only an attempt that did not connect hands one out
// (Connection::Failed, TellDamaged): no other code makes one.
class FailedConnection {
public:
    // Defined once, out of line, beside the token's one maker here.
    void Quit() const;
    FailedConnection(const FailedConnection&) = delete;
    FailedConnection& operator=(const FailedConnection&) = delete;

private:
    friend class Connection;
    FailedConnection() = default;
};

// What an attempt to connect answered; it reads as its Connected.
class [[nodiscard]] Connection {
public:
    operator Connected() const { return outcome_; }
    // The road out of an attempt that did not connect (failed, or the user
    // gave up waiting); none when it connected.
    const FailedConnection* Failed() const { return outcome_ == Connected::kYes ? nullptr : &failed_; }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

private:
    friend Connection ConnectToQuestionDatabase(db::Database&, db::OpeningCheck);
    friend Connection TellDamaged(const db::Database&);
    explicit Connection(Connected outcome) : outcome_(outcome) {}
    Connected outcome_;
    FailedConnection failed_;
};

// A bank found damaged once it was open (a read met a damaged page): told as
// "Cannot open the database.  Aborting.", and answered as a failed attempt.
Connection TellDamaged(const db::Database& connection);

} // namespace desktop
