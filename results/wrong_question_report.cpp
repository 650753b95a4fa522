/*
 * Loads the questions marked wrong into a test window and prints them as a report.
 * LoadWrongQuestions selects the scope's rows whose X column is "X" and starts them as the
 * window's question set. PrintReport then runs one printout that walks those loaded questions from
 * the first, printing each through PrintQuestion, and ends with a summary page. Page titles are
 * callbacks held in the page look, so the chapter they show is updated from each row before that
 * row prints.
 */
#include "results/wrong_question_report.h"

#include "bankstats/question_counts.h"
#include "contents/frm_contents.h"
#include "db/rows_view.h"
#include "framework/printer.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/centre_printout.h"
#include "printcentre/printed_pages.h"
#include "printcentre/loaded_questions_walk.h"
#include "testwindow/frm_main.h"

#include <utility>

namespace results {

namespace {

const QColor kRed(255, 0, 0);
const QColor kDarkGrey(51, 51, 51);
const QColor kBlack(0, 0, 0);
constexpr int kBodySize = 10;
constexpr int kSummarySize = 12;
constexpr int kSummaryY = 150;

// Prints one question as its numbered text, four options, the selected option, the correct answer
// and its notes.
void PrintQuestion(frmMain& test, printing::PrintedPages& pages, const db::RowsCopy& row, int item)
{
    using loaded_questions_walk::CardText;
    using loaded_questions_walk::FieldText;
    // txtSnoop2 carries the correct option's text, which is read back into the correct-answer line
    // below.
    test.txtSnoop2->SetText(loaded_questions_walk::CorrectOptionText(row));
    test.SetItemNumber(item);
    const QString first =
        fw::Format(item, QStringLiteral("0")) + QStringLiteral(") ") + CardText(row, questions::Question);
    // Receives the question's first line before any of it is printed.
    pages.BreakBeforeItem(first);
    pages.BodyLine(first, 1);
    pages.BodyLine(QStringLiteral("A) ") + CardText(row, questions::A));
    pages.BodyLine(QStringLiteral("B) ") + CardText(row, questions::B));
    pages.BodyLine(QStringLiteral("C) ") + CardText(row, questions::C));
    pages.BodyLine(QStringLiteral("D) ") + CardText(row, questions::D), 1);
    pages.BodyLine(QStringLiteral("You Selected--> ") + FieldText(row, questions::Snoop), 1);
    pages.BodyLine(QStringLiteral("The Correct Answer--> ") + loaded_questions_walk::AnswerField(row) +
                       QStringLiteral("  -  ") + test.txtSnoop2->Text(),
                   1);
    pages.BodyLine(QStringLiteral("Notes: ") + CardText(row, questions::Memo), 2);
}

} // namespace

// The scope comes from the window's own chapter. Callers stop their report when this returns
// false.
bool LoadWrongQuestions(frmMain& test, WrongQuestionsFor purpose, std::optional<StoredCounts> lastSession)
{
    const db::Selected wrong =
        SelectQuestions(test.ZelD, ScopeOf(test.Chapter()), QStringLiteral("X"), QStringLiteral("X"));
    // A last-session report with stored counts moves those counts into its printout set. Without
    // counts it falls through to the general case below.
    if (purpose == WrongQuestionsFor::kLastSessionReport && lastSession)
        return test.StartQuestions(wrong, frmMain::QuestionSet::Printout(*std::move(lastSession)));
    // A window the hub opened for the statistics' report holds no test of its
    // own: its questions are a printout's, as the last session's report's are.
    return test.StartQuestions(wrong, test.SessionTaken() ? frmMain::QuestionSet::OfChapter()
                                                          : frmMain::QuestionSet::Printout());
}

// Returns what RunTestWindowPrintout returns.
bool PrintReport(frmMain& test, ReportKind kind, const std::function<QString()>& summary)
{
    return printing::RunTestWindowPrintout([&](fw::PrintJob& job) {
        // The summary text is taken once, when the job starts, before any question is walked.
        const QString summaryText = summary();
        frmContents& hub = fw::Win<frmContents>();

        printing::PageLook look;
        look.titleColor = kRed;
        look.textColor = kDarkGrey;
        look.bodySize = kBodySize;
        // Of the question printed first on the page.
        QString chapter;
        // The title is either the chapter of the question last walked or the window's txtK text.
        if (kind.chapterOfTheQuestion)
            look.title = [&chapter] { return chapter; };
        else
            look.title = [&test] { return test.txtK->Text(); };
        printing::PrintedPages pages(job, look, *test.txtP);

        if (kind.questions) {
            int item = 0;
            // Progress is shown once for each printed row.
            loaded_questions_walk::Progress progress(test);
            loaded_questions_walk::FromFirst(
                test,
                [&](const db::RowsCopy& row) {
                    chapter = loaded_questions_walk::FieldText(row, questions::Chapter);
                    PrintQuestion(test, pages, row, ++item);
                    progress.Show(row);
                },
                1);
        }

        // The summary page; the first page when no question was printed.
        const QString user = hub.txtUser->Text();
        // The user is captured by value. Replacing the title before NewPage gives the summary page
        // this title instead of a chapter.
        pages.Look().title = [user] { return QStringLiteral("Report For User: ") + user; };
        pages.NewPage();
        fw::Graphics& g = pages.Page();
        g.SetTextSize(kSummarySize);
        g.SetForeColor(kBlack);
        pages.Block(summaryText, printing::PrintedPages::kLeft, kSummaryY, 0);
    });
}

} // namespace results
