#include "session/kept_marks.h"

namespace kept_marks {

bool Keep(db::Database& database, const QStringList& keys)
{
    // Only marked rows are written: most of a large bank's are empty.
    if (!database.SQLExecute(QStringLiteral("UPDATE Mark SET XX = '' WHERE XX IS NOT ''")))
        return false;
    if (keys.isEmpty())
        return true;
    db::RecordSet rows;
    if (!database.SQLSelect(QStringLiteral("SELECT ID FROM Mark ORDER BY ID LIMIT ?"), {qlonglong(keys.size())})
             .Into(rows))
        return false;
    for (const QString& key : keys) {
        if (rows.AtEOF())
            break;
        if (!database.SQLExecute(QStringLiteral("UPDATE Mark SET XX = ?, \"Key\" = ? WHERE ID = ?"),
                                 {kKept, key, rows.IdxField(1).StringValue().toLongLong()}))
            return false;
        rows.MoveNext();
    }
    return true;
}

bool DropRunning(db::Database& database)
{
    // Also a mark another tool left as NULL or a blank.
    return database.SQLExecute(QStringLiteral("UPDATE Mark SET XX = '' WHERE XX IS NOT '' AND XX IS NOT ?"), {kKept});
}

db::Read<QSet<QString>> Kept(db::Database& database)
{
    const db::Selected selected = database.SQLSelect(QStringLiteral("SELECT \"Key\" FROM Mark WHERE XX = ?"), {kKept});
    db::RecordSet rows;
    if (!selected.Into(rows))
        return selected;
    QSet<QString> keys;
    for (; !rows.AtEOF(); rows.MoveNext())
        keys.insert(rows.IdxField(1).StringValue());
    return keys;
}

} // namespace kept_marks
