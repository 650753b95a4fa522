#include "selection/saved_session_counts.h"

#include "db/question_columns.h"
#include "db/session_copy_columns.h"
#include "framework/text.h"
#include "session/kept_marks.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <vector>

namespace selection {

namespace {

// A question as a copy keeps it: its texts trimmed, as the save wrote them.
QString Fingerprint(const db::RecordSet& row, int first)
{
    QStringList parts;
    for (int column = first; column < first + 6; ++column)
        parts.append(fw::Trim(row.IdxField(column).StringValue()));
    return parts.join(QChar(0x1f));
}

struct KeylessCopy {
    int position;
    bool answered;
    QString fingerprint, qnum, call;
};

struct Candidate {
    QString key, qnum, call;
};

// The key of the one question the copy names, or none.
QString KeyNamed(const QHash<QString, QList<Candidate>>& byText, const KeylessCopy& copy)
{
    const QList<Candidate> found = byText.value(copy.fingerprint);
    if (found.size() == 1)
        return found.first().key;
    QString key;
    for (const Candidate& candidate : found)
        if (candidate.qnum == copy.qnum && candidate.call == copy.call) {
            if (!key.isEmpty())
                return QString(); // alike in every way: none is named
            key = candidate.key;
        }
    return key;
}

} // namespace

db::Read<StoredCounts> SavedSessionCounts(db::Database& database, const QString& bookmark)
{
    // The keys of the answered copies as one text, and whether any copy
    // carries no key: one row, however large the session, so that a session
    // saved by this version costs a scan of its rows and its keys alone.
    const db::Selected selected = database.SQLSelect(
        QStringLiteral("SELECT group_concat(CASE WHEN XX = ? THEN Clone END, char(31)), "
                       "count(CASE WHEN Clone IS NULL OR Clone = '' THEN 1 END) "
                       "FROM Clone WHERE UPPER(Bookmark) = UPPER(?)"),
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

    // Copies saved by an earlier version, without their question's key: their
    // positions in the session and their texts.
    const db::Selected keylessRows = database.SQLSelect(
        QStringLiteral("SELECT pos, XX = ?, Question, Answer, A, B, C, D, QNUM, Call FROM "
                       "(SELECT row_number() OVER (ORDER BY rowid) AS pos, Clone, XX, Question, Answer, A, B, C, D, "
                       "QNUM, Call FROM Clone WHERE UPPER(Bookmark) = UPPER(?)) "
                       "WHERE Clone IS NULL OR Clone = '' ORDER BY pos"),
        {kept_marks::kRunning, bookmark});
    if (!keylessRows.Into(rows))
        return keylessRows;
    std::vector<KeylessCopy> keyless;
    for (; !rows.AtEOF(); rows.MoveNext())
        keyless.push_back({rows.IdxField(1).StringValue().toInt(), rows.IdxField(2).StringValue() == QLatin1String("1"),
                           Fingerprint(rows, 3), fw::Trim(rows.IdxField(9).StringValue()),
                           fw::Trim(rows.IdxField(10).StringValue())});
    // The bank's questions are read once to find the one each names.
    const db::Selected bank = database.SQLSelect(
        QStringLiteral("SELECT ID, Question, Answer, A, B, C, D, QNUM, Call FROM Questions ORDER BY ID"));
    db::RecordSet questions;
    if (!bank.Into(questions))
        return bank;
    QHash<QString, QList<Candidate>> byText;
    for (; !questions.AtEOF(); questions.MoveNext())
        byText[Fingerprint(questions, 2)].append({questions.IdxField(1).StringValue(),
                                                  fw::Trim(questions.IdxField(8).StringValue()),
                                                  fw::Trim(questions.IdxField(9).StringValue())});
    for (const KeylessCopy& copy : keyless) {
        const QString key = KeyNamed(byText, copy);
        if (!key.isEmpty()) {
            counts.keysOfCopies.insert(copy.position, key);
            if (copy.answered)
                counts.keys.insert(key);
        } else if (copy.answered) {
            counts.keylessPositions.insert(copy.position);
        }
    }
    return counts;
}

std::optional<StoredCounts> CountsOfKeyedCopies(db::RowsView copies)
{
    const int keyColumn = copies.FieldPosition(session_copy::Clone);
    const int markColumn = copies.FieldPosition(questions::XX);
    if (keyColumn == 0 || markColumn == 0)
        return std::nullopt;
    StoredCounts counts;
    for (db::RowsCopy row = copies.Duplicate(); !row.AtEOF(); row.MoveNext()) {
        const QString key = row.IdxField(keyColumn).StringValue();
        if (key.isEmpty())
            return std::nullopt;
        if (row.IdxField(markColumn).StringValue() == kept_marks::kRunning)
            counts.keys.insert(key);
    }
    return counts;
}

} // namespace selection
