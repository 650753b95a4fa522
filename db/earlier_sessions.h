#pragma once
#include <QtGlobal>

// The opening that gives a bank its record of what each saved session
// counted (db/session_count_columns.h) names, in the same transaction, what
// the sessions an earlier version saved had counted. Naming a copy needs the
// chapters' rules, which live above this layer: whoever claims the bank
// hands the naming in with the claim (db/bank_claim.h), and every connection
// opened from that claim runs it. A bank that lacks the record, opened from
// a claim without a naming, is refused (OpenFailure::kEarlierSessionsUnnamed)
// with nothing written.
namespace db {

class Database;

// What a naming tells as it goes, and where it is stopped.
class NamingProgress {
public:
    virtual ~NamingProgress() = default;
    // The bank holds saved copies to name, and nothing of them has been read
    // yet. False stops the naming before it begins.
    virtual bool Begins() { return true; }
    // `done` of `all` copies gone through: asked at least every few hundred
    // copies and between the naming's reads of the bank. False stops the
    // naming: it returns kStopped at once, the transaction left for its
    // caller to roll back.
    virtual bool Went(qint64 done, qint64 all) = 0;
    // Every copy named, before the commit. False rolls it all back.
    virtual bool Commits() { return true; }
    // The naming is over: committed, rolled back or failed.
    virtual void Over() {}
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

// What a claim's openings name an earlier version's sessions with, and who
// is told as they go (nobody when `progress` is null). Both outlive the
// claim. Without a naming such a bank is refused.
struct SessionNaming {
    EarlierSessionNaming naming = nullptr;
    NamingProgress* progress = nullptr;
};

} // namespace db
