#include "studyaids/study_connection.h"

#include "db/database.h"
#include "desktop/database_connection.h"
#include "framework/dispatch.h"

#include <utility>

namespace study_connection {

bool Reconnect(db::Database& connection)
{
    db::Database fresh;
    switch (desktop::ConnectToQuestionDatabase(fresh)) {
    case desktop::Connected::kYes: connection = std::move(fresh); return true;
    // Giving up on the busy file gives up only the window being opened.
    case desktop::Connected::kCancelled: return connection.IsConnected();
    case desktop::Connected::kFailed: break;
    }
    desktop::FailedConnection::Quit();
    return false;
}

} // namespace study_connection
