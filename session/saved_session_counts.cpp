// The reader of a saved session's counts (testwindow/stored_counts.h).
#include "db/question_columns.h"
#include "db/rows_view.h"
#include "db/session_copy_columns.h"
#include "framework/text.h"
#include "session/kept_marks.h"
#include "testwindow/stored_counts.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <array>
#include <vector>

namespace {

// The columns a question is matched by: its text, answer and options.
using TextColumns = std::array<int, 6>;

// A question as a copy keeps it: its texts trimmed, as the save wrote them.
QString Fingerprint(db::RowsView row, const TextColumns& columns)
{
    QStringList parts;
    for (const int column : columns)
        parts.append(fw::Trim(column > 0 ? row.Text(column) : QString()));
    return parts.join(QChar(0x1f));
}

TextColumns TextColumnsOf(db::RowsView set)
{
    namespace q = questions;
    return {set.FieldPosition(q::Question), set.FieldPosition(q::Answer), set.FieldPosition(q::A),
            set.FieldPosition(q::B),        set.FieldPosition(q::C),      set.FieldPosition(q::D)};
}

// A copy without a key as the save writes it: its row, and what it holds.
struct Copy {
    qint64 row;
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
    const TextColumns columns{2, 3, 4, 5, 6, 7};
    for (; !questions.AtEOF(); questions.MoveNext()) {
        const QString text = Fingerprint(questions, columns);
        if (wanted.contains(text))
            found[text].append(questions.IdxField(1).StringValue());
    }
    return bank;
}

} // namespace

db::Read<StoredCounts> StoredCounts::SavedSession(db::Database& database, db::RowsView copies)
{
    // The keys of the answered copies, from the rows just read: no second
    // read of the session and no look-up per copy. A key names its question
    // for life: the copy of a question deleted since counts by its key, which
    // is never given again, and names no question in the bank.
    StoredCounts counts;
    const int keyAt = copies.FieldPosition(session_copy::Clone);
    const int markAt = copies.FieldPosition(questions::XX);
    const TextColumns textAt = TextColumnsOf(copies);
    std::vector<Copy> unkeyed;
    QSet<QString> wanted;
    for (db::RowsCopy row = copies.Duplicate(); !row.AtEOF(); row.MoveNext()) {
        const QString key = row.IdxField(keyAt).StringValue();
        const bool answered = row.IdxField(markAt).StringValue() == kept_marks::kRunning;
        if (CopyKeys::IsSavedKey(key)) {
            if (answered)
                counts.keys.insert(key);
            continue;
        }
        // A copy is known by its row: the session's rows always have one.
        const std::optional<qint64> id = row.RowId();
        if (!id)
            continue;
        unkeyed.push_back({*id, answered, Fingerprint(row, textAt)});
        wanted.insert(unkeyed.back().fingerprint);
    }
    if (unkeyed.empty())
        return counts;
    QHash<QString, QStringList> found;
    if (const db::Selected read = ReadBank(database, wanted, found); read.Failed())
        return read;
    for (const Copy& copy : unkeyed) {
        const QStringList holding = found.value(copy.fingerprint);
        const QString key = holding.size() == 1 ? holding.first() : QString();
        counts.copies.Settle(copy.row, key);
        if (!copy.answered)
            continue;
        if (key.isEmpty())
            counts.keylessRows.insert(copy.row);
        else
            counts.keys.insert(key);
    }
    return counts;
}

