#include "session/kept_marks.h"

#include <QStringList>

#include <algorithm>

namespace kept_marks {

bool Keep(db::Database& database, const QSet<QString>& keys)
{
    // Nothing answered before and nothing now writes nothing.
    if (!database.SQLExecute(QStringLiteral("DELETE FROM KeptMark")))
        return false;
    // In the order of the keys, so that a bank holds the same rows for the
    // same session.
    QStringList ordered(keys.cbegin(), keys.cend());
    std::sort(ordered.begin(), ordered.end());
    for (const QString& key : std::as_const(ordered))
        if (!database.SQLExecute(QStringLiteral("INSERT INTO KeptMark (\"Key\") VALUES (?)"), {key}))
            return false;
    return true;
}

bool ClearRunning(db::Database& database, const QList<qlonglong>& markIds)
{
    for (const qlonglong id : markIds)
        if (!database.SQLExecute(QStringLiteral("UPDATE Mark SET XX = '' WHERE ID = ?"), {id}))
            return false;
    return true;
}

bool DropRunning(db::Database& database)
{
    // Also a mark another tool left as NULL or a blank.
    return database.SQLExecute(QStringLiteral("UPDATE Mark SET XX = '' WHERE XX IS NOT ''"));
}

db::Read<QSet<QString>> Kept(db::Database& database)
{
    const db::Selected selected = database.SQLSelect(QStringLiteral("SELECT \"Key\" FROM KeptMark"));
    db::RecordSet rows;
    if (!selected.Into(rows))
        return selected;
    QSet<QString> keys;
    for (; !rows.AtEOF(); rows.MoveNext())
        keys.insert(rows.IdxField(1).StringValue());
    return keys;
}

} // namespace kept_marks
