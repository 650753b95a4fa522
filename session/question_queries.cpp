/*
 * Reads the question sets a test starts on, counts the bank, and gives rows names so a position
 * can be found by key. ReadNewTest reads the whole bank or one chapter into NewTestRows. RowNames
 * chooses the key column: Clone for sets of session copies, ID for question rows. A copy whose own
 * key is not a saved key is named through CopyKeys by its row id. PositionOfKey and PositionOfRow
 * walk a duplicate cursor and give 1-based positions, with 0 for not found.
 */
#include "session/question_queries.h"

#include "chapters/chapter_queries.h"
#include "db/question_columns.h"
#include "db/session_copy_columns.h"
#include "framework/text.h"

namespace question_queries {

bool IsWholeBank(const QString& chapter)
{
    return fw::Same(chapter, QStringLiteral("All"));
}

db::Selected SelectWholeBank(db::Database& database)
{
    return database.SQLSelect(QStringLiteral("select ") + questions::SelectList() + QStringLiteral(" from Questions"));
}

// The same questions the hub counts for the chapter, also beside a twin in
// other capitals.
db::Selected SelectChapter(db::Database& database, const QString& chapter)
{
    return chapters::SelectQuestions(database, chapter);
}

// For the whole bank, the count is the number of rows read, so no second query runs. A chapter
// first counts the bank with CountTheBank, whose failure rides along in countFailure while the
// questions still load. A refused select is returned as the failed read.
db::Read<NewTestRows> ReadNewTest(db::Database& database, const chapters::ChapterRow& chosen)
{
    if (chosen.IsWholeBank()) {
        NewTestRows read;
        const db::Selected whole = SelectWholeBank(database);
        if (!whole.Into(read.questions))
            return whole;
        read.bankCount = read.questions.RecordCount();
        return read;
    }
    NewTestRows read = CountTheBank(database);
    const db::Selected questions = chapters::SelectQuestions(database, chosen);
    if (!questions.Into(read.questions))
        return questions;
    return read;
}

// An empty result counts 0. A refused count leaves bankCount as NewTestRows sets it and records
// the error code in countFailure.
NewTestRows CountTheBank(db::Database& database)
{
    NewTestRows read;
    // NOT INDEXED: the count goes over the table's own pages even if an
    // index is ever added.
    const db::Selected count = database.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions NOT INDEXED"));
    db::RecordSet counted;
    if (count.Into(counted))
        read.bankCount = counted.AtEOF() ? 0 : counted.IdxField(1).StringValue().toInt();
    else
        read.countFailure = count.ErrorCode();
    return read;
}

// A Bookmark column at a position above 0 marks a set of session copies.
bool HoldsSessionCopies(db::RowsView set)
{
    return set.FieldPosition(session_copy::Bookmark) > 0;
}

// A result of 0 means the set lacks that column, and OwnText then gives empty text.
int KeyPosition(db::RowsView set)
{
    return HoldsSessionCopies(set) ? set.FieldPosition(session_copy::Clone) : set.FieldPosition(questions::ID);
}

RowNames::RowNames(db::RowsView set, const CopyKeys& copies)
    : copies_(&copies), column_(KeyPosition(set)), holdsCopies_(HoldsSessionCopies(set))
{
}

QString RowNames::OwnText(db::RowsView row) const
{
    return column_ > 0 ? row.Text(column_) : QString();
}

// A saved key in the row's own column comes first, then the key CopyKeys settled for the row id.
// Otherwise the name is empty but still carries the id.
RowName RowNames::Of(db::RowsView row) const
{
    QString own = OwnText(row);
    // A question row is named by its key alone.
    if (!holdsCopies_)
        return {std::move(own), std::nullopt};
    const std::optional<qint64> id = row.RowId();
    if (CopyKeys::IsSavedKey(own))
        return {std::move(own), id};
    if (id)
        if (std::optional<QString> settled = copies_->Of(*id))
            return {std::move(*settled), id};
    return {QString(), id};
}

bool RowNames::Names(db::RowsView row, const QString& key) const
{
    const QString own = OwnText(row);
    if (!holdsCopies_)
        return own == key;
    if (own == key && CopyKeys::IsSavedKey(own))
        return true;
    // Most sessions settle nothing: their copies keep their keys.
    if (copies_->IsEmpty() || CopyKeys::IsSavedKey(own))
        return false;
    const std::optional<qint64> id = row.RowId();
    return id && copies_->Of(*id) == key;
}

// Follows the same rule as the view overload, but compares the stored cell's UTF-8 bytes. A
// numeric cell becomes decimal text only to test whether it is a saved key.
bool RowNames::Names(const db::RowsCopy& row, const QString& key, QByteArrayView keyUtf8) const
{
    const db::StoredCell own = column_ > 0 ? row.IdxCell(column_) : db::StoredCell{};
    if (!holdsCopies_)
        return own.Is(keyUtf8);
    const bool saved =
        own.number ? CopyKeys::IsSavedKey(QString::number(*own.number)) : CopyKeys::IsSavedKey(own.utf8);
    if (saved && own.Is(keyUtf8))
        return true;
    // Most sessions settle nothing: their copies keep their keys.
    if (copies_->IsEmpty() || saved)
        return false;
    const std::optional<qint64> id = row.RowId();
    return id && copies_->Of(*id) == key;
}

// An empty key gives 0 at once. The key's UTF-8 is built once for the whole walk.
int PositionOfKey(db::RowsView set, const QString& key, const CopyKeys& copies)
{
    if (key.isEmpty())
        return 0;
    const RowNames names(set, copies);
    const QByteArray wanted = key.toUtf8();
    int position = 1;
    for (db::RowsCopy row = set.Duplicate(); !row.AtEOF(); row.MoveNext(), ++position)
        if (names.Names(row, key, wanted))
            return position;
    return 0;
}

// Compares row ids on a duplicate cursor. The first match gives its 1-based position, and no match
// gives 0.
int PositionOfRow(db::RowsView set, qint64 row)
{
    int position = 1;
    for (db::RowsCopy copy = set.Duplicate(); !copy.AtEOF(); copy.MoveNext(), ++position)
        if (copy.RowId() == row)
            return position;
    return 0;
}

} // namespace question_queries
