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

bool Holds(db::Database& database, const QSet<QString>& keys)
{
    db::RecordSet rows;
    if (!database.SQLSelect(QStringLiteral("SELECT \"Key\", typeof(\"Key\") = 'text' FROM KeptMark")).Into(rows) ||
        rows.RecordCount() != keys.size())
        return false;
    QSet<QString> seen;
    seen.reserve(keys.size());
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const QString key = rows.IdxField(1).StringValue();
        if (rows.IdxField(2).StringValue() != QLatin1String("1") || !keys.contains(key) || seen.contains(key))
            return false;
        seen.insert(key);
    }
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
