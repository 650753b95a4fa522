#pragma once

namespace db {

// Why Database::Connect could not connect, in the terms the user is told.
enum class OpenFailure {
    kNone,         // connected, or not tried yet
    kMissing,      // no file at the path
    kNotADatabase, // a folder, an empty file, or a file that is no SQLite database
    kDamaged,      // a database whose pages fail the integrity check
    kIncomplete,   // a database that lacks a table or a column the program uses;
                   // the connection's error message names what is missing
    kUnusable,     // a sound database declared in a way this program cannot work
                   // with (a view in a table's place, a table without row ids,
                   // a chapter column that bends comparisons, an index on
                   // UPPER); the connection's error message names it
    kReadOnly,     // the file may be read but not written
    kLocked,       // another program holds it locked
    kFull,         // its disk is full: what an older bank lacks could not be added
    kFullForLog,   // its disk is full: a bank another program left in write-ahead
                   // logging could not be brought back to the rollback journal
    kLaterVersion, // written by a later version of the program (its user_version
                   // above kSchemaVersion), not yet accepted for this claim
                   // (BankClaim::AcceptLaterVersion): nothing was written
    kNotClaimed,   // not the file this program claimed (db/bank_claim.h): another
                   // program holds it, or it was put in the claimed one's place;
                   // the connection's error message says which
    // An earlier version's bank, opened from a claim that cannot name its
    // saved sessions (db/earlier_sessions.h): nothing was written.
    kEarlierSessionsUnnamed,
    // The naming of an earlier version's saved sessions was stopped (its
    // progress answered false): rolled back, nothing written.
    kNamingStopped,
    kUnreadable,   // any other reason (no permission to read, an I/O error)
};

// What an SQLite result code met while reading a file says about the file:
// kLocked, kNotADatabase, kDamaged, kReadOnly, kFull, or kUnreadable for the rest.
OpenFailure FailureOfCode(int sqliteCode);

// How much of the file Connect reads to make sure of it.
enum class OpeningCheck {
    kSchema,    // the table list: quick, enough to know it is a database
    kEveryPage, // also every page (PRAGMA quick_check): a damaged page is found now,
                // not later as rows that seem to be missing
};

} // namespace db
