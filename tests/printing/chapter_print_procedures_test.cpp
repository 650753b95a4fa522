// The test window's own chapter printouts on its hidden buttons, on the
// recording printer: at size 10 a line is 12 points high.
#include "tests/support/selected_rows.h"
#include "tests/support/teardown_door.h"
#include "printing_centre_fixture.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"

#include "framework/graphics.h"

namespace printing_test {
namespace {

using ChapterPrintProcedures = PrintingCentreTest;

TEST_F(ChapterPrintProcedures, EachRefusesTheWholeBank)
{
    frmMain& test = OpenTest("All");
    for (fw::PushButton* frmMain::*button : {&frmMain::cmdPrint2, &frmMain::PushButton2, &frmMain::cmdPrint}) {
        Modal().ClearRecord();
        (test.*button)->Push();
        EXPECT_EQ(Modal().MessageTexts(), QStringList{"Brindleway Recommends That You Print One Chapter At A Time"});
    }
    EXPECT_EQ(Printer().DialogsShown(), 0);
    EXPECT_TRUE(test.ZelD.IsConnected()) << "the fresh connection stays";
}

TEST_F(ChapterPrintProcedures, PrintListsTheChapterWithItsOptionsWithoutAHead)
{
    frmMain& test = OpenTest("Alpha");
    test.ShowPosition(3);
    test.cmdPrint2->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    EXPECT_EQ(job.TextsOnPage(1).mid(0, 6),
              (QStringList{"1) Alpha question 1", "A) Alpha question 1 A", "B) Alpha question 1 B",
                           "C) Alpha question 1 C", "D) Alpha question 1 D", "2) Alpha question 2"}));
    std::vector<int> ys;
    for (int i = 0; i < 6; ++i)
        ys.push_back(job.texts[i].y);
    EXPECT_EQ(ys, (std::vector<int>{50, 74, 86, 98, 110, 134})) << "spaced after the item line and option D";
    EXPECT_EQ(job.texts[0].x, 50);
    EXPECT_EQ(job.texts[0].wrapWidth, 468);
    EXPECT_EQ(job.texts[0].size, 10);
    EXPECT_EQ(test.txtN->Text(), "4");
    EXPECT_EQ(test.txtSet->Text(), "3");
    EXPECT_EQ(test.txtQuestion->Text(), "Alpha question 3");
}

TEST_F(ChapterPrintProcedures, PrintBeginsAPageWhenTheItemAndFiveLinesDoNotFit)
{
    // 200 high: after item 1 y is 134, and 134 + 12 + 5 x 12 passes 200.
    Printer().SetPageSize(576, 200);
    frmMain& test = OpenTest("Alpha");
    test.cmdPrint2->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    EXPECT_EQ(job.pages, 4);
    EXPECT_EQ(job.TextsOnPage(2).front(), "2) Alpha question 2") << "no head on a new page";
    EXPECT_EQ(job.Find("2) Alpha question 2")->y, 50);
}

// An item whose first line and reserve fit below the first one, but not with
// its options wrapped to five lines each, begins the next page whole: no
// line runs off the page and no item is split.
TEST_F(ChapterPrintProcedures, AnItemIsMeasuredWithItsWrappedOptionsBeforeItIsDrawn)
{
    struct Case {
        const char* name;
        fw::PushButton* frmMain::*button;
        int pageHeight; // "Print": 134 after the first item, "Print Nootes": 158
        int bottom;     // the lowest a line's descent may reach
    };
    const Case cases[] = {{"Print", &frmMain::cmdPrint2, 340, 340}, {"Print Nootes", &frmMain::PushButton2, 400, 400}};
    // 93 characters a line at size 10 (5 points each, wrapped at 468): with
    // its letter an option of 80 words takes 5 lines.
    const QString fiveLines = QString("word ").repeated(80).trimmed();
    test_support::BankBuilder bank;
    bank.Question("Long", "Short one", "A").Question("Long", "Long options", "A");
    for (char letter : {'A', 'B', 'C', 'D'})
        bank.Option(letter, fiveLines);
    WriteBank(bank);
    const auto lineCount = [](const fw::PrintedText& t) {
        return int(fw::WrapText(t.text, t.wrapWidth, [](const QString& s) { return int(s.size()) * 5; }).size());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printer().Clear();
        Printer().SetPageSize(576, c.pageHeight);
        frmMain& test = OpenTest("Long");
        (test.*c.button)->Push();
        const fw::RecordedJob& job = Printer().LastJob();
        for (const fw::PrintedText& t : job.texts) {
            if (t.y == 730)
                continue; // the footer line and page number stand where the head puts them
            EXPECT_LE(t.y + (lineCount(t) - 1) * 12 + 2, c.bottom) << t.text.toStdString();
        }
        const fw::PrintedText* item = job.Find("2) Long options");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->page, 2);
        EXPECT_EQ(item->y, 50);
        int lastPage = 0;
        for (const fw::PrintedText& t : job.texts)
            if (t.text.startsWith("D) word"))
                lastPage = t.page;
        EXPECT_EQ(lastPage, 2) << "option D on the item's page";
        EXPECT_EQ(job.pages, 2);
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

TEST_F(ChapterPrintProcedures, TheChapterIsSelectedByItsNameAsAValue)
{
    test_support::BankBuilder bank;
    bank.Question("Bob's chapter", "Quoted one", "A").Question("Bob's chapter", "Quoted two", "B");
    WriteBank(bank);
    frmMain& test = OpenTest("Bob's chapter");
    for (fw::PushButton* frmMain::*button : {&frmMain::cmdPrint2, &frmMain::cmdPrint}) {
        Printer().Clear();
        (test.*button)->Push();
        ASSERT_EQ(Printer().Jobs().size(), 1u);
        EXPECT_TRUE(Printer().LastJob().TextsOnPage(1).join('\r').contains("2) Quoted two"));
        EXPECT_EQ(test.Questions().RecordCount(), 2);
    }
}

TEST_F(ChapterPrintProcedures, PrintNotesRunsFromTheCardToTheEndUnderTheChapter)
{
    frmMain& test = OpenTest("Alpha");
    test.ShowPosition(2);
    test.PushButton2->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    EXPECT_EQ(job.TextsOnPage(1).mid(0, 9),
              (QStringList{"Alpha", "Brindleway Software", "1", "1) Alpha question 2", "A) Alpha question 2 A",
                           "B) Alpha question 2 B", "C) Alpha question 2 C", "D) Alpha question 2 D",
                           "Notes) Alpha question 2 memo"}));
    EXPECT_TRUE(job.Find("3) Alpha question 4"));
    EXPECT_FALSE(job.Find("4) Alpha question 1"));
    EXPECT_EQ(job.Find("Alpha")->y, 20);
    EXPECT_EQ(job.Find("Brindleway Software")->color, QColor(255, 0, 0));
    EXPECT_EQ(job.Find("1")->color, QColor(51, 51, 51));
    EXPECT_EQ(job.Find("1) Alpha question 2")->color, QColor(51, 51, 51));
    EXPECT_EQ(job.Find("1) Alpha question 2")->size, 10);
    EXPECT_EQ(test.txtSet->Text(), "2");
    EXPECT_EQ(test.txtQuestion->Text(), "Alpha question 2");

    // Without a question on the card nothing is drawn, not even a head.
    Printer().Clear();
    test.StartQuestions(test.ZelD.SQLSelect("SELECT * FROM Questions WHERE 0"), frmMain::QuestionSet::Other());
    test.PushButton2->Push();
    EXPECT_EQ(Printer().LastJob().pages, 0);
}

TEST_F(ChapterPrintProcedures, PrintTextGathersTheChapterAndPrintsItInBlocks)
{
    test_support::BankBuilder bank;
    for (int i = 1; i <= 10; ++i)
        bank.Question("Long", QStringLiteral("Q%1").arg(i), "A");
    WriteBank(bank);
    frmMain& test = OpenTest("Long");
    test.ShowPosition(4);
    test.cmdPrint->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    // Seven lines a question; a block of 540 points holds 45 lines of 12.
    ASSERT_EQ(job.pages, 2);
    ASSERT_EQ(job.texts.size(), 2u);
    const QStringList first = job.texts[0].text.split('\r');
    EXPECT_EQ(first.mid(0, 8), (QStringList{"1) Q1", "", "A) Q1 A", "B) Q1 B", "C) Q1 C", "D) Q1 D", "", "2) Q2"}));
    EXPECT_EQ(first.size(), 45);
    EXPECT_EQ(job.texts[1].text.split('\r').front(), "B) Q7 B");
    EXPECT_EQ(QPoint(job.texts[1].x, job.texts[1].y), QPoint(50, 50));
    EXPECT_EQ(test.txtPrintBox->Text(), "");
    EXPECT_EQ(test.txtSet->Text(), "4");
    EXPECT_EQ(test.txtQuestion->Text(), "Q4");
}

// The text printout reads its chapter afresh: a refused read is told and
// nothing is printed, rather than the questions the window held before.
TEST_F(ChapterPrintProcedures, TextPrintoutOfAChapterNotReadPrintsNothing)
{
    frmMain& test = OpenTest("Alpha");
    test.ZelD.SetBusyTimeout(200);
    Printer().Clear();
    Modal().ClearRecord();
    {
        test_support::ExclusiveLock lock(DatabasePath());
        ASSERT_TRUE(lock.Held());
        test_support::ExpectedDbFailures expected;
        test.cmdPrint->Push();
    }
    ASSERT_EQ(Modal().MessageTexts().size(), 1u);
    EXPECT_TRUE(Modal().MessageTexts().front().contains("could not be read")) << Modal().MessageTexts().front().toStdString();
    EXPECT_EQ(Printer().DialogsShown(), 0);
    EXPECT_TRUE(Printer().Jobs().empty());
}

} // namespace
} // namespace printing_test
