#include "selection/random_tests.h"

#include "chapters/chapter_statement.h"
#include "framework/dialogs.h"
#include "framework/windows.h"
#include "selection/frm_input.h"
#include "selection/question_count.h"
#include "testwindow/frm_main.h"

#include <optional>

namespace selection {

namespace {

const QString& CountQuestion()
{
    static const QString question = QStringLiteral("How Many Questions Would Like For This Test?");
    return question;
}

// The count dialog, asking for a test of the chapter ("1") or of the bank ("2").
void AskForCount(const char* trace)
{
    frmInput& dialog = fw::Win<frmInput>();
    dialog.Show();
    dialog.lblTitle->SetText(CountQuestion());
    dialog.txtTrace->SetText(QLatin1String(trace));
}

void LoadRandomChapter(frmMain& test, int count)
{
    // A window on the whole bank draws from the whole bank.
    const chapters::Statement drawn = chapters::Statement(QStringLiteral("SELECT * FROM Questions WHERE "))
                                          .Of(chapters::QuestionsOf(test.Chapter()))
                                          .Then(QStringLiteral(" ORDER BY random() LIMIT ?"), {count});
    test.StartQuestions(test.ZelD.SQLSelect(drawn.Sql(), drawn.Values()),
                        frmMain::QuestionSet::OfChapter());
}

// The count the dialog left in txtInput; it has checked it already.
std::optional<int> HandedCount(frmMain& test)
{
    const std::optional<int> count = QuestionCount(test.txtInput->Text());
    if (!count)
        fw::MsgBox(RefusalOf(test.txtInput->Text()));
    return count;
}

void InputButton(frmMain& test)
{
    AskForCount("1");
    LoadRandomChapter(test, 10);
}

} // namespace

void CallRandomChapter(frmMain& test)
{
    if (const std::optional<int> count = HandedCount(test))
        LoadRandomChapter(test, *count);
}

void CallRandomAll(frmMain& test)
{
    const std::optional<int> count = HandedCount(test);
    if (!count)
        return;
    // The window moves to the whole bank as the drawn set is loaded.
    test.StartQuestions(test.ZelD.SQLSelect(QStringLiteral("SELECT * FROM Questions ORDER BY random() LIMIT ?"), {*count}),
                        frmMain::QuestionSet::Other(chapters::ChapterRow::WholeBank()));
}

void AddRandomTests(frmMain& test)
{
    // The menu passes the choice on: the dialog's Ok does the work.
    test.On(frmMain::_RandomFromCurrent_Action, [] { AskForCount("1"); });
    test.On(frmMain::_RandomAll_Action, [] { AskForCount("2"); });
    test.On(frmMain::cmdInput_Action, [&test] { InputButton(test); });
}

} // namespace selection
