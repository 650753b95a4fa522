// The answer key, the answer sheet and the correction key on the recording
// printer: 576 points wide, so a column is 144 points; at size 10 a line is
// 12 points high and the lines stand 24 apart.
#include "tests/support/selected_rows.h"
#include "printing_centre_fixture.h"

namespace printing_test {
namespace {

// Adds OpenKeys to the printing fixture for tests that need a chapter of a chosen length.
class AnswerKeyColumns : public PrintingCentreTest {
protected:
    // A chapter "Keys" of `count` questions, answered A, B, C, D in turn.
    frmBuild& OpenKeys(int count)
    {
        test_support::BankBuilder bank;
        for (int i = 1; i <= count; ++i)
            bank.Question("Keys", QStringLiteral("Keys question %1").arg(i), QString(QLatin1Char('A' + (i - 1) % 4)));
        WriteBank(bank);
        return OpenCentre("Keys");
    }
};

TEST_F(AnswerKeyColumns, EachPrintoutDrawsItsHeadAndLinesAtItsLeftEdge)
{
    struct Case {
        fw::PushButton* frmBuild::*button;
        int left;
        QString face;
        QStringList lines;
    };
    // The answer key prints at x 40 and the other two at x 30; the correction key uses "System"
    // though txtFont says Courier.
    const std::vector<Case> cases = {
        {&frmBuild::cmdAnswers, 40, "Courier", {"1)  A", "2)  B", "3)  C", "4)  D"}},
        {&frmBuild::cmdAnswerSheet,
         30,
         "Courier",
         {"1)  A   B   C   D", "2)  A   B   C   D", "3)  A   B   C   D", "4)  A   B   C   D"}},
        {&frmBuild::cmdCorrection,
         30,
         "System",
         {"1)  X   B   C   D", "2)  A   X   C   D", "3)  A   B   X   D", "4)  A   B   C   X"}},
    };
    frmBuild& centre = OpenCentre("Alpha");
    centre.txtTestTitle->SetText("Quiz");
    centre.txtFont->SetText("Courier");
    // txtPrintFont is "30", yet each line is expected at size 10.
    centre.txtPrintFont->SetText("30");
    centre.recTitleColor->SetFillColor(QColor(200, 0, 0));
    centre.recTextColor->SetFillColor(QColor(0, 0, 90));
    for (const Case& c : cases) {
        Printer().Clear();
        (centre.*c.button)->Push();
        const fw::RecordedJob& job = Printer().LastJob();
        SCOPED_TRACE(c.lines.front().toStdString());
        EXPECT_EQ(job.pages, 1);
        // Each page opens with the title, the company line and the page number, and then comes one
        // line per question.
        EXPECT_EQ(job.TextsOnPage(1), (QStringList{"Quiz", "Brindleway Software", "1"} + c.lines));
        EXPECT_EQ(job.Find("Quiz")->x, c.left);
        EXPECT_EQ(job.Find("Quiz")->size, 15);
        EXPECT_EQ(job.Find("Brindleway Software")->x, c.left);
        EXPECT_EQ(job.Find("1")->x, 300);
        EXPECT_EQ(job.Find("1")->color, QColor(200, 0, 0)) << "the page number is in the title colour";
        for (int i = 0; i < c.lines.size(); ++i) {
            const fw::PrintedText* line = job.Find(c.lines[i]);
            EXPECT_EQ(line->x, c.left);
            EXPECT_EQ(line->y, 50 + 24 * i);
            EXPECT_EQ(line->size, 10) << "the printer size setting is not read";
            EXPECT_EQ(line->color, QColor(0, 0, 90));
            EXPECT_EQ(line->face, c.face);
        }
        // txtP is left holding the number of the last page printed.
        EXPECT_EQ(centre.txtP->Text(), "1");
    }
}

TEST_F(AnswerKeyColumns, ExactlyAHundredRowsFillOnePageAndTheNextRowBeginsPageTwo)
{
    frmBuild& centre = OpenKeys(101);
    centre.txtTestTitle->SetText("Quiz");
    centre.cmdAnswers->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    ASSERT_EQ(job.pages, 2);
    // A column holds 25 rows and a page holds four columns, 100 rows in all; row 26 opens column
    // two at x 40 + 144.
    const fw::PrintedText* row26 = job.Find("26)  B");
    EXPECT_EQ(QPoint(row26->x, row26->y), QPoint(40 + 144, 50));
    const fw::PrintedText* row100 = job.Find("100)  D");
    // Row 100 is the 25th row of column four: x 40 + 432 = 472, y 50 + 24 × 24 = 626.
    EXPECT_EQ(QPoint(row100->x, row100->y), QPoint(40 + 3 * 144, 50 + 24 * 24));
    EXPECT_EQ(row100->page, 1);
    EXPECT_EQ(job.TextsOnPage(2), (QStringList{"Quiz", "Brindleway Software", "2", "101)  A"}));
    const fw::PrintedText* row101 = job.Find("101)  A");
    EXPECT_EQ(QPoint(row101->x, row101->y), QPoint(40, 50));
    EXPECT_EQ(centre.txtP->Text(), "2");

    // Without row 101 no second page is begun.
    Test().ShowPosition(Test().Questions().RecordCount());
    ASSERT_TRUE(Test().DeleteCardRow());
    Printer().Clear();
    centre.cmdAnswerSheet->Push();
    EXPECT_EQ(Printer().LastJob().pages, 1);
    EXPECT_EQ(centre.txtP->Text(), "1");
}

TEST_F(AnswerKeyColumns, AnAnswerOutsideAToDKeepsItsNumberAndShowsAsStored)
{
    test_support::BankBuilder bank;
    // "E" lies outside A to D and is printed as stored; "b" prints as "B".
    bank.Question("Keys", "First", "E").Question("Keys", "Second", "b").Question("Keys", "Third", "C");
    WriteBank(bank);
    frmBuild& centre = OpenCentre("Keys");
    centre.cmdAnswers->Push();
    // A lower-case letter, as an older bank may hold, is its option's letter.
    EXPECT_EQ(Printer().LastJob().TextsOnPage(1).mid(3), (QStringList{"1)  E", "2)  B", "3)  C"}));
    Printer().Clear();
    centre.cmdCorrection->Push();
    // Row 1's answer "E" has no box to mark, so its four letters all print.
    EXPECT_EQ(Printer().LastJob().TextsOnPage(1).mid(3),
              (QStringList{"1)  A   B   C   D", "2)  A   X   C   D", "3)  A   B   X   D"}));
}

TEST_F(AnswerKeyColumns, AnEmptyTestPrintsItsHeadAndACancelPrintsNothing)
{
    frmBuild& centre = OpenCentre("Alpha");
    centre.txtTestTitle->SetText("Quiz");
    centre.txtP->SetText("7");
    // Cancelling the print dialog makes no job and leaves txtP at "7".
    Printer().AnswerCancel();
    centre.cmdCorrection->Push();
    EXPECT_TRUE(Printer().Jobs().empty());
    EXPECT_EQ(centre.txtP->Text(), "7");

    // "WHERE 0" selects no rows, so the answer key has only its head to print.
    Test().StartQuestions(Test().ZelD.SQLSelect("SELECT * FROM Questions WHERE 0"), frmMain::QuestionSet::Other());
    centre.cmdAnswers->Push();
    EXPECT_EQ(Printer().LastJob().TextsOnPage(1), (QStringList{"Quiz", "Brindleway Software", "1"}));
}

TEST_F(AnswerKeyColumns, EveryPrintoutLeavesTheTestWindowWhereItStood)
{
    frmBuild& centre = OpenCentre("Alpha");
    for (fw::PushButton* frmBuild::*button :
         {&frmBuild::cmdAnswers, &frmBuild::cmdAnswerSheet, &frmBuild::cmdCorrection}) {
        // Each printout walks the question rows, and each one must bring the test window back to
        // row 3.
        Test().ShowPosition(3);
        (centre.*button)->Push();
        EXPECT_EQ(Test().txtSet->Text(), "3");
        EXPECT_EQ(Test().txtQuestion->Text(), "Alpha question 3");
        EXPECT_EQ(Test().Questions().Text(questions::Question), "Alpha question 3");
    }
}

} // namespace
} // namespace printing_test
