#pragma once
#include <QtGlobal>

// The opening that gives a bank its record of what each saved session
// counted (db/session_count_columns.h) names, in the same transaction, what
// the sessions an earlier version saved had counted. Naming a copy needs the
// chapters' rules, which live above this layer: the saved sessions' feature
// hands its naming in here as it registers.
namespace db {

class Database;

// What a naming tells as it goes, and where it is stopped: it asks at least
// every few hundred copies and between its reads of the bank.
class NamingProgress {
public:
    virtual ~NamingProgress() = default;
    // `done` of `all` copies gone through. False stops the naming: it
    // returns kStopped at once, the transaction left for its caller to roll
    // back.
    virtual bool Went(qint64 done, qint64 all) = 0;
};

enum class NamingOutcome {
    kNamed,   // every session has its record
    kFailed,  // a read or a write failed (the connection's error says which)
    kStopped, // NamingProgress::Went answered false
};

// Writes the record of every saved session that has none, on `database`,
// inside the opening's open transaction; the opening commits on kNamed and
// rolls back on anything else, with nothing written.
using EarlierSessionNaming = NamingOutcome (*)(Database& database, NamingProgress& progress);

// The naming every later opening that makes the record runs. Without one,
// the record is not made: the sessions are then named at their load.
void SetEarlierSessionNaming(EarlierSessionNaming naming);

namespace detail {
EarlierSessionNaming RegisteredNaming();
}

} // namespace db
