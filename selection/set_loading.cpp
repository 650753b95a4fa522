#include "selection/set_loading.h"

#include "db/question_columns.h"
#include "framework/dialogs.h"
#include "session/card.h"
#include "testwindow/frm_main.h"

namespace set_loading {

void Show(frmMain& w, db::RecordSet set, const frmMain::QuestionSet& what)
{
    w.StartQuestions(std::move(set), what);
}

bool FindsNothing(db::RowsView set)
{
    return !card::HasCurrentRow(set) || set.Text(questions::Chapter).isEmpty();
}

void BackToHub(frmMain& w, const QString& message)
{
    fw::MsgBox(message);
    w.LeaveForHub();
}

namespace {

QString MarkedSql(questions::Column column)
{
    return QStringLiteral("SELECT * FROM Questions WHERE UPPER(") + column.Name() + QStringLiteral(") = UPPER(?)");
}

} // namespace

db::RecordSet SelectMarkedIn(db::Database& database, questions::Column column, const QString& value,
                             const chapters::ChapterRow& chapter)
{
    chapters::Condition questions = chapters::QuestionsOf(chapter);
    questions.values.insert(questions.values.begin(), value);
    return database.SQLSelect(MarkedSql(column) + QStringLiteral(" AND ") + questions.sql, questions.values);
}

} // namespace set_loading
