// The test window's two report buttons, which the hub presses: the last
// session's test report and the statistics' report of the wrongly answered
// questions.
#include "results/test_reports.h"
#include "bankstats/question_counts.h"
#include "chapters/chapter_queries.h"
#include "contents/frm_contents.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "printcentre/centre_printout.h"
#include "results/test_report_summary.h"
#include "results/wrong_question_report.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

namespace results {

namespace {

// The last session as the settings row keeps it, into the score box.
void ShowLastSession(frmMain& test)
{
    test.rs2 = settings_row::Select(test.ZelD);
    const auto column = [&test](const char* name) {
        return settings_row::ReadText(test.rs2, QString::fromLatin1(name));
    };
    test.ShowScoreBox({column("Correct"), column("Incorrect"), column("Score"), column("Count")});
    test.txtQNUMLook->SetText(column("Total"));
    test.txtChapterLook->SetText(column("Chapter"));
}

// Questions of the chapter the hub's last session names, or of the bank.
int QuestionsOf(frmMain& test, const QString& chapter)
{
    const QuestionScope scope = ScopeOf(chapter);
    return scope.wholeBank ? CountAllQuestions(test.ZelD)
                           : chapters::SelectQuestions(test.ZelD, scope.chapter).RecordCount();
}

// Questions of that chapter, or of the bank, remembered as answered wrongly.
int WrongQuestionsOf(frmMain& test, const QString& chapter)
{
    return SelectQuestions(test.ZelD, ScopeOf(chapter), QStringLiteral("X"), QStringLiteral("X")).RecordCount();
}

// Neither report loads its questions while another printout runs.
void PrintTestReport(frmMain& test)
{
    if (printing::PrintoutRunning())
        return;
    ShowLastSession(test);
    LoadWrongQuestions(test, WrongQuestionsFor::kLastSessionReport);
    frmContents& hub = fw::Win<frmContents>();
    PrintReport(test, {.questions = hub.chkQuestions->Value(), .chapterOfTheQuestion = true}, [&] {
        LastSession session;
        session.chapter = hub.txtChapterLook->Text();
        session.date = hub.txtDate->Text();
        session.timeOfDay = hub.txtTime2->Text();
        session.duration = hub.txtTime->Text();
        session.correct = hub.txtCorrect->Text();
        session.incorrect = hub.txtIncorrect->Text();
        session.score = hub.txtScore->Text();
        session.lastQuestion = hub.txtCount->Text();
        // The report's own chapter's, whichever chapter the hub's statistics show.
        session.wrongSinceReset = fw::Format(WrongQuestionsOf(test, session.chapter), QStringLiteral("0"));
        session.questionsInBank = fw::Format(test.BankCount(), QStringLiteral("0"));
        return TestReportSummary(session, QuestionsOf(test, session.chapter));
    });
}

void PrintStatisticsReport(frmMain& test)
{
    if (printing::PrintoutRunning())
        return;
    LoadWrongQuestions(test, WrongQuestionsFor::kStatisticsReport);
    PrintReport(test, {.questions = true, .chapterOfTheQuestion = false},
                [] { return fw::Win<frmContents>().staCount->Text(); });
}

void AddReportButtons(frmMain& test)
{
    test.On(frmMain::cmdReport_Action, [&test] { PrintTestReport(test); });
    test.On(frmMain::cmdReport2_Action, [&test] { PrintStatisticsReport(test); });
}

} // namespace

void RegisterTestReports()
{
    fw::Extend<frmMain>(&AddReportButtons);
}

} // namespace results
