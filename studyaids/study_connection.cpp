#include "studyaids/study_connection.h"

#include "db/database.h"
#include "desktop/database_connection.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"

#include <utility>

namespace study_connection {

bool Reconnect(db::Database& connection)
{
    db::Database fresh;
    switch (desktop::ConnectToQuestionDatabase(fresh)) {
    case desktop::Connected::kYes: connection = std::move(fresh); return true;
    case desktop::Connected::kCancelled:
        if (connection.IsConnected())
            return true;
        fw::MsgBox(desktop::CannotOpenMessage(fresh));
        break;
    case desktop::Connected::kFailed: break;
    }
    fw::Quit();
    return false;
}

} // namespace study_connection
