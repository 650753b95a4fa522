#include "selection/set_loading.h"

#include "contents/frm_contents.h"
#include "framework/dialogs.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

namespace set_loading {

void Show(frmMain& w, db::RecordSet set, const frmMain::QuestionSet& what)
{
    w.LoadQuestions(std::move(set), what);
    w.ShowPosition(1);
}

bool CardIsEmpty(const frmMain& w)
{
    return w.txtChapter->Text().isEmpty();
}

void BackToHub(frmMain& w, const QString& message)
{
    fw::MsgBox(message);
    fw::Win<frmContents>().Show();
    w.Close();
}

namespace {

QString MarkedSql(const QString& column)
{
    return QStringLiteral("SELECT * FROM Questions WHERE UPPER(") + column + QStringLiteral(") = UPPER(?)");
}

} // namespace

db::RecordSet SelectMarkedIn(db::Database& database, const QString& column, const QString& value,
                             const chapters::ChapterRow& chapter)
{
    chapters::Condition questions = chapters::QuestionsOf(chapter);
    questions.values.insert(questions.values.begin(), value);
    return database.SQLSelect(MarkedSql(column) + QStringLiteral(" AND ") + questions.sql, questions.values);
}

} // namespace set_loading
