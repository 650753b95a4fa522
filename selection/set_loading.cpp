#include "selection/set_loading.h"

#include "chapters/chapter_statement.h"
#include "db/question_columns.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "session/card.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"

#include <utility>

namespace set_loading {

bool StartAtStoredNumber(frmMain& w, const chapters::ChapterRow& chapter, const QString& number,
                         StoredCounts counted)
{
    db::RecordSet questions;
    if (!desktop::ReadOrTell(chapters::SelectQuestions(w.ZelD, chapter), questions))
        return false;
    return StartAtStoredPlace(w, chapter, std::move(questions), StoredPlace{number, QString()}, std::move(counted));
}

bool StartAtStoredPlace(frmMain& w, const chapters::ChapterRow& chapter, db::RecordSet questions,
                        const StoredPlace& place, StoredCounts counted)
{
    // By the number only where the key names no question of the set: none
    // stored (an earlier version's session), or one deleted since, of
    // another chapter or of other text.
    int position = question_queries::PositionOfKey(questions, place.key, counted.Copies());
    if (position == 0)
        position = PositionWhere(questions, chapter.IsWholeBank() ? questions::Call : questions::QNUM, place.number);
    return w.StartQuestions(std::move(questions), frmMain::QuestionSet::StoredSession(chapter, std::move(counted)),
                          position);
}

int PositionWhere(db::RowsView set, questions::Column column, const QString& value)
{
    // The column is looked up once, not at every row of a long walk.
    const int index = set.FieldPosition(column);
    if (index == 0)
        return 1;
    // The rows are in memory: the search takes no time worth yielding for.
    int position = 1;
    for (db::RowsCopy row = set.Duplicate(); !row.AtEOF(); row.MoveNext(), ++position)
        if (row.IdxField(index).StringValue() == value)
            return position;
    return 1;
}

bool FindsNothing(db::RowsView set)
{
    return !card::HasCurrentRow(set) || set.Text(questions::Chapter).isEmpty();
}

void BackToHub(frmMain& w, const QString& message)
{
    fw::MsgBox(message);
    // Kept by the user for typing not stored: the test goes on as it was.
    (void)w.LeaveForHub();
}

namespace {

QString MarkedSql(questions::Column column)
{
    return QStringLiteral("SELECT * FROM Questions WHERE UPPER(") + column.Name() + QStringLiteral(") = UPPER(?)");
}

} // namespace

db::Selected SelectMarkedIn(db::Database& database, questions::Column column, const QString& value,
                             const chapters::ChapterRow& chapter)
{
    const chapters::Statement select =
        chapters::Statement(MarkedSql(column) + QStringLiteral(" AND "), {value}).Of(chapters::QuestionsOf(chapter));
    return database.SQLSelect(select.Sql(), select.Values());
}

} // namespace set_loading
