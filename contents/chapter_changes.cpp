#include "contents/chapter_changes.h"

#include "chapters/chapter_queries.h"
#include "db/question_keys.h"

#include <optional>

namespace chapters {

namespace {

// The values of a condition after the statement's own.
db::Values With(db::Values values, const Condition& condition)
{
    values.insert(values.end(), condition.values.begin(), condition.values.end());
    return values;
}

} // namespace

bool AddChapter(db::Database& database, const QString& name)
{
    return database.InsertRecord(QStringLiteral("Chapters"), {{QStringLiteral("Chapter"), name}});
}

bool RenameChapter(db::Database& database, qint64 row, const QString& from, const QString& to)
{
    // The last session and the saved sessions of the chapter go with it, so
    // that Resume, the report and a saved session's Exit find it by its new
    // name. Before the row is renamed: the twin rule reads the row's name.
    const Condition ofRow = QuestionsOfRow(from);
    return MoveQuestions(database, from, to) &&
        database.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = ? WHERE ") + ofRow.sql,
                            With({to}, ofRow)) &&
        database.SQLExecute(QStringLiteral("UPDATE Clone SET Chapter = ? WHERE ") + ofRow.sql, With({to}, ofRow)) &&
        database.SQLExecute(QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE _rowid_ = ?"), {to, row});
}

bool MoveQuestions(db::Database& database, const QString& from, const QString& to)
{
    const Condition questions = QuestionsOfRow(from);
    return database.SQLExecute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE ") + questions.sql,
                               With({to}, questions));
}

bool CopyQuestions(db::Database& database, const QString& from, const QString& to)
{
    // The copies take keys no question and no saved copy had (db/question_keys.h).
    const std::optional<qint64> largest = db::LargestQuestionKey(database);
    if (!largest)
        return false;
    // SQLite reads the whole selection before it inserts, so a chapter
    // copied into itself has each question copied once.
    const Condition questions = QuestionsOfRow(from);
    return database.SQLExecute(
        QStringLiteral("INSERT INTO Questions (ID, Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, Remember, "
                       "Teach, FF) "
                       "SELECT ? + ROW_NUMBER() OVER (ORDER BY _rowid_), Question, Answer, QNUM, Call, A, B, C, D, ?, "
                       "Memo, Remember, Teach, FF "
                       "FROM Questions WHERE ") +
            questions.sql + QStringLiteral(" ORDER BY _rowid_"),
        With({*largest, to}, questions));
}

bool DeleteChapter(db::Database& database, qint64 row, const QString& chapter)
{
    const Condition questions = QuestionsOfRow(chapter);
    return database.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ") + questions.sql, questions.values) &&
        database.SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE _rowid_ = ?"), {row});
}

} // namespace chapters
