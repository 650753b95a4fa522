#include "bankstats/chapter_queries.h"

namespace chapters {

db::RecordSet SelectQuestions(db::Database& database, const QString& chapter)
{
    return database.SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)"), {chapter});
}

db::RecordSet FindRow(db::Database& database, const QString& chapter)
{
    return database.SQLSelect(QStringLiteral("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"), {chapter});
}

} // namespace chapters
