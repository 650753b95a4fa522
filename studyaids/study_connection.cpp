#include "studyaids/study_connection.h"

#include "db/database.h"
#include "desktop/database_connection.h"
#include "framework/dispatch.h"
#include "session/failed_connection_end.h"

#include <utility>

namespace study_connection {

bool Reconnect(db::Database& connection)
{
    db::Database fresh;
    const desktop::Connection attempt = desktop::ConnectToQuestionDatabase(fresh);
    switch (attempt) {
    case desktop::Connected::kYes: connection = std::move(fresh); return true;
    // Giving up on the busy file gives up only the window being opened.
    case desktop::Connected::kCancelled: return connection.IsConnected();
    case desktop::Connected::kFailed: break;
    }
    // The open test is filed before the program ends.
    session::FailedConnectionEnd::After(attempt);
    return false;
}

} // namespace study_connection
