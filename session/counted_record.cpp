#include "session/counted_record.h"


#include <QStringList>

#include <algorithm>

namespace counted_record {

namespace {

// One text, the keys in ascending order, separated by single spaces: one
// row per session, however many it counted.
QString Joined(const QSet<QString>& keys)
{
    QList<qlonglong> numbers;
    numbers.reserve(keys.size());
    QStringList others;
    for (const QString& key : keys) {
        bool number = false;
        const qlonglong value = key.toLongLong(&number);
        if (number)
            numbers.append(value);
        else
            others.append(key);
    }
    std::sort(numbers.begin(), numbers.end());
    QString joined;
    joined.reserve(int(keys.size()) * 7);
    for (const qlonglong value : std::as_const(numbers)) {
        if (!joined.isEmpty())
            joined += u' ';
        joined += QString::number(value);
    }
    for (const QString& other : std::as_const(others)) {
        if (!joined.isEmpty())
            joined += u' ';
        joined += other;
    }
    return joined;
}

QSet<QString> Split(const QString& joined)
{
    QSet<QString> keys;
    const QStringList parts = joined.split(u' ', Qt::SkipEmptyParts);
    keys.reserve(parts.size());
    for (const QString& part : parts)
        keys.insert(part);
    return keys;
}

} // namespace

db::Read<std::optional<QSet<QString>>> Of(db::Database& database, const QString& bookmark)
{
    db::RecordSet row;
    if (const db::Selected read = database.SQLSelect(
            QStringLiteral("SELECT Keys FROM CloneCounted WHERE Bookmark = ? ORDER BY _rowid_ DESC LIMIT 1"),
            {bookmark});
        !read.Into(row))
        return read;
    if (row.AtEOF())
        return std::optional<QSet<QString>>();
    return std::optional<QSet<QString>>(Split(row.IdxField(1).StringValue()));
}

bool Write(db::Database& database, const QString& bookmark, const QSet<QString>& keys)
{
    return Delete(database, bookmark) &&
        database.SQLExecute(QStringLiteral("INSERT INTO CloneCounted (Bookmark, Keys) VALUES (?, ?)"),
                            {bookmark, Joined(keys)});
}

bool Delete(db::Database& database, const QString& bookmark)
{
    return database.SQLExecute(QStringLiteral("DELETE FROM CloneCounted WHERE UPPER(Bookmark) = UPPER(?)"),
                               {bookmark});
}

bool DeleteEvery(db::Database& database)
{
    return database.SQLExecute(QStringLiteral("DELETE FROM CloneCounted"));
}

} // namespace counted_record
