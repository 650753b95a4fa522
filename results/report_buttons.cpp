// The test window's two report buttons, which the hub presses: the last
// session's test report and the statistics' report of the wrongly answered
// questions.
#include "results/report_buttons.h"
#include "bankstats/question_counts.h"
#include "chapters/chapter_queries.h"
#include "contents/frm_contents.h"
#include "desktop/read_or_tell.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "printcentre/centre_printout.h"
#include "results/session_summary.h"
#include "results/wrong_question_report.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

namespace results {

namespace {

// The last session as the settings row keeps it, selected again (its score
// box, which the window's counts then start from, is read from it); its
// question and chapter shown.
bool ReadLastSession(frmMain& test)
{
    if (const db::Selected read = test.SelectSettings(); read.Failed()) {
        desktop::TellNotRead(read, QStringLiteral("The last session"));
        return false;
    }
    const auto column = [&test](settings1::Column column) {
        return settings_row::ReadText(test.SettingsRow(), column);
    };
    test.txtQNUMLook->SetText(column(settings1::Total));
    test.txtChapterLook->SetText(column(settings1::Chapter));
    return true;
}

// Questions of the chapter the hub's last session names, or of the bank.
db::Read<int> QuestionsOf(frmMain& test, const QString& chapter)
{
    const QuestionScope scope = ScopeOf(chapter);
    if (scope.wholeBank)
        return CountAllQuestions(test.ZelD);
    const db::Selected selected = chapters::SelectQuestions(test.ZelD, scope.chapter);
    db::RecordSet questions;
    if (!selected.Into(questions))
        return selected;
    return questions.RecordCount();
}

// Questions of that chapter, or of the bank, remembered as answered wrongly.
db::Read<int> WrongQuestionsOf(frmMain& test, const QString& chapter)
{
    const db::Selected selected =
        SelectQuestions(test.ZelD, ScopeOf(chapter), QStringLiteral("X"), QStringLiteral("X"));
    db::RecordSet wrong;
    if (!selected.Into(wrong))
        return selected;
    return wrong.RecordCount();
}

// Neither report loads its questions while another printout runs.
void PrintTestReport(frmMain& test)
{
    if (printing::PrintoutRunning())
        return;
    frmContents& hub = fw::Win<frmContents>();
    // What cannot be read is told, and nothing is printed.
    const QString chapter = hub.txtChapterLook->Text();
    int wrong = 0;
    int inChapter = 0;
    std::optional<StoredCounts> lastSession;
    if (!ReadLastSession(test) ||
        !desktop::ReadOrTell(WrongQuestionsOf(test, chapter), wrong, QStringLiteral("The report's counts")) ||
        !desktop::ReadOrTell(QuestionsOf(test, chapter), inChapter, QStringLiteral("The report's counts")) ||
        !desktop::ReadOrTell(StoredCounts::LastSession(test.ZelD, test.SettingsRow()), lastSession,
                             QStringLiteral("The last session's answers")) ||
        // The window goes on with the last session's counts: the questions
        // it answered count no more.
        !LoadWrongQuestions(test, WrongQuestionsFor::kLastSessionReport, std::move(lastSession)))
        return;
    PrintReport(test, {.questions = hub.chkQuestions->Value(), .chapterOfTheQuestion = true}, [&] {
        LastSession session;
        session.chapter = hub.txtChapterLook->Text();
        session.date = hub.txtDate->Text();
        session.timeOfDay = hub.txtTime2->Text();
        session.duration = hub.txtTime->Text();
        session.correct = hub.txtCorrect->Text();
        session.incorrect = hub.txtIncorrect->Text();
        session.score = hub.txtScore->Text();
        session.answered = hub.txtCount->Text();
        // The report's own chapter's, whichever chapter the hub's statistics show.
        session.wrongSinceReset = fw::Format(wrong, QStringLiteral("0"));
        session.questionsInBank = fw::Format(test.BankCount(), QStringLiteral("0"));
        return TestReportSummary(session, inChapter);
    });
}

void PrintStatisticsReport(frmMain& test)
{
    if (printing::PrintoutRunning() || !LoadWrongQuestions(test, WrongQuestionsFor::kStatisticsReport))
        return;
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
