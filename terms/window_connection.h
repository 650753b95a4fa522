#pragma once
#include "db/database.h"

// The terminology windows' own connections to the question database.
namespace terms {

// Gives `connection` a fresh connection and answers whether the window can
// go on with it. A file that cannot be used is told ("Cannot open the
// database.  Aborting.") and ends the program. When another program holds
// the file and the user gives up waiting, the old connection stays, and the
// answer is whether there is one (kKeepConnection), or the user has given up
// the operation that asked (kGiveUp: false, nothing told).
enum class OnCancel { kKeepConnection, kGiveUp };
bool Reconnect(db::Database& connection, OnCancel onCancel = OnCancel::kKeepConnection);

} // namespace terms
