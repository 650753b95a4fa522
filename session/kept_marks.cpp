/*
 * Reads every Key column of KeptMark into a set, and returns the select's failure instead when the
 * read fails.
 */
#include "session/kept_marks.h"

namespace kept_marks {

db::Read<QSet<QString>> Kept(db::Database& database)
{
    const db::Selected selected = database.SQLSelect(QStringLiteral("SELECT \"Key\" FROM KeptMark"));
    db::RecordSet rows;
    if (!selected.Into(rows))
        return selected;
    QSet<QString> keys;
    keys.reserve(rows.RecordCount());
    // Duplicate keys collapse into one, and an empty table gives an empty set.
    for (; !rows.AtEOF(); rows.MoveNext())
        keys.insert(rows.IdxField(1).StringValue());
    return keys;
}

} // namespace kept_marks
