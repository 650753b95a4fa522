#pragma once
#include "db/database.h"

#include <QString>

#include <functional>

struct sqlite3;

// The one owner of new question keys. A session keeps the keys it counted
// (KeptMark), a saved session's copy names its question by key (Clone), its
// record the keys its test counted (CloneCounted), and a running test holds
// its counted keys: a key given again after its
// question was deleted would make a new question one already counted. So
// every key is given once in a bank's life: a new question takes a key
// above the largest ever given, which the bank keeps in QuestionKey.
//
// A table of its own rather than SQLite's AUTOINCREMENT: that can only be
// declared when Questions is created, so an existing bank would have to be
// copied into a new table (every row and picture, and whatever views or
// triggers other tools made on it would be lost); adding a small table
// changes nothing that is already stored.
namespace db {

// Adds questions, in one transaction (a savepoint within the caller's):
// `insert` gets the first free key and writes its rows under keys from it
// upward; the largest key then in Questions is kept as the largest given.
// The first free key is above the kept one and above every key Questions
// holds (rows another program added have none kept); it reads the kept row
// and the largest key, whatever the size of the bank or its sessions.
// False, with nothing written, when any step fails.
bool AddQuestions(Database& database, const std::function<bool(qint64 firstKey)>& insert);

// Inserts one question row as InsertRecord does, through AddQuestions; its
// key in `key` when it was stored.
bool InsertQuestion(Database& database, ColumnValues columns, qint64* key = nullptr);

namespace detail {

// Which keys an opening reads: those of every keeper (the questions, the
// last session's kept marks, the saved copies, the saved sessions' records)
// at the bank's first opening
// of a run, the questions' alone at a later one. Within a run nothing but
// this program writes the bank (a write of another program's refuses every
// connection and write after it, db/own_writes.h), and what this program
// writes keeps the kept key above every key it names.
enum class KeysRead { kEveryKeeper, kQuestionsAlone };

// Keeps the largest key a bank holds anywhere (Questions, KeptMark, Clone,
// CloneCounted) as the largest given, never below the one kept: in a bank that has no
// QuestionKey yet (an older bank as it opens, a new one as it is written:
// its questions took SQLite's keys 1 upward in an empty table), or one whose
// kept key fell below a key the bank names. Within the caller's transaction;
// a table or column that is missing counts no key. The keepers' key indexes
// are made first. SQLITE_OK or the failure's code.
int KeepLargestKey(sqlite3* handle);

// Whether the kept largest key is below a key the bank names (a question's,
// and with kEveryKeeper a kept mark's, a saved copy's or a key a saved
// session's record names), or no row keeps it,
// or it is no number: another tool added questions or keys, set it lower or
// deleted its row. A read of the kept row and of the largest key of each
// keeper read (db/question_keys.cpp tells how); false when a table or column
// is missing (a missing CloneCounted names no key). A record's words that
// are no keys as this program writes them (db/saved_keys.h) name none.
bool LargestKeyBelowKeepers(sqlite3* handle, KeysRead read);
// Raising it is keeping it again: KeepLargestKey.

// Whether KeptMark or Clone lacks the plain index of the keys it names, as
// MakeKeyIndexes makes it, or still has the one an earlier version made on
// an expression; making them (and dropping that), within the caller's
// transaction.
bool LacksKeyIndexes(sqlite3* handle);
int MakeKeyIndexes(sqlite3* handle);

} // namespace detail

} // namespace db
