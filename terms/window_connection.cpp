/*
 * Builds a connection in a separate object and moves it into the caller's only on success, so a
 * cancel leaves the old one in place. On cancel the answer follows the OnCancel choice. A failure
 * goes to the session's ending step.
 */
#include "terms/window_connection.h"

#include "desktop/database_connection.h"
#include "framework/dispatch.h"
#include "session/failed_connection_end.h"

#include <utility>

namespace terms {

bool Reconnect(db::Database& connection, OnCancel onCancel)
{
    db::Database fresh;
    const desktop::Connection attempt = desktop::ConnectToQuestionDatabase(fresh);
    switch (attempt) {
    case desktop::Connected::kYes: connection = std::move(fresh); return true;
    case desktop::Connected::kCancelled:
        // With kKeepConnection, a window that never had a connection still gets false.
        return onCancel == OnCancel::kKeepConnection && connection.IsConnected();
    case desktop::Connected::kFailed: break;
    }
    // The open test is filed before the program ends.
    session::FailedConnectionEnd::After(attempt);
    return false;
}

} // namespace terms
