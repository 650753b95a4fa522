#include "results/wrong_question_report.h"

#include "bankstats/question_counts.h"
#include "contents/frm_contents.h"
#include "framework/event_loop_yield.h"
#include "framework/printer.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/printed_pages.h"
#include "session/card.h"
#include "testwindow/frm_main.h"

namespace results {

namespace {

const QColor kRed(255, 0, 0);
const QColor kDarkGrey(51, 51, 51);
const QColor kBlack(0, 0, 0);
constexpr int kBodySize = 10;
constexpr int kSummarySize = 12;
constexpr int kSummaryY = 150;

void PrintQuestion(frmMain& test, printing::PrintedPages& pages, int item)
{
    test.txtSnoop2->SetText(card::CorrectOptionText(test));
    test.SetItemNumber(item);
    const QString first = fw::Format(item, QStringLiteral("0")) + QStringLiteral(") ") + test.txtQuestion->Text();
    pages.BreakBeforeItem(first);
    pages.BodyLine(first, 1);
    pages.BodyLine(QStringLiteral("A) ") + test.txtA->Text());
    pages.BodyLine(QStringLiteral("B) ") + test.txtB->Text());
    pages.BodyLine(QStringLiteral("C) ") + test.txtC->Text());
    pages.BodyLine(QStringLiteral("D) ") + test.txtD->Text(), 1);
    pages.BodyLine(QStringLiteral("You Selected--> ") + test.txtSnoop->Text(), 1);
    pages.BodyLine(QStringLiteral("The Correct Answer--> ") + test.txtAnswer->Text() + QStringLiteral("  -  ") +
                       test.txtSnoop2->Text(),
                   1);
    pages.BodyLine(QStringLiteral("Notes: ") + test.txtNotes->Text(), 2);
}

} // namespace

void LoadWrongQuestions(frmMain& test)
{
    test.rs = SelectQuestions(test.ZelD, ScopeOf(test.txtK->Text()), QStringLiteral("X"), QStringLiteral("X"));
    test.ShowPosition(1);
}

bool PrintReport(frmMain& test, ReportKind kind, const std::function<QString()>& summary)
{
    const auto job = fw::OpenPrinterDialog();
    if (!job)
        return false;
    const QString summaryText = summary();
    frmContents& hub = fw::Win<frmContents>();

    printing::PageLook look;
    look.titleColor = kRed;
    look.textColor = kDarkGrey;
    look.bodySize = kBodySize;
    if (kind.chapterOfTheQuestion)
        look.title = [&test] { return test.txtChapter->Text(); };
    else
        look.title = [&test] { return test.txtK->Text(); };
    printing::PrintedPages pages(*job, look, *test.txtP);

    if (kind.questions) {
        int item = 0;
        test.rs.MoveFirst();
        test.UpdateDisplay();
        while (!test.rs.AtEOF()) {
            PrintQuestion(test, pages, ++item);
            test.rs.MoveNext();
            test.UpdateDisplay();
            test.ProgressBar1->SetValue(test.QuestionNumber());
            fw::YieldToEventLoop();
        }
    }

    // The summary page; the first page when no question was printed.
    const QString user = hub.txtUser->Text();
    pages.Look().title = [user] { return QStringLiteral("Report For User: ") + user; };
    pages.NewPage();
    fw::Graphics& g = pages.Page();
    g.SetTextSize(kSummarySize);
    g.SetForeColor(kBlack);
    pages.Block(summaryText, printing::PrintedPages::kLeft, kSummaryY, 0);

    test.ShowPosition(1);
    return true;
}

} // namespace results
