/*
 * Opens the connection's mark writes when a MarkWrites is made and closes them when it is
 * destroyed, so writes last exactly its lifetime.
 */
#include "db/mark_writes.h"

#include "db/connection.h"
#include "db/database.h"

namespace db {

MarkWrites::MarkWrites(Database& database, const MarkWritesKey& /*key*/) : connection_(database.connection_)
{
    connection_->OpenMarkWrites();
}

MarkWrites::~MarkWrites()
{
    connection_->CloseMarkWrites();
}

} // namespace db
