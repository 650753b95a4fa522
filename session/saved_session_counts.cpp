// The reader of a saved session's counts (testwindow/stored_counts.h).
#include "testwindow/stored_counts.h"

#include "db/question_columns.h"
#include "db/session_copy_columns.h"
#include "session/copy_naming.h"
#include "session/counted_record.h"
#include "session/kept_marks.h"

namespace {

bool IsSavedKey(const db::StoredCell& key)
{
    return key.number ? CopyKeys::IsSavedKey(QString::number(*key.number)) : CopyKeys::IsSavedKey(key.utf8);
}

} // namespace

db::Read<StoredCounts> StoredCounts::SavedSession(db::Database& database, db::RowsView copies)
{
    StoredCounts counts;
    if (copies.AtEOF())
        return counts;
    std::optional<QSet<QString>> record;
    if (const auto read = counted_record::Of(database, copies.Text(session_copy::Bookmark)); !read.Into(record))
        return read.Refused();
    const int keyAt = copies.FieldPosition(session_copy::Clone);
    const int markAt = copies.FieldPosition(questions::XX);
    // The mark read as stored: no text made for it.
    const QByteArray running = kept_marks::kRunning.toUtf8();
    db::RowsCopy row = copies.Duplicate();

    if (record) {
        // What the save recorded, whatever became of the copies since. A
        // copy without a key was named when the record was made: it names
        // none, and counts by its own row where the save marked it answered.
        counts.keys = std::move(*record);
        for (; !row.AtEOF(); row.MoveNext()) {
            if (IsSavedKey(row.IdxCell(keyAt)))
                continue;
            const std::optional<qint64> id = row.RowId();
            if (!id)
                continue;
            counts.copies.SettleNone(*id);
            if (row.IdxCell(markAt).Is(running))
                counts.keylessRows.insert(*id);
        }
        return counts;
    }

    // No record: an earlier version saved it, and it came to the bank after
    // the opening that named the sessions then in it. Named here by the
    // same rule, in memory: nothing is written.
    QHash<qint64, QString> named;
    if (const auto read = copy_naming::KeylessCopies(database, copies); !read.Into(named))
        return read.Refused();
    for (; !row.AtEOF(); row.MoveNext()) {
        const bool answered = row.IdxCell(markAt).Is(running);
        const db::StoredCell key = row.IdxCell(keyAt);
        if (IsSavedKey(key)) {
            if (answered)
                counts.keys.insert(key.number ? QString::number(*key.number) : QString::fromLatin1(key.utf8));
            continue;
        }
        const std::optional<qint64> id = row.RowId();
        if (!id)
            continue;
        const QString name = named.value(*id);
        if (name.isEmpty())
            counts.copies.SettleNone(*id);
        else
            counts.copies.Settle(*id, name);
        if (!answered)
            continue;
        if (name.isEmpty())
            counts.keylessRows.insert(*id);
        else
            counts.keys.insert(name);
    }
    return counts;
}
