// The five term printouts of the printing centre on the recording printer,
// whose type measures s/2 a character and s + 2 a line at size s.
#include "tests/support/case_printer.h"
#include "terms_fixture.h"
#include "tests/support/database_files.h"

#include "framework/dialogs.h"
#include "framework/printer.h"
#include "framework/recording_services.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"

#include <QApplication>
#include <QWidget>

namespace terms_test {
namespace {

// The answer line: 75 underscores and a space, printed as its own text under each row of the
// tests.
const QString kAnswerLine = QString(75, QChar('_')) + QChar(' ');

// SetUp adds Cyanosis before Apnea, and the custom printouts keep that order: row 1 is Cyanosis,
// not the alphabetically first term.
class PrintoutTest : public TermsTest {
protected:
    void SetUp() override
    {
        TermsTest::SetUp();
        AddVocabRow("Cyanosis", "Blue skin.");
        AddVocabRow("Apnea", "No breathing.");
    }

    // The printing centre, printing at size 10 (lines 12 high).
    frmBuild& Centre()
    {
        frmBuild& centre = fw::Win<frmBuild>();
        centre.txtPrintFont->SetText("10");
        return centre;
    }
    fw::RecordingPrinter& Printer() { return services_->printer; }
    // The body lines of the last job: every text but the page heads.
    QStringList Body() const
    {
        // Only texts from y 50 up to but not including 730 are kept; this leaves out the title at
        // y 20 and the lines at the page's foot at y 730.
        QStringList lines;
        for (const fw::PrintedText& t : services_->printer.LastJob().texts)
            if (t.y >= 50 && t.y < 730)
                lines << t.text;
        return lines;
    }
};

// Worked numbers at size 10, where a line is 12 high: the first row is at y 50; its answer line
// (texts[4], after title, name, page number and row) is at 50 + 2*12 = 74; the next row is at 74 +
// 24 = 98.
TEST_F(PrintoutTest, TheCustomTestPrintsEachWordWithAnAnswerLineUnderItsTitle)
{
    frmBuild& centre = Centre();
    centre.cmCustomTest->Push();
    EXPECT_EQ(centre.txtTestTitle->Text(), "Custom Vocab Test");
    const fw::RecordedJob& job = Printer().LastJob();
    EXPECT_EQ(job.pages, 1);
    EXPECT_EQ(job.TextsOnPage(1),
              (QStringList{"Custom Vocab Test", "Brindleway Software", "1", "1) Cyanosis", kAnswerLine, "2) Apnea",
                           kAnswerLine}));
    const fw::PrintedText* title = job.Find("Custom Vocab Test");
    EXPECT_EQ(title->x, 50);
    EXPECT_EQ(title->y, 20);
    EXPECT_EQ(title->size, 15);
    const fw::PrintedText* first = job.Find("1) Cyanosis");
    EXPECT_EQ(first->x, 50);
    EXPECT_EQ(first->y, 50);
    EXPECT_EQ(first->wrapWidth, 468);
    EXPECT_EQ(first->size, 10);
    EXPECT_EQ(job.texts[4].y, 74); // a line and a blank line below
    EXPECT_EQ(job.texts[4].wrapWidth, 504);
    EXPECT_EQ(job.Find("2) Apnea")->y, 98);
}

TEST_F(PrintoutTest, TheCustomJeopardyGivesTheDefinitionsAsAnswers)
{
    Centre().cmdCustomJeopardy->Push();
    // The jeopardy prints each definition after the prefix, in the same Vocab order, each followed
    // by an answer line.
    EXPECT_EQ(Body(),
              (QStringList{"1)  The Answer Is -->  Blue skin.", kAnswerLine, "2)  The Answer Is -->  No breathing.",
                           kAnswerLine}));
    EXPECT_EQ(Printer().LastJob().Find("Custom Jeopardy Vocab Test")->y, 20);
}

TEST_F(PrintoutTest, TheGlossaryListsEveryTermInOrderNumberedWhenTicked)
{
    frmBuild& centre = Centre();
    centre.cmdGlossary->Push();
    // The glossary reads Terms, not Vocab: all six stored terms in alphabetical order, with no
    // answer lines.
    EXPECT_EQ(Body().first(), "Apnea  -  Apnea means something.");
    EXPECT_EQ(Body().size(), 6);
    EXPECT_EQ(centre.txtTestTitle->Text(), "Glossary");

    centre.chkNumbered->SetValue(true);
    centre.cmdGlossary->Push();
    EXPECT_EQ(Body().first(), "1) Apnea  -  Apnea means something.");
    EXPECT_EQ(Body().last(), "6) Ödem  -  Ödem means something.");
    // Glossary rows step two lines with no answer line between them: row 2 is at 50 + 2*12 = 74.
    EXPECT_EQ(Printer().LastJob().Find("2) Bradycardia  -  Bradycardia means something.")->y, 50 + 2 * 12);
}

TEST_F(PrintoutTest, ACustomTitleIsKeptAndAnEmptyOnePrintsNoTitle)
{
    frmBuild& centre = Centre();
    // With a custom title chosen and the title left empty, the page starts with the name and page
    // number, and no title text is printed.
    centre.optCustomTitle->SetValue(true);
    centre.txtTestTitle->SetText(QString());
    centre.cmCustomTest->Push();
    EXPECT_EQ(centre.txtTestTitle->Text(), "");
    EXPECT_EQ(Printer().LastJob().TextsOnPage(1).mid(0, 2), (QStringList{"Brindleway Software", "1"}));
}

TEST_F(PrintoutTest, ACancelledDialogLeavesTheDefaultTitleAndPrintsNothing)
{
    frmBuild& centre = Centre();
    // Cancel in the print dialog: the dialog is still counted once, no job is recorded, and the
    // title field already shows the glossary's title.
    Printer().AnswerCancel();
    centre.cmdGlossary->Push();
    EXPECT_EQ(Printer().DialogsShown(), 1);
    EXPECT_TRUE(Printer().Jobs().empty());
    EXPECT_EQ(centre.txtTestTitle->Text(), "Glossary");
}

TEST_F(PrintoutTest, APressWhileAPrintoutRunsWaitsForItToEnd)
{
    frmBuild& centre = Centre();
    // The hook runs during the jeopardy's drawing; the two presses made there must not start a
    // printout, so one dialog, one job and the jeopardy's title remain.
    Printer().WhileDrawing([&centre] {
        centre.cmCustomTest->Push();
        centre.cmdGlossary->Push();
    });
    centre.cmdCustomJeopardy->Push();
    // Cleared so that later drawing in this test runs nothing.
    Printer().WhileDrawing({});
    EXPECT_EQ(Printer().DialogsShown(), 1);
    EXPECT_EQ(Printer().Jobs().size(), 1u);
    EXPECT_EQ(centre.txtTestTitle->Text(), "Custom Jeopardy Vocab Test");
}

TEST_F(PrintoutTest, AnEmptyTestOpensTheDialogAndDrawsNothing)
{
    // With Vocab empty the dialog still opens, and the recorded job has no pages and no text.
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Vocab"));
    Centre().cmCustomTest->Push();
    EXPECT_EQ(Printer().DialogsShown(), 1);
    ASSERT_EQ(Printer().Jobs().size(), 1u);
    EXPECT_EQ(Printer().LastJob().pages, 0);
    EXPECT_TRUE(Printer().LastJob().texts.empty());
}

// `count` is the text typed into both count fields; `lines` is the number of rows expected. 50 and
// -1 both give all six stored terms, " 4 " gives four, and "0" gives none.
struct RandomCase {
    const char* count;
    int lines; // rows printed
};
using test_support::PrintTo;

class RandomTest : public PrintoutTest, public ::testing::WithParamInterface<RandomCase> {};

TEST_P(RandomTest, DrawsThatManyDifferentTerms)
{
    frmBuild& centre = Centre();
    // Each button reads its own field, so both are set before every press. Stripping the "n) "
    // prefix leaves the term, or the jeopardy's definition, so removeDuplicates finds any row
    // drawn twice.
    for (fw::PushButton* button : {centre.cmdTermTest, centre.cmdRanJep}) {
        centre.txtRanTest->SetText(GetParam().count);
        centre.txtJep->SetText(GetParam().count);
        button->Push();
        QStringList rows;
        for (const QString& line : Body()) {
            if (line != kAnswerLine)
                rows << line.section(QStringLiteral(") "), 1);
        }
        EXPECT_EQ(rows.size(), GetParam().lines) << button->Name().toStdString();
        rows.removeDuplicates();
        EXPECT_EQ(rows.size(), GetParam().lines) << "no term twice";
    }
    // The jeopardy was pressed last, so its title is the one shown.
    EXPECT_EQ(centre.txtTestTitle->Text(), "Random Jeopardy Test");
}

INSTANTIATE_TEST_SUITE_P(Counts, RandomTest,
                         ::testing::Values(RandomCase{"3", 3}, RandomCase{" 4 ", 4}, RandomCase{"0", 0},
                                           RandomCase{"50", 6}, RandomCase{"-1", 6}));

TEST_F(PrintoutTest, ARandomTestOfTermsNamesTermsAndTheJeopardyTheirDefinitions)
{
    frmBuild& centre = Centre();
    centre.txtRanTest->SetText("6");
    centre.cmdTermTest->Push();
    // The first row's text, numbered 1, must be in the body, so numbering starts at 1.
    EXPECT_TRUE(Body().contains("1) " + Body().first().section(") ", 1)));
    for (const QString& line : Body()) {
        if (line != kAnswerLine) {
            // Every row names a stored term; answer lines are skipped.
            EXPECT_TRUE(kStoredOrder.contains(line.section(") ", 1))) << line.toStdString();
        }
    }
    centre.txtJep->SetText("1");
    centre.cmdRanJep->Push();
    EXPECT_TRUE(Body().first().startsWith("1)  The Answer Is -->  ")) << Body().first().toStdString();
    EXPECT_TRUE(Body().first().endsWith(" means something."));
}

class InvalidCountTest : public PrintoutTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(InvalidCountTest, IsRefusedBeforeTheTitleOrThePrinter)
{
    frmBuild& centre = Centre();
    // The window is activated and focus is put on the title first, so a later HasFocus on the
    // count field shows that the program moved focus there.
    centre.NativeWindow()->activateWindow();
    centre.txtTestTitle->SetText("Before");
    centre.txtTestTitle->SetFocus();
    centre.txtRanTest->SetText(GetParam());
    centre.cmdTermTest->Push();
    // Runs the queue so the focus change is delivered before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"You must enter a numeric value."});
    EXPECT_TRUE(centre.txtRanTest->HasFocus());
    EXPECT_EQ(Printer().DialogsShown(), 0);
    EXPECT_EQ(centre.txtTestTitle->Text(), "Before");

    // Clearing the record makes the second check count only the jeopardy's message.
    Modal().ClearRecord();
    centre.txtJep->SetText(GetParam());
    centre.cmdRanJep->Push();
    QApplication::processEvents();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"You must enter a numeric value."});
    EXPECT_TRUE(centre.txtJep->HasFocus());
    EXPECT_EQ(Printer().DialogsShown(), 0);
}

// An empty field, a word, a decimal, an exponent and text with SQL in it; each is expected to be
// refused with the same message.
INSTANTIATE_TEST_SUITE_P(Typed, InvalidCountTest, ::testing::Values("", "ten", "2.5", "1e2", "3; DROP TABLE Terms"));

// A whole number beyond what a count can hold says so rather than that it is
// no number.
TEST_F(PrintoutTest, ACountTooLargeForANumberIsToldSo)
{
    frmBuild& centre = Centre();
    for (fw::PushButton* button : {centre.cmdTermTest, centre.cmdRanJep}) {
        Modal().ClearRecord();
        // Twenty nines exceed any 64-bit integer; both fields get the value so that either button
        // reads it.
        centre.txtRanTest->SetText("99999999999999999999");
        centre.txtJep->SetText("99999999999999999999");
        button->Push();
        EXPECT_EQ(Modal().MessageTexts(), QStringList{"That number is too large. Please enter a smaller number."})
            << button->Name().toStdString();
        EXPECT_EQ(Printer().DialogsShown(), 0);
    }
}

TEST_F(PrintoutTest, RowsRunOnAcrossPagesWithEveryPageNumbered)
{
    // Forty rows plus the two from SetUp make 42, more than one page holds.
    for (int i = 0; i < 40; ++i)
        AddVocabRow(QStringLiteral("Word %1").arg(i), "x");
    Centre().cmCustomTest->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    ASSERT_GE(job.pages, 2);
    for (int page = 1; page <= job.pages; ++page) {
        const QStringList texts = job.TextsOnPage(page);
        EXPECT_EQ(texts.mid(0, 3), (QStringList{"Custom Vocab Test", "Brindleway Software", QString::number(page)}));
    }
    // Numbering runs on: page 2 begins with the row after page 1's last.
    const int rowsOnPage1 = (job.TextsOnPage(1).size() - 3) / 2;
    // Each row adds two texts (row and answer line) after the three head texts, so (n - 3) / 2 is
    // the number of rows on page 1.
    EXPECT_TRUE(job.TextsOnPage(2).at(3).startsWith(QString::number(rowsOnPage1 + 1) + ") "))
        << job.TextsOnPage(2).at(3).toStdString();
    // Nothing below a line's base reaches the footer's top (its base 730 less its ascent 10).
    for (const fw::PrintedText& t : job.texts) {
        // The title (y 20) and the foot lines (y 730) are the only texts left out.
        if (t.y != 730 && t.y != 20) {
            EXPECT_LE(t.y + 2, 720) << t.text.toStdString();
        }
    }
}

TEST_F(PrintoutTest, TheCustomTestsKeepMoreRoomFreeThanTheRandomOnes)
{
    // Both tables are emptied and refilled with 60 names W00 to W59 of equal length, so that both
    // kinds of test draw from the same rows.
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Vocab"));
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Terms"));
    for (int i = 0; i < 60; ++i) {
        AddVocabRow(QStringLiteral("W%1").arg(i, 2, 10, QChar('0')), "x");
        ASSERT_TRUE(Db().SQLExecute("INSERT INTO Terms (terms, def) VALUES (?, 'x')",
                                    {QStringLiteral("W%1").arg(i, 2, 10, QChar('0'))}));
    }
    frmBuild& centre = Centre();
    centre.cmCustomTest->Push();
    // As above: three head texts, then two texts per row.
    const int customRowsOnPage1 = (Printer().LastJob().TextsOnPage(1).size() - 3) / 2;
    centre.txtRanTest->SetText("60");
    centre.cmdTermTest->Push();
    const int randomRowsOnPage1 = (Printer().LastJob().TextsOnPage(1).size() - 3) / 2;
    // A row takes 48 from y 50 (its line, a blank line, the answer line, a
    // blank line, 12 each); the footer's top is at 720. A row stays while its
    // line and 10 more lines (custom) or 5 (random) fit: y <= 588 or y <= 648.
    EXPECT_EQ(customRowsOnPage1, 12);
    // Worked: rows start at 50 + 48k. The custom test's limit of y <= 588 takes k = 0..11 (578
    // fits, 626 does not), giving 12 rows; the random test's limit of y <= 648 takes k = 0..12
    // (626 fits, 674 does not), giving 13 rows.
    EXPECT_EQ(randomRowsOnPage1, 13);
}

// Cancel on the busy prompt of a random test's fresh connection gives the
// printout up: its select would only wait for the same lock again.
TEST_F(PrintoutTest, CancelOnTheBusyPromptGivesUpARandomTestWithoutWaitingAgain)
{
    frmBuild& centre = Centre();
    centre.txtRanTest->SetText("1");
    // The number of jobs is recorded first, so the last check shows that the cancelled printout
    // added none.
    const std::size_t jobs = Printer().Jobs().size();
    // The lock held on the file makes the random test's fresh connection find the database busy.
    test_support::ExclusiveLock lock(DatabasePath());
    ASSERT_TRUE(lock.Held());
    Modal().ClearRecord();
    // Set before the press, so Cancel answers the busy prompt; exactly one message must appear,
    // showing that it is not asked again.
    Modal().AnswerCancel();
    centre.cmdTermTest->Push();
    ASSERT_EQ(Modal().MessageTexts().size(), 1) << Modal().MessageTexts().join('|').toStdString();
    EXPECT_TRUE(Modal().MessageTexts().front().contains("busy")) << Modal().MessageTexts().front().toStdString();
    EXPECT_EQ(Printer().Jobs().size(), jobs) << "nothing printed";
    // Cancel gives up only the printout: the printing centre stays open and no quit is requested.
    EXPECT_TRUE(fw::IsOpen<frmBuild>());
    EXPECT_FALSE(fw::QuitRequested());
}

} // namespace
} // namespace terms_test
