#include "session/test_queries.h"

#include "bankstats/chapter_queries.h"
#include "framework/text.h"

namespace test_queries {

bool IsWholeBank(const QString& chapter)
{
    return fw::Same(chapter, QStringLiteral("All"));
}

db::RecordSet SelectWholeBank(db::Database& database)
{
    return database.SQLSelect(QStringLiteral(
        "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, Elephant, "
        "Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions"));
}

// The same questions the hub counts for the chapter, also beside a twin in
// other capitals.
db::RecordSet SelectChapter(db::Database& database, const QString& chapter)
{
    return chapters::SelectQuestions(database, chapter);
}

bool HoldsSessionCopies(db::RowsView set)
{
    return set.FieldPosition(QStringLiteral("Bookmark")) > 0;
}

QString QuestionKey(db::RowsView set)
{
    return set.Text(HoldsSessionCopies(set) ? QStringLiteral("Clone") : QStringLiteral("ID"));
}

} // namespace test_queries
