#pragma once
#include <QString>

namespace db {

class Database;
class Selected;

// The one plain message a window shows when a change could not be written:
// that it was not saved, and why, from the SQLite code of the failure.
QString NotSavedMessage(int code, const QString& detail);
// The same for the failure of the user operation on the window's connection
// (Database::RefusalCode).
QString NotSavedMessage(const Database& database);
// The same for a select refused on the way to a change (the row to write).
QString NotSavedMessage(const Selected& refused);
// The same for a change refused before it is tried, the bank file replaced
// or moved while the program runs: one that writes no row is refused too.
QString NotSavedOnMovedBankMessage();

// `what` was not done (as in "The marks ... could not be cleared", for a
// write the program makes on its own, or "The question's changes were not
// stored"), finished with why the user operation failed on the window's
// connection. Never "The change was not saved", where the user changed
// nothing or the change has a name of its own.
QString NotDoneMessage(const QString& what, const Database& database);
// The same for the log of a program that has ended: nobody is left to try
// again, so a lock is told as what it was.
QString NotDoneAtTheEndMessage(const QString& what, const Database& database);

// What a window shows in place of figures it could not read: `what` (the
// subject, as in "The statistics") could not be read, and why.
QString NotReadMessage(const QString& what, int code, const QString& detail);
QString NotReadMessage(const QString& what, const Database& database);
QString NotReadMessage(const QString& what, const Selected& refused);

} // namespace db
