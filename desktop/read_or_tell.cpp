/*
 * Turns a refused select into one failure box, so callers only branch on the returned bool.
 */
#include "desktop/read_or_tell.h"

#include "db/not_saved.h"
#include "framework/dialogs.h"

namespace desktop {

bool ReadOrTell(const db::Selected& selected, db::RecordSet& rows, const QString& what)
{
    if (selected.Into(rows))
        return true;
    // Into failed, so the user is told before false returns.
    TellNotRead(selected, what);
    return false;
}

void TellNotRead(const db::Selected& refused, const QString& what)
{
    fw::TellFailure(db::NotReadMessage(what, refused));
}

} // namespace desktop
