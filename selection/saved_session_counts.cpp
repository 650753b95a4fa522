#include "selection/saved_session_counts.h"

#include "db/question_columns.h"
#include "db/rows_view.h"
#include "db/session_copy_columns.h"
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

// Whether a copy's text is a key as the save writes it: a plain number (no
// sign, no leading zero) of a key's length. Other text names no question.
bool IsKey(const QString& text)
{
    if (text.isEmpty() || text.size() > 18 || text.front() == u'0')
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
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

db::Read<StoredCounts> SavedSessionCounts(db::Database& database, const QString& bookmark, db::RowsView copies)
{
    // The keys of the answered copies, from the rows just read: no second
    // read of the session and no look-up per copy. A key names its question
    // for life: the copy of a question deleted since counts by its key, which
    // is never given again, and names no question in the bank.
    StoredCounts counts;
    const int keyAt = copies.FieldPosition(session_copy::Clone);
    const int markAt = copies.FieldPosition(questions::XX);
    bool anyWithoutKey = false;
    for (db::RowsCopy row = copies.Duplicate(); !row.AtEOF(); row.MoveNext()) {
        const QString key = row.IdxField(keyAt).StringValue();
        if (!IsKey(key))
            anyWithoutKey = true;
        else if (row.IdxField(markAt).StringValue() == kept_marks::kRunning)
            counts.keys.insert(key);
    }
    if (!anyWithoutKey)
        return counts;
    db::RecordSet rows;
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
