// The printed test report and the statistics' report of the wrongly answered
// questions, on the recording printer (a line at size 10 is 12 points, the
// footer's top is at 720) and once as a real PDF read back.
#include "tests/support/child_end.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/teardown_door.h"

#include "framework/printer.h"
#include "framework/recording_services.h"
#include "framework/windows.h"

#include <QProcess>
#include <QTemporaryDir>

namespace hub_test {
namespace {

// Prints from a bank with two Anatomy questions and one Cardiology question answered wrongly, and
// a session on Anatomy with 2 right, 1 wrong and a score of 67.
class PrintedReportTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // Chapters() is virtual and SetUp calls it on the finished object, so a subclass's
        // override decides which bank is written here.
        test_support::BankBuilder bank = Bank(Chapters());
        bank.Setting("Chapter", "Anatomy")
            .Setting("Correct", "2")
            .Setting("Incorrect", "1")
            .Setting("Score", "67")
            .Setting("Count", "3");
        WriteBank(bank);
        // Each listed question is marked wrong with C as the selected answer. The expected pages
        // show that the bank's answer for these rows is B.
        for (const char* question : {"Anatomy question 1", "Anatomy question 3", "Cardiology question 2"}) {
            SetQuestion(question, "X", "X");
            SetQuestion(question, "Snoop", "C");
        }
    }

    // Pairs of chapter name and number of questions. Subclasses override this to print from a
    // different bank.
    virtual QList<std::pair<QString, int>> Chapters() const { return {{"Anatomy", 3}, {"Cardiology", 2}}; }

    fw::RecordingPrinter& Printer() { return services_->printer; }

    // The hub's "Print Test Results" with the list of questions ticked or not.
    void PrintTestResults(bool questions)
    {
        frmContents& hub = Hub();
        // txtN is set by hand so that the hub sees counted wrong answers. The launcher test shows
        // that an empty txtN unticks the list instead.
        hub.txtN->SetText("2");
        hub.chkQuestions->SetValue(questions);
        hub.cmdPrint->Push();
    }
};

// Anatomy question 2 is not listed because only questions 1 and 3 of Anatomy are marked wrong.
// Page 1 opens with three texts (the chapter, the software line and the page number), and page 2
// holds only the summary.
TEST_F(PrintedReportTest, TheTestReportListsTheWrongQuestionsThenTheSummaryOnAPageOfItsOwn)
{
    PrintTestResults(true);
    const fw::RecordedJob& job = Printer().LastJob();
    ASSERT_EQ(job.pages, 2);
    EXPECT_EQ(job.TextsOnPage(1),
              (QStringList{"Anatomy", "Brindleway Software", "1", "1) Anatomy question 1", "A) Anatomy question 1 A",
                           "B) Anatomy question 1 B", "C) Anatomy question 1 C", "D) Anatomy question 1 D",
                           "You Selected--> C", "The Correct Answer--> B  -  Anatomy question 1 B",
                           "Notes: Anatomy question 1 memo", "2) Anatomy question 3", "A) Anatomy question 3 A",
                           "B) Anatomy question 3 B", "C) Anatomy question 3 C", "D) Anatomy question 3 D",
                           "You Selected--> C", "The Correct Answer--> B  -  Anatomy question 3 B",
                           "Notes: Anatomy question 3 memo"}));
    // Lines step down by their height and the blank lines after them.
    std::vector<int> ys;
    // Texts at y 20 (the heading) and y 730 (the footer) are skipped. The question stands at 50,
    // its first option 24 points lower at 74, and B to D follow 12 apart (86, 98, 110). The
    // selected answer, the correct answer and the notes come 24 apart (134, 158, 182), and the
    // next item starts 36 lower at 218.
    for (const fw::PrintedText& t : job.texts)
        if (t.page == 1 && t.y != 20 && t.y != 730)
            ys.push_back(t.y);
    EXPECT_EQ(std::vector<int>(ys.begin(), ys.begin() + 9),
              (std::vector<int>{50, 74, 86, 98, 110, 134, 158, 182, 218}));
    // Question lines print in dark grey at size 10, and the chapter heading prints in red.
    const fw::PrintedText* item = job.Find("1) Anatomy question 1");
    EXPECT_EQ(item->color, QColor(51, 51, 51));
    EXPECT_DOUBLE_EQ(item->size, 10);
    EXPECT_EQ(job.Find("Anatomy")->color, QColor(255, 0, 0));

    const QStringList summaryPage = job.TextsOnPage(2);
    // Page 2 holds the same three heading texts, with page number 2, followed by the summary as
    // one text.
    ASSERT_EQ(summaryPage.size(), 4);
    EXPECT_EQ(summaryPage.mid(0, 3), (QStringList{"Report For User: Ada Lovelace", "Brindleway Software", "2"}));
    // The summary is the job's last text: a single block at (50, 150) with no wrap width, printed
    // at size 12 in black.
    const fw::PrintedText* summary = &job.texts.back();
    EXPECT_EQ(std::tie(summary->x, summary->y, summary->wrapWidth), std::make_tuple(50, 150, 0));
    EXPECT_DOUBLE_EQ(summary->size, 12);
    EXPECT_EQ(summary->color, QColor(0, 0, 0));
    // The summary's lines are joined by '\r', so splitting gives one entry per line. The blank
    // second line follows the chapter name, and the closing '\r' leaves an empty last entry.
    const QStringList lines = summary->text.split('\r');
    EXPECT_EQ(lines[0], "Chapter Name: Anatomy");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(lines.contains("Number Of Questions Answered Correctly: 2"));
    EXPECT_TRUE(lines.contains("Total Number Of Questions Answered:  3"));
    EXPECT_TRUE(lines.contains("Total Number Of Questions Not Answered:  0"));
    EXPECT_TRUE(lines.contains("Score:  67"));
    EXPECT_TRUE(lines.contains("Anatomy Has A Total Of 3 Questions."));
    EXPECT_TRUE(lines.contains("Total Number Of Questions In Application:5"));
    EXPECT_TRUE(summary->text.endsWith("Application:5\r"));
}

// The summary counts the wrongly answered questions of the report's own
// chapter (Anatomy has two, the bank three), whichever chapter the hub's
// statistics showed when the button was pressed.
TEST_F(PrintedReportTest, TheSummaryCountsTheWrongAnswersOfItsOwnChapter)
{
    // Each case pairs the session chapter stored in Settings1 with the chapter the hub shows when
    // the button is pressed, plus the summary line the case expects.
    struct Case {
        const char* session;
        const char* hubChoice;
        const char* line;
    };
    const Case cases[] = {
        {"Anatomy", "Anatomy", "Total Number Of Incorrectly Answered Questions Since Last Reset: 2"},
        {"Anatomy", "Cardiology", "Total Number Of Incorrectly Answered Questions Since Last Reset: 2"},
        {"Anatomy", "All", "Total Number Of Incorrectly Answered Questions Since Last Reset: 2"},
        {"All", "Cardiology", "Total Number Of Incorrectly Answered Questions Since Last Reset: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.session) + " printed with " + c.hubChoice + " chosen");
        // The report's chapter comes from the stored session. GetScore rereads that session before
        // the hub's choice is made.
        ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET Chapter = ?", {QString::fromLatin1(c.session)}));
        frmContents& hub = Hub();
        hub.GetScore();
        // The hub reaches "All" through ChooseChapter followed by a count. The named chapters are
        // chosen from the list.
        if (QString::fromLatin1(c.hubChoice) == "All") {
            hub.ChooseChapter("All");
            hub.cmdGet->Push();
        } else {
            Choose(c.hubChoice);
        }
        // This confirms the hub really shows the chapter the case meant to test before anything is
        // printed.
        ASSERT_EQ(hub.txtK->Text(), c.hubChoice);
        // Clearing the printer makes LastJob the job of this press alone.
        Printer().Clear();
        hub.cmdPrint->Push();
        const QStringList lines = Printer().LastJob().texts.back().text.split('\r');
        EXPECT_EQ(lines[0], "Chapter Name: " + QString::fromLatin1(c.session));
        EXPECT_TRUE(lines.contains(c.line)) << lines.join('|').toStdString();
        // Closing the test window this press opened, and flushing closed windows, means the next
        // case does not start from a window left over by this one.
        if (fw::IsOpen<frmMain>())
            test_support::TeardownDoor::Close(fw::Win<frmMain>());
        fw::registry::FlushClosed();
    }
}

// With the list unticked, the summary page is page 1 and holds only its three heading texts and
// the summary.
TEST_F(PrintedReportTest, UntickedOnlyTheSummaryIsPrintedAsPageOne)
{
    PrintTestResults(false);
    const fw::RecordedJob& job = Printer().LastJob();
    EXPECT_EQ(job.pages, 1);
    EXPECT_EQ(job.TextsOnPage(1).mid(0, 3), (QStringList{"Report For User: Ada Lovelace", "Brindleway Software", "1"}));
    EXPECT_EQ(job.TextsOnPage(1).size(), 4);
}

// The print dialog is cancelled, so no job is recorded. The test window has still copied the
// session's 2, 1, 67 and 3 into its score box, and it has loaded the two wrongly answered Anatomy
// questions.
TEST_F(PrintedReportTest, TheTestReportFillsTheScoreBoxAndKeepsItAfterACancel)
{
    Printer().AnswerCancel();
    PrintTestResults(true);
    frmMain& test = TestWindow();
    EXPECT_TRUE(Printer().Jobs().empty());
    EXPECT_EQ(test.txtCorrect->Text(), "2");
    EXPECT_EQ(test.txtIncorrect->Text(), "1");
    EXPECT_EQ(test.txtScore->Text(), "67");
    EXPECT_EQ(test.txtCount1->Text(), "3");
    EXPECT_EQ(test.txtChapterLook->Text(), "Anatomy");
    EXPECT_EQ(test.txtCount->Text(), "2") << "the report set is loaded";
    EXPECT_EQ(test.txtQuestion->Text(), "Anatomy question 1");
}

// E has no option text to pair with it. The correct-answer line must therefore end with its
// separator and nothing else, not with option text left over from the item printed before it.
TEST_F(PrintedReportTest, AnAnswerOutsideAToDPrintsNoEarlierQuestionsText)
{
    SetQuestion("Anatomy question 3", "Answer", "E");
    PrintTestResults(true);
    const QStringList page = Printer().LastJob().TextsOnPage(1);
    EXPECT_TRUE(page.contains("The Correct Answer--> E  -  "));
}

// A lower case b is shown as B, and it is also matched to option B's text.
TEST_F(PrintedReportTest, ALowerCaseLetterAnOlderBankHoldsPrintsAsItsUpperCaseLetter)
{
    SetQuestion("Anatomy question 3", "Answer", "b");
    PrintTestResults(true);
    const QStringList page = Printer().LastJob().TextsOnPage(1);
    EXPECT_TRUE(page.contains("The Correct Answer--> B  -  Anatomy question 3 B")) << page.join('\n').toStdString();
}

// After printing, the test window's record set is back on the first of the two questions. The set
// number, the progress bar and txtN all agree with that.
TEST_F(PrintedReportTest, ReportsLeaveTheTestWindowOnTheFirstQuestionOfTheSet)
{
    PrintTestResults(true);
    frmMain& test = TestWindow();
    EXPECT_FALSE(test.Questions().AtEOF());
    EXPECT_EQ(test.Questions().Text(questions::Question), "Anatomy question 1");
    EXPECT_EQ(test.txtQuestion->Text(), "Anatomy question 1");
    EXPECT_EQ(test.txtSet->Text(), "1");
    EXPECT_EQ(test.ProgressBar1->Value(), 1);
    EXPECT_EQ(test.ProgressBar1->Maximum(), 2);
    EXPECT_EQ(test.txtN->Text(), "2");
}

TEST_F(PrintedReportTest, TheStatisticsReportHeadsEveryQuestionPageWithTheChoiceAndEndsWithItsText)
{
    // The statistics report lists the wrong questions even when the box is unticked. Cardiology
    // question 2 only becomes item 3 when the choice is All, because Anatomy's wrong questions 1
    // and 3 take items 1 and 2.
    for (const char* choice : {"Anatomy", "All"}) {
        Printer().Clear();
        frmContents& hub = Hub();
        hub.ChooseChapter(choice);
        hub.chkQuestions->SetValue(false);
        hub.cmdReport2->Push();
        const fw::RecordedJob& job = Printer().LastJob();
        ASSERT_EQ(job.pages, 2) << choice;
        EXPECT_EQ(job.TextsOnPage(1).first(), choice) << "printed whatever the check box";
        EXPECT_EQ(job.TextsOnPage(1).contains("3) Cardiology question 2"), QString(choice) == "All");
        // The statistics as the hub shows them for the choice.
        EXPECT_EQ(job.texts.back().text, hub.staCount->Text());
        EXPECT_TRUE(hub.staCount->Text().startsWith(QString(choice) + " has ")) << hub.staCount->Text().toStdString();
        EXPECT_EQ(job.TextsOnPage(2).mid(0, 3),
                  (QStringList{"Report For User: Ada Lovelace", "Brindleway Software", "2"}));
    }
}

// With every X mark cleared there is nothing to list. The summary is then page 1, and the page
// number sits in its third text.
TEST_F(PrintedReportTest, WithNoWrongQuestionTheSummaryIsTheOnlyPage)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = ''", {}));
    frmContents& hub = Hub();
    hub.ChooseChapter("Anatomy");
    hub.cmdReport2->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    EXPECT_EQ(job.pages, 1) << "no blank page before the summary";
    EXPECT_EQ(job.TextsOnPage(1)[2], "1");
}

// Ten Anatomy questions and no other chapter, so that the wrong-question list runs over several
// pages.
class ManyWrongQuestionsTest : public PrintedReportTest {
protected:
    QList<std::pair<QString, int>> Chapters() const override { return {{"Anatomy", 10}}; }
};

TEST_F(ManyWrongQuestionsTest, PagesBreakBeforeTheFooterAndAreNumberedOn)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X'", {}));
    PrintTestResults(true);
    const fw::RecordedJob& job = Printer().LastJob();
    // An item takes 14 lines, 168 points: three a page (the fourth at 554 would reach 722).
    EXPECT_EQ(job.pages, 5);
    EXPECT_EQ(job.Find("4) Anatomy question 4")->page, 2);
    EXPECT_EQ(job.Find("4) Anatomy question 4")->y, 50);
    EXPECT_EQ(job.TextsOnPage(2).mid(0, 3), (QStringList{"Anatomy", "Brindleway Software", "2"}));
    EXPECT_EQ(job.TextsOnPage(5)[2], "5");
    for (const fw::PrintedText& t : job.texts) {
        if (t.y != 730) {
            // A text's last line starts (lines - 1) * 14 points below y, and adding 2 must keep it
            // at or above the footer top of 720. For example, a single line at 710 gives 712 and
            // passes, while one at 719 gives 721 and fails.
            const int lines = static_cast<int>(t.text.count('\r')) + 1;
            EXPECT_LE(t.y + (lines - 1) * 14 + 2, 720) << t.text.toStdString();
        }
    }
}

TEST_F(PrintedReportTest, APrintedPdfHoldsTheScoreBoxQuestionsAndSummary)
{
    QTemporaryDir dir;
    // The recording printer is swapped for one that writes a PDF in a temporary directory, and it
    // is restored right after printing so later tests record again.
    fw::PdfFilePrinter pdf(dir.filePath("report.pdf"));
    fw::PrinterService* recording = fw::SetPrinterService(&pdf);
    PrintTestResults(true);
    fw::SetPrinterService(recording);

    QProcess process;
    // pdftotext with "-" writes the layout text to standard output. Form feeds separate the pages,
    // and SkipEmptyParts drops the empty piece after the last one.
    process.start("pdftotext", {"-layout", dir.filePath("report.pdf"), "-"});
    ASSERT_TRUE(test_support::WaitForEnd(process));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    // simplified() collapses runs of whitespace, so the printed double spaces around the dash are
    // matched here as single ones.
    for (const char* expected : {"Anatomy", "1) Anatomy question 1", "You Selected--> C",
                                 "The Correct Answer--> B - Anatomy question 3 B", "Brindleway Software"})
        EXPECT_TRUE(pages[0].simplified().contains(expected)) << expected;
    for (const char* expected : {"Report For User: Ada Lovelace", "Chapter Name: Anatomy", "Score: 67",
                                 "Anatomy Has A Total Of 3 Questions.", "Total Number Of Questions In Application:5"})
        EXPECT_TRUE(pages[1].simplified().contains(expected)) << expected;
}

} // namespace
} // namespace hub_test

namespace hub_test {
namespace {

// A chapter name holding both single and double quotes.
class QuotedChapterReportTest : public PrintedReportTest {
protected:
    QList<std::pair<QString, int>> Chapters() const override { return {{"O'Brien's \"Rules\"", 2}}; }
};

TEST_F(QuotedChapterReportTest, AChapterNameWithQuotesSelectsItsQuestions)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X'", {}));
    frmContents& hub = Hub();
    // Both of its questions must be found and listed, numbered 1 and 2, under the quoted name.
    hub.ChooseChapter("O'Brien's \"Rules\"");
    hub.cmdReport2->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    EXPECT_EQ(job.TextsOnPage(1).first(), "O'Brien's \"Rules\"");
    EXPECT_TRUE(job.Find("2) O'Brien's \"Rules\" question 2"));
}

} // namespace
} // namespace hub_test
