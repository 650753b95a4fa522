#include "session/test_queries.h"

#include "chapters/chapter_queries.h"
#include "db/question_columns.h"
#include "framework/text.h"

namespace test_queries {

bool IsWholeBank(const QString& chapter)
{
    return fw::Same(chapter, QStringLiteral("All"));
}

db::RecordSet SelectWholeBank(db::Database& database)
{
    return database.SQLSelect(QStringLiteral("select ") + questions::SelectList() + QStringLiteral(" from Questions"));
}

// The same questions the hub counts for the chapter, also beside a twin in
// other capitals.
db::RecordSet SelectChapter(db::Database& database, const QString& chapter)
{
    return chapters::SelectQuestions(database, chapter);
}

NewTestRows ReadNewTest(db::Database& database, const chapters::ChapterRow& chosen)
{
    NewTestRows read;
    if (chosen.IsWholeBank()) {
        read.questions = SelectWholeBank(database);
        read.bankCount = read.questions.RecordCount();
        return read;
    }
    // NOT INDEXED: the count goes over the table's own pages even if an
    // index is ever added.
    const db::RecordSet counted = database.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions NOT INDEXED"));
    read.countFailure = counted.Error() ? counted.ErrorCode() : 0;
    read.bankCount = counted.AtEOF() ? 0 : counted.IdxField(1).StringValue().toInt();
    read.questions = chapters::SelectQuestions(database, chosen);
    return read;
}

bool HoldsSessionCopies(db::RowsView set)
{
    return set.FieldPosition(QStringLiteral("Bookmark")) > 0;
}

QString QuestionKey(db::RowsView set)
{
    return HoldsSessionCopies(set) ? set.Text(QStringLiteral("Clone")) : set.Text(questions::ID);
}

} // namespace test_queries
