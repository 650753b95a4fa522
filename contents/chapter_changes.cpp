#include "contents/chapter_changes.h"

#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "db/question_keys.h"

namespace chapters {


namespace {

bool Execute(db::Database& database, const Statement& statement)
{
    return database.SQLExecute(statement.Sql(), statement.Values());
}

} // namespace

bool AddChapter(db::Database& database, const QString& name)
{
    return Execute(database, Statement(QStringLiteral("INSERT INTO main.Chapters (")).ChapterColumn().Then(
                                 QStringLiteral(") VALUES (?)"), {name}));
}

bool RenameChapter(db::Database& database, qint64 row, const QString& from, const QString& to)
{
    // The last session and the saved sessions of the chapter go with it, so
    // that Resume, the report and a saved session's Exit find it by its new
    // name. Before the row is renamed: the twin rule reads the row's name.
    const Condition ofRow = QuestionsOfRow(from);
    const auto renamed = [&](const QString& table) {
        return Statement(QStringLiteral("UPDATE %1 SET ").arg(table)).SetChapter(to).Then(QStringLiteral(" WHERE "));
    };
    return MoveQuestions(database, from, to) &&
        Execute(database, renamed(QStringLiteral("Settings1")).Of(ofRow)) &&
        Execute(database, renamed(QStringLiteral("Clone")).Of(ofRow)) &&
        Execute(database, renamed(QStringLiteral("Chapters")).Then(QStringLiteral("_rowid_ = ?"), {row}));
}

bool MoveQuestions(db::Database& database, const QString& from, const QString& to)
{
    return Execute(database, Statement(QStringLiteral("UPDATE Questions SET "))
                                 .SetChapter(to)
                                 .Then(QStringLiteral(" WHERE "))
                                 .Of(QuestionsOfRow(from)));
}

bool CopyQuestions(db::Database& database, const QString& from, const QString& to)
{
    // SQLite reads the whole selection before it inserts, so a chapter
    // copied into itself has each question copied once.
    return db::AddQuestions(database, [&](qint64 firstKey) {
        return Execute(database,
                       Statement(QStringLiteral("INSERT INTO Questions (ID, Question, Answer, QNUM, Call, A, B, C, D, "))
                           .ChapterColumn()
                           .Then(QStringLiteral(", Memo, Remember, Teach, FF) "
                                                "SELECT ? - 1 + ROW_NUMBER() OVER (ORDER BY _rowid_), Question, Answer, "
                                                "QNUM, Call, A, B, C, D, ?, Memo, Remember, Teach, FF FROM Questions "
                                                "WHERE "),
                                 {firstKey, to})
                           .Of(QuestionsOfRow(from))
                           .Then(QStringLiteral(" ORDER BY _rowid_")));
    });
}

bool DeleteChapter(db::Database& database, qint64 row, const QString& chapter)
{
    return Execute(database, Statement(QStringLiteral("DELETE FROM Questions WHERE ")).Of(QuestionsOfRow(chapter))) &&
        database.SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE _rowid_ = ?"), {row});
}

} // namespace chapters
