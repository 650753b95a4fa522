#include "session/counted_record.h"

#include "db/failure_hook.h"
#include "db/saved_keys.h"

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

// The keys a record names. A word that is no key as this program writes
// keys (another tool's "abc", "-5", "1.5") names no question: left out, so
// that nothing counts it or keeps it, and logged. The opening keeps the
// largest key given above the words it keeps (db/question_keys.h).
QSet<QString> Split(const QString& bookmark, const QString& joined)
{
    QSet<QString> keys;
    QStringList others;
    db::ForEachRecordWord(QStringView(joined), [&](QStringView word) {
        if (db::IsSavedKey(word))
            keys.insert(word.toString());
        else
            others.append(u'"' + word.toString() + u'"');
    });
    if (!others.isEmpty())
        qCWarning(db::lcDatabase).noquote()
            << QStringLiteral("Saved session %1's record of what it counted holds words that are no question keys, "
                              "left out of what its load counts: %2")
                   .arg(bookmark, others.join(QStringLiteral(", ")));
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
    return std::optional<QSet<QString>>(Split(bookmark, row.IdxField(1).StringValue()));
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
