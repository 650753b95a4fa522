#include "selection/saved_session_counts.h"

#include "framework/text.h"
#include "session/kept_marks.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace selection {

namespace {

// The question a copy's key names, when the key is a plain number as the
// save writes it (no sign, no leading zero): other text names no question.
QString KeyNamedBy(const QString& copy)
{
    return QStringLiteral("CASE WHEN %1.Clone GLOB '[1-9]*' AND %1.Clone NOT GLOB '*[^0-9]*' AND "
                          "length(%1.Clone) <= 18 THEN CAST(%1.Clone AS INTEGER) END")
        .arg(copy);
}

// A question as a copy keeps it: its texts trimmed, as the save wrote them.
QString Fingerprint(const db::RecordSet& row, int first)
{
    QStringList parts;
    for (int column = first; column < first + 6; ++column)
        parts.append(fw::Trim(row.IdxField(column).StringValue()));
    return parts.join(QChar(0x1f));
}

// A copy saved without a key: where it stands, and what it holds.
struct Copy {
    int position;
    bool answered;
    QString fingerprint;
};

// The keys of the bank's questions that hold each of `wanted`'s texts: only
// what the copies without a key look for is kept. The select made, refused
// or not; `found` filled when it was not.
db::Selected ReadBank(db::Database& database, const QSet<QString>& wanted, QHash<QString, QStringList>& found)
{
    const db::Selected bank =
        database.SQLSelect(QStringLiteral("SELECT ID, Question, Answer, A, B, C, D FROM Questions ORDER BY ID"));
    db::RecordSet questions;
    if (!bank.Into(questions))
        return bank;
    for (; !questions.AtEOF(); questions.MoveNext()) {
        const QString text = Fingerprint(questions, 2);
        if (wanted.contains(text))
            found[text].append(questions.IdxField(1).StringValue());
    }
    return bank;
}

} // namespace

db::Read<StoredCounts> SavedSessionCounts(db::Database& database, const QString& bookmark)
{
    // The keys of the answered copies, and how many copies have no key: one
    // row, however large the session, and no look-up per copy. A key names
    // its question for life: the copy of a question deleted since counts by
    // its key, which is never given again, and names no question in the bank.
    const db::Selected selected = database.SQLSelect(
        QStringLiteral("SELECT group_concat(CASE WHEN XX = ? THEN %1 END, char(31)), "
                       "count(CASE WHEN %1 IS NULL THEN 1 END) FROM Clone AS c WHERE UPPER(Bookmark) = UPPER(?)")
            .arg(KeyNamedBy(QStringLiteral("c"))),
        {kept_marks::kRunning, bookmark});
    db::RecordSet rows;
    if (!selected.Into(rows))
        return selected;
    StoredCounts counts;
    const QString keys = rows.AtEOF() ? QString() : rows.IdxField(1).StringValue();
    for (const QStringView key : QStringView(keys).split(QChar(31), Qt::SkipEmptyParts))
        counts.keys.insert(key.toString());
    if (rows.AtEOF() || rows.IdxField(2).StringValue().toInt() == 0)
        return counts;

    // The copies without a key: their positions in the session, and, for
    // those saved without one, their texts; a text that is no key as the
    // save writes it names no question.
    const db::Selected otherRows = database.SQLSelect(
        QStringLiteral("SELECT c.pos, c.answered, c.keyless, c.Question, c.Answer, c.A, c.B, c.C, c.D FROM "
                       "(SELECT row_number() OVER (ORDER BY rowid) AS pos, XX = ? AS answered, "
                       "coalesce(Clone, '') = '' AS keyless, Question, Answer, A, B, C, D, Clone "
                       "FROM Clone WHERE UPPER(Bookmark) = UPPER(?)) AS c WHERE %1 IS NULL ORDER BY c.pos")
            .arg(KeyNamedBy(QStringLiteral("c"))),
        {kept_marks::kRunning, bookmark});
    if (!otherRows.Into(rows))
        return otherRows;
    std::vector<Copy> keyless;
    QSet<QString> wanted;
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const Copy copy{rows.IdxField(1).StringValue().toInt(), rows.IdxField(2).StringValue() == QLatin1String("1"),
                        Fingerprint(rows, 4)};
        if (rows.IdxField(3).StringValue() == QLatin1String("1")) {
            keyless.push_back(copy);
            wanted.insert(copy.fingerprint);
            continue;
        }
        counts.keysOfCopies.insert(copy.position, QString());
        if (copy.answered)
            counts.keylessPositions.insert(copy.position);
    }
    QHash<QString, QStringList> found;
    if (!keyless.empty())
        if (const db::Selected read = ReadBank(database, wanted, found); read.Failed())
            return read;
    for (const Copy& copy : keyless) {
        const QStringList holding = found.value(copy.fingerprint);
        const QString key = holding.size() == 1 ? holding.first() : QString();
        counts.keysOfCopies.insert(copy.position, key);
        if (!copy.answered)
            continue;
        if (key.isEmpty())
            counts.keylessPositions.insert(copy.position);
        else
            counts.keys.insert(key);
    }
    return counts;
}

} // namespace selection
