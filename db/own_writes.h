#pragma once
#include "db/bank_claim.h"

#include <QByteArray>

// The bank is written only as this program's own last commit left it. SQLite
// locks the file only while a statement runs: between two answers another
// program may write it, copy a backup over it in place or switch it to
// write-ahead logging, and SQLite would go on writing onto whatever it finds.
// So, once the first connection has opened the bank, the file's header (its
// change counter, page count and journal mode, which every commit rewrites)
// is noted as each of this program's commits ends, and compared before each
// write begins: SQLite opens the write's rollback journal only onto a file
// whose header is the one noted. A header found changed refuses every write
// for the rest of the run, as a replaced file is refused. The log files of
// write-ahead logging are never opened once the opening brought the bank
// back to the rollback journal.
namespace db::detail {

// From the first connection's opening until the claim lets go: the claimed
// file, read through `descriptor` (the claim's own).
void NoteOwnWrites(int descriptor);
void StopNotingOwnWrites(int descriptor);
// Whether the file was written by another program since this one's last
// commit (for the rest of the run once it was).
bool WrittenByAnother(int descriptor);
// Whether this run notes its own writes to `file` already (an opening of it
// was made under the claim), and no other program has written it since.
bool NotingOwnWritesTo(const FileIdentity& file);

// SQLite's file calls (db/opening_check.cpp): `path` as SQLite names the bank
// file, a connection's opening found it to be `file`.
void NoteBankPath(const QByteArray& path, const FileIdentity& file);
// Whether SQLite may open `path` (a file beside the bank: its journal, or a
// log of write-ahead logging); true for any other file.
bool MayOpenBeside(const char* path);
// SQLite removed `path`: a journal of the bank removed ends a commit.
void NoteRemoved(const char* path);

} // namespace db::detail
