// The one-column answer sheet on the recording printer: at size 10 a line is
// 12 points and the lines stand 24 apart; a page 756 high takes 25 of them
// with eight text lines kept free below.
#include "tests/support/selected_rows.h"
#include "printing_centre_fixture.h"

namespace printing_test {
namespace {

// Builds a bank of 30 questions in two chapters, where the first chapter's 25 fill one page
// exactly.
class SingleColumnAnswerSheet : public PrintingCentreTest {
protected:
    // The whole bank of 25 questions of "First" and 5 of "Second".
    frmBuild& OpenTwoChapters()
    {
        test_support::BankBuilder bank;
        for (int i = 1; i <= 25; ++i)
            bank.Question("First", QStringLiteral("First %1").arg(i), "A");
        for (int i = 1; i <= 5; ++i)
            bank.Question("Second", QStringLiteral("Second %1").arg(i), "B");
        WriteBank(bank);
        // "All" puts both chapters into one set, First before Second.
        return OpenCentre("All");
    }
};

TEST_F(SingleColumnAnswerSheet, PageOneCarriesTheTitleAndLaterPagesTheChapterOfTheirFirstLine)
{
    frmBuild& centre = OpenTwoChapters();
    centre.txtTestTitle->SetText("Quiz");
    centre.txtFont->SetText("Courier");
    // The printer size 30 does not reach this sheet: the loop below expects 15 for titles and 10
    // for every other text.
    centre.txtPrintFont->SetText("30");
    centre.recTitleColor->SetFillColor(QColor(200, 0, 0));
    centre.recTextColor->SetFillColor(QColor(0, 0, 90));
    centre.AnswerSheet();
    const fw::RecordedJob& job = Printer().LastJob();
    ASSERT_EQ(job.pages, 2);
    EXPECT_EQ(job.TextsOnPage(1).mid(0, 5),
              (QStringList{"Quiz", "Brindleway Software", "1", "1)  A B C D", "2)  A B C D"}));
    EXPECT_EQ(job.TextsOnPage(1).last(), "25)  A B C D");
    // Page 2 is titled "Second" because its first line, question 26, is Second 1.
    EXPECT_EQ(job.TextsOnPage(2),
              (QStringList{"Second", "Brindleway Software", "2", "26)  A B C D", "27)  A B C D", "28)  A B C D",
                           "29)  A B C D", "30)  A B C D"}));
    // Lines step 24 from 50, so row 25 is at 50 + 24*24 = 626.
    EXPECT_EQ(job.Find("25)  A B C D")->y, 50 + 24 * 24);
    const fw::PrintedText* row26 = job.Find("26)  A B C D");
    EXPECT_EQ(QPoint(row26->x, row26->y), QPoint(50, 50));
    EXPECT_EQ(row26->wrapWidth, 468);
    for (const fw::PrintedText& t : job.texts) {
        EXPECT_EQ(t.face, "Courier");
        const bool title = t.text == "Quiz" || t.text == "Second";
        EXPECT_EQ(t.size, title ? 15 : 10) << t.text.toStdString();
        // The footer shares the title colour; every other text uses the text colour.
        const bool inTitleColour = title || t.text == "Brindleway Software";
        EXPECT_EQ(t.color, inTitleColour ? QColor(200, 0, 0) : QColor(0, 0, 90)) << t.text.toStdString();
    }
    // txtN receives the count of all 30 rows.
    EXPECT_EQ(Test().txtN->Text(), "30");
}

TEST_F(SingleColumnAnswerSheet, ItLeavesTheTestWindowWhereItStood)
{
    frmBuild& centre = OpenTwoChapters();
    Test().ShowPosition(27);
    Test().txtN->SetText("n");
    Printer().AnswerCancel();
    centre.AnswerSheet();
    EXPECT_TRUE(Printer().Jobs().empty());
    // A cancelled sheet leaves even the text put in txtN untouched.
    EXPECT_EQ(Test().txtN->Text(), "n") << "a cancel changes nothing";

    centre.AnswerSheet();
    EXPECT_EQ(Printer().LastJob().pages, 2);
    EXPECT_EQ(Test().txtSet->Text(), "27");
    // The window stays on position 27, which is 25 + 2, the second question of Second.
    EXPECT_EQ(Test().txtQuestion->Text(), "Second 2");
}

TEST_F(SingleColumnAnswerSheet, AnEmptySetDrawsNothing)
{
    frmBuild& centre = OpenCentre("Alpha");
    // "WHERE 0" selects no rows; the sheet still records one job, with zero pages.
    Test().StartQuestions(Test().ZelD.SQLSelect("SELECT * FROM Questions WHERE 0"), frmMain::QuestionSet::Other());
    centre.AnswerSheet();
    ASSERT_EQ(Printer().Jobs().size(), 1u);
    EXPECT_EQ(Printer().LastJob().pages, 0);
}

} // namespace
} // namespace printing_test
