#include "contents/chapter_changes.h"

namespace chapters {

namespace {

// The first Chapters row of the name, as the look-up finds it.
const QString kFirstRow =
    QStringLiteral("_rowid_ = (SELECT _rowid_ FROM Chapters WHERE UPPER(Chapter) = UPPER(?) ORDER BY _rowid_ LIMIT 1)");

} // namespace

bool AddChapter(db::Database& database, const QString& name)
{
    return database.InsertRecord(QStringLiteral("Chapters"), {{QStringLiteral("Chapter"), name}});
}

bool RenameChapter(db::Database& database, const QString& from, const QString& to)
{
    return MoveQuestions(database, from, to) &&
        database.SQLExecute(QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE ") + kFirstRow, {to, from});
}

bool MoveQuestions(db::Database& database, const QString& from, const QString& to)
{
    return database.SQLExecute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = UPPER(?)"),
                               {to, from});
}

bool CopyQuestions(db::Database& database, const QString& from, const QString& to)
{
    // SQLite reads the whole selection before it inserts, so a chapter
    // copied into itself has each question copied once.
    return database.SQLExecute(
        QStringLiteral("INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, Remember, "
                       "Teach, FF) "
                       "SELECT Question, Answer, QNUM, Call, A, B, C, D, ?, Memo, Remember, Teach, FF "
                       "FROM Questions WHERE UPPER(Chapter) = UPPER(?) ORDER BY _rowid_"),
        {to, from});
}

bool DeleteChapter(db::Database& database, qint64 row, const QString& chapter)
{
    // A twin in other capitals (left by an older program) keeps its own
    // questions: only those named exactly like this row go with it.
    return database.SQLExecute(
               QStringLiteral("DELETE FROM Questions WHERE UPPER(Chapter) = UPPER(?) AND (Chapter = ? OR NOT EXISTS "
                              "(SELECT 1 FROM Chapters WHERE UPPER(Chapter) = UPPER(?) AND _rowid_ <> ?))"),
               {chapter, chapter, chapter, row}) &&
        database.SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE _rowid_ = ?"), {row});
}

} // namespace chapters
