#include "selection/earlier_sessions.h"

#include "db/question_columns.h"
#include "db/rows_view.h"
#include "db/session_copy_columns.h"
#include "session/copy_naming.h"
#include "session/counted_record.h"
#include "session/kept_marks.h"
#include "testwindow/copy_keys.h"

#include <QHash>
#include <QSet>

namespace selection {

db::NamingOutcome NameEarlierSessions(db::Database& database, db::NamingProgress& progress)
{
    using db::NamingOutcome;
    (void)progress;
    db::RecordSet copies;
    if (!database.SQLSelect(QStringLiteral("SELECT * FROM Clone ORDER BY rowid")).Into(copies))
        return NamingOutcome::kFailed;
    if (copies.AtEOF())
        return NamingOutcome::kNamed;
    QHash<qint64, QString> named;
    if (!copy_naming::KeylessCopies(database, copies).Into(named))
        return NamingOutcome::kFailed;
    db::RowsCopy row = db::RowsView(copies).Duplicate();
    const int keyAt = copies.FieldPosition(session_copy::Clone);
    const int markAt = copies.FieldPosition(questions::XX);
    const int sessionAt = copies.FieldPosition(session_copy::Bookmark);
    const QByteArray running = kept_marks::kRunning.toUtf8();
    // Every session, in the order its first copy was saved, with the keys
    // its answered copies name.
    QList<QString> sessions;
    QHash<QString, QSet<QString>> counted;
    for (; !row.AtEOF(); row.MoveNext()) {
        const QString session = row.IdxField(sessionAt).StringValue();
        auto found = counted.find(session);
        if (found == counted.end()) {
            sessions.append(session);
            found = counted.insert(session, {});
        }
        const std::optional<qint64> id = row.RowId();
        QString key = row.IdxField(keyAt).StringValue();
        if (!CopyKeys::IsSavedKey(key)) {
            key = id ? named.value(*id) : QString();
            if (key.isEmpty())
                continue;
            if (!database.SQLExecute(QStringLiteral("UPDATE Clone SET Clone = ? WHERE _rowid_ = ?"), {key, *id}))
                return NamingOutcome::kFailed;
        }
        if (row.IdxCell(markAt).Is(running))
            found->insert(key);
    }
    for (const QString& session : std::as_const(sessions))
        if (!counted_record::Write(database, session, counted.value(session)))
            return NamingOutcome::kFailed;
    return NamingOutcome::kNamed;
}

} // namespace selection
