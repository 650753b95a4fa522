#pragma once

namespace db {

// Closes every database connection of the process at once, rolling back
// whatever was not committed. For a program that ends in haste; a Database
// used afterwards reports that it is not connected.
void CloseEveryConnection();

} // namespace db
