#include "bankstats/chapter_queries.h"

namespace chapters {

Condition QuestionsOfRow(const QString& chapter)
{
    // A twin: a row of exactly this name beside a row of the name in other
    // capitals. The test does not depend on the question, so it is worked
    // out once a statement.
    return {QStringLiteral("(UPPER(Chapter) = UPPER(?) AND (Chapter = ? OR NOT EXISTS (SELECT 1 FROM Chapters AS own "
                           "JOIN Chapters AS twin ON UPPER(twin.Chapter) = UPPER(own.Chapter) AND twin.Chapter <> "
                           "own.Chapter WHERE own.Chapter = ?)))"),
            {chapter, chapter, chapter}};
}

db::RecordSet SelectQuestions(db::Database& database, const QString& chapter)
{
    const Condition questions = QuestionsOfRow(chapter);
    return database.SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ") + questions.sql, questions.values);
}

db::RecordSet FindRow(db::Database& database, const QString& chapter)
{
    return database.SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {chapter});
}

} // namespace chapters
