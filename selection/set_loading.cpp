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

db::RecordSet SelectMarked(db::Database& database, const QString& column, const QString& value)
{
    return database.SQLSelect(MarkedSql(column), {value});
}

db::RecordSet SelectMarkedInChapter(db::Database& database, const QString& column, const QString& value,
                                    const QString& chapter)
{
    return database.SQLSelect(MarkedSql(column) + QStringLiteral(" AND UPPER(Chapter) = UPPER(?)"), {value, chapter});
}

} // namespace set_loading
