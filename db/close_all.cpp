/*
 * Gives callers outside db::detail the connection layer's close-everything step.
 */
#include "db/close_all.h"

#include "db/connection.h"

namespace db {

void CloseEveryConnection()
{
    detail::Connection::CloseEvery();
}

} // namespace db
