// The question lists on the printing centre's page frame, on the recording
// printer: at size 10 a line is 12 points and the footer's top is at 720.
#include "printing_centre_fixture.h"

namespace printing_test {
namespace {

using QuestionLists = PrintingCentreTest;

// The body texts of a job (everything but title, footer and page number).
QStringList BodyTexts(const fw::RecordedJob& job, int page)
{
    // Filters by height alone. 20 and 40 are the two title heights the cases use and 730 the
    // footer line, so a body line at one of these would also be dropped.
    QStringList body;
    for (const fw::PrintedText& t : job.texts)
        if (t.page == page && t.y != 730 && t.y != 20 && t.y != 40)
            body << t.text;
    return body;
}

// For each list choice, one press of Build gives a single one-page job. The question-only list
// puts its title at 40 and the other three at 20.
TEST_F(QuestionLists, EachChoicePrintsItsLinesUnderItsTitle)
{
    struct Case {
        fw::RadioButton* frmBuild::*choice;
        int titleY;
        QStringList firstItem;
    };
    const QStringList question = {"1) Alpha question 1", "A) Alpha question 1 A", "B) Alpha question 1 B",
                                  "C) Alpha question 1 C", "D) Alpha question 1 D"};
    const std::vector<Case> cases = {
        {&frmBuild::optNoAnswers, 40, question},
        {&frmBuild::optAnswers, 20, question + QStringList{"Answer -->  A"}},
        {&frmBuild::optNotes, 20, question + QStringList{"Notes) Alpha question 1 memo"}},
        {&frmBuild::optNotesAnswers, 20, question + QStringList{"Answer -->  A", "Notes) Alpha question 1 memo"}},
    };
    frmBuild& centre = OpenCentre("Alpha");
    for (const Case& c : cases) {
        // Clearing per case lets Jobs() count only this press.
        Printer().Clear();
        (centre.*c.choice)->SetValue(true);
        centre.cmdBuild->Push();
        ASSERT_EQ(Printer().Jobs().size(), 1u) << "one list a press";
        const fw::RecordedJob& job = Printer().LastJob();
        EXPECT_EQ(job.pages, 1);
        const QStringList body = BodyTexts(job, 1);
        EXPECT_EQ(body.mid(0, c.firstItem.size()), c.firstItem);
        // All four items have the same number of lines, so the body holds four times the lines of
        // the first item.
        EXPECT_EQ(body.size(), 4 * c.firstItem.size()) << "four items";
        EXPECT_TRUE(job.Find("4) Alpha question 4"));
        const fw::PrintedText* title = job.Find("Alpha");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y, c.titleY);
    }
}

TEST_F(QuestionLists, AnItemsLinesStepDownWithBlankLinesAfterQuestionOptionsAnswerAndNotes)
{
    frmBuild& centre = OpenCentre("Alpha");
    // Calls the answers-and-notes printout directly, with no list choice made.
    centre.PrintAnswersAndNotes();
    const fw::RecordedJob& job = Printer().LastJob();
    // Leaves out the footer at 730 and the title at 20, this list's title height.
    std::vector<int> ys;
    for (const fw::PrintedText& t : job.texts)
        if (t.page == 1 && t.y != 730 && t.y != 20)
            ys.push_back(t.y);
    // Question, blank, A to D, blank, answer, blank, notes, blank; the next item follows.
    ASSERT_GE(ys.size(), 8u);
    // From 50: A at 74 (one blank line of 12 then 12 more), B to D at 86, 98 and 110, the answer
    // at 134 after a blank, the notes at 158 after another, and the next item at 182, which is 50
    // + 132.
    EXPECT_EQ(std::vector<int>(ys.begin(), ys.begin() + 8), (std::vector<int>{50, 74, 86, 98, 110, 134, 158, 182}));
    const fw::PrintedText* item = job.Find("1) Alpha question 1");
    ASSERT_NE(item, nullptr);
    // Items start at x 50 and wrap at a width of 468.
    EXPECT_EQ(std::tie(item->x, item->wrapWidth), std::make_tuple(50, 468));
    EXPECT_DOUBLE_EQ(item->size, 10);
    // Body lines are drawn in the colour of the text swatch.
    EXPECT_EQ(item->color, centre.recTextColor->FillColor());
}

TEST_F(QuestionLists, ALongSetRunsOverPagesNumberedWithTitleAndFooterAndNothingOverTheFooter)
{
    test_support::BankBuilder bank;
    bank.Chapter("Long", 40);
    WriteBank(bank);
    frmBuild& centre = OpenCentre("Long");
    centre.PrintAnswersAndNotes();
    const fw::RecordedJob& job = Printer().LastJob();
    // An item takes 11 lines of 12 points, 132; an item line and 13 lines need 168,
    // so the fifth item (at 578) begins page 2.
    EXPECT_EQ(job.pages, 10);
    // Each page lists title, footer text and page number first, then at least one body text.
    for (int page = 1; page <= job.pages; ++page) {
        const QStringList texts = job.TextsOnPage(page);
        ASSERT_GE(texts.size(), 4) << "page " << page << " is not blank";
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"Long", "Brindleway Software", QString::number(page)}));
    }
    // Every text except the footer at 730 must sit with y + 2 at or above the footer's top at 720.
    for (const fw::PrintedText& t : job.texts) {
        if (t.y != 730) {
            EXPECT_LE(t.y + 2, 720) << t.text.toStdString();
        }
    }
    // Items are numbered across pages, every question once.
    EXPECT_TRUE(job.Find("40) Long question 40"));
    // After printing, the test window's txtN holds the number of questions printed.
    EXPECT_EQ(Test().txtN->Text(), "40");
    const fw::PrintedText* last = job.Find("4) Long question 4");
    ASSERT_NE(last, nullptr);
    // Item 4 sits at 50 + 3*132 = 446. Item 5 would start at 578, and by the rule above it moves
    // to the top of page 2 at 50.
    EXPECT_EQ(std::tie(last->page, last->y), std::make_tuple(1, 50 + 3 * 132));
    const fw::PrintedText* broken = job.Find("5) Long question 5");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(std::tie(broken->page, broken->y), std::make_tuple(2, 50));
}

// The printout starts from the set's first question, yet the test window's set number, question,
// progress bar and record stay on question 3. txtN receives the count, 4.
TEST_F(QuestionLists, PrintingLeavesTheTestWindowWhereItStood)
{
    frmBuild& centre = OpenCentre("Alpha");
    frmMain& test = Test();
    test.ShowPosition(3);
    centre.PrintAnswers();
    EXPECT_EQ(Printer().LastJob().Find("1) Alpha question 1")->page, 1) << "from the set's first question";
    EXPECT_EQ(test.txtSet->Text(), "3");
    EXPECT_EQ(test.txtQuestion->Text(), "Alpha question 3");
    EXPECT_EQ(test.ProgressBar1->Value(), 3);
    EXPECT_EQ(test.ProgressBar1->Maximum(), 4);
    EXPECT_FALSE(test.Questions().AtEOF());
    EXPECT_EQ(test.Questions().Text(questions::Question), "Alpha question 3");
    EXPECT_EQ(test.txtN->Text(), "4");
}

// Cancelling the print dialog shows it exactly once, records no job, leaves the window on question
// 2 and leaves txtN empty.
TEST_F(QuestionLists, ACancelledDialogDrawsNothingAndMovesNothing)
{
    frmBuild& centre = OpenCentre("Alpha");
    Test().ShowPosition(2);
    Printer().AnswerCancel();
    centre.PrintQuestions();
    EXPECT_EQ(Printer().DialogsShown(), 1);
    EXPECT_TRUE(Printer().Jobs().empty());
    EXPECT_EQ(Test().txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(Test().txtSet->Text(), "2");
    EXPECT_EQ(Test().txtN->Text(), "");
}

// The printer size field sets only the body size; the title stays 15 and the footer 10. An empty
// or negative entry records a size of 0.
TEST_F(QuestionLists, ThePrinterSizeSetsTheBodyOnlyAndNoNumberMeansTheDefault)
{
    frmBuild& centre = OpenCentre("Alpha");
    for (const auto& [typed, size] : {std::pair{"12.5", 12.5}, std::pair{"", 0.0}, std::pair{"-3", 0.0}}) {
        Printer().Clear();
        centre.txtPrintFont->SetText(typed);
        centre.PrintAnswers();
        const fw::RecordedJob& job = Printer().LastJob();
        EXPECT_DOUBLE_EQ(job.Find("A) Alpha question 1 A")->size, size) << typed;
        EXPECT_DOUBLE_EQ(job.Find("Alpha")->size, 15);
        EXPECT_DOUBLE_EQ(job.Find("Brindleway Software")->size, 10);
    }
}

// An empty record set still produces a job, but with no pages and no texts.
TEST_F(QuestionLists, AnEmptySetDrawsNothing)
{
    frmBuild& centre = OpenCentre("Alpha");
    Test().StartQuestions(db::RecordSet(), frmMain::QuestionSet::Other());
    centre.PrintQuestions();
    EXPECT_EQ(Printer().LastJob().pages, 0);
    EXPECT_TRUE(Printer().LastJob().texts.empty());
}

// The drawing hook runs while the printout is in progress. On its first call it presses Build,
// presses Exit and closes the window. None of these take effect: no second job is made and the
// centre stays open.
TEST_F(QuestionLists, WhileAPrintoutRunsTheButtonsExitAndCloseBoxWait)
{
    frmBuild& centre = OpenCentre("Alpha");
    centre.optAnswers->SetValue(true);
    int pressed = 0;
    Printer().WhileDrawing([&] {
        // Only the first call acts, so a nested Build that did print could not set off further
        // presses.
        if (pressed++ > 0)
            return;
        centre.cmdBuild->Push();
        centre.cmdExit->Push();
        centre.Close();
    });
    centre.cmdBuild->Push();
    EXPECT_EQ(Printer().Jobs().size(), 1u) << "no second printout";
    EXPECT_TRUE(fw::IsOpen<frmBuild>());
    EXPECT_TRUE(Printer().LastJob().Find("4) Alpha question 4"));
    // Once the printout has ended, Exit closes the centre as usual.
    centre.cmdExit->Push();
    EXPECT_FALSE(fw::IsOpen<frmBuild>()) << "Exit works again once it has ended";
}

} // namespace
} // namespace printing_test
