// Random tests of the loaded chapter or of the whole bank, through the count
// dialog, and the whole-number rule for every typed count.
#include "selection_steps.h"
#include "tests/support/session_counts_door.h"
#include "tests/support/session_fixture.h"

#include "db/question_columns.h"
#include "framework/windows.h"
#include "selection/frm_input.h"
#include "selection/question_count.h"

#include <optional>
#include <utility>

namespace session_test {
namespace {

using namespace selection_test;

// Checks selection::QuestionCount alone: surrounding whitespace is trimmed and leading zeros are
// accepted, but a sign, decimal point, thousands separator, exponent, hex prefix, inner space or
// blank text gives no count. Digit strings above 2147483647, the largest int, also give nullopt.
// Zero is still a count here; refusing a test of zero is left to the dialog.
TEST(QuestionCount, OnlyWholeNumbersInRangeAreCounts)
{
    // Each case pairs the typed text with the expected result; nullopt means the text is no count
    // at all.
    struct Case {
        const char* typed;
        std::optional<int> count;
    };
    const Case cases[] = {
        {"5", 5},
        {" 7\t", 7},
        {"0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"10000000000", std::nullopt},
        {"10,000,000,000", std::nullopt},
        {"1.5", std::nullopt},
        {"2.0", std::nullopt},
        {"-3", std::nullopt},
        {"+5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
        {"5 5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        // The trace names the typed text, so a failing entry can be told from the other seventeen.
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(selection::QuestionCount(QString::fromUtf8(c.typed)), c.count);
    }
}

// The bank holds 15 questions in all (8 + 3 + 4), which is why a draw of 100 from the whole bank
// ends at 15.
class RandomTests : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        WriteBank(test_support::Bank({{"Alpha", 8}, {"Bob's Notes", 3}, {"Gamma", 4}}));
    }

    // The menu item, then the count typed into the dialog and Ok.
    frmInput& AskFor(frmMain& w, fw::MenuItemName<TestWindowMenu> item, const QString& typed)
    {
        EXPECT_TRUE(w.ChooseMenu(item));
        EXPECT_TRUE(fw::IsOpen<frmInput>());
        frmInput& dialog = fw::Win<frmInput>();
        // SetText puts the count straight into the field, with no clicks or keystrokes, unlike the
        // user-driven x11 tests.
        dialog.txtInput->SetText(typed);
        dialog.cmdOK->Push();
        return dialog;
    }

    // Collects the distinct chapter names of the loaded questions in first-seen order, walking the
    // rows from Duplicate() rather than moving through the window's own.
    static QStringList ChaptersOf(const frmMain& w)
    {
        QStringList chapters;
        for (db::RowsCopy row = w.Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
            if (!chapters.contains(row.Field(questions::Chapter).StringValue()))
                chapters.append(row.Field(questions::Chapter).StringValue());
        return chapters;
    }
};

TEST_F(RandomTests, TheDialogAsksForTheCountAndKnowsItsOpener)
{
    frmMain& w = OpenTest("Alpha");
    EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::RandomFromCurrent));
    frmInput& dialog = fw::Win<frmInput>();
    EXPECT_EQ(dialog.lblTitle->Text(), "How Many Questions Would Like For This Test?");
    // The hidden txtTrace records which menu item opened the dialog: "1" for the chapter's test,
    // "2" for the whole bank.
    EXPECT_EQ(dialog.txtTrace->Text(), "1");
    EXPECT_EQ(dialog.Title(), "Brindleway Software");
    EXPECT_EQ(dialog.Width(), 421);
    EXPECT_EQ(dialog.Height(), 190);
    EXPECT_FALSE(dialog.Resizable());
    EXPECT_FALSE(dialog.HasMaximizeButton());
    EXPECT_TRUE(dialog.cmdOK->Default());
    EXPECT_TRUE(dialog.cmdCancel->Cancel());
    EXPECT_FALSE(dialog.txtTrace->Visible());
    dialog.cmdCancel->Push();
    EXPECT_FALSE(fw::IsOpen<frmInput>());

    EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::RandomAll));
    EXPECT_EQ(fw::Win<frmInput>().txtTrace->Text(), "2");
    EXPECT_EQ(fw::Win<frmInput>().txtInput->Text(), "") << "each opening starts with an empty count";
}

TEST_F(RandomTests, ARandomTestOfTheChapterKeepsKeyCountersAndMarks)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    // The counters set before the draw must survive it: 2 right shows in txtCorrect and 3 answered
    // in txtCount1.
    test_support::SessionCountsDoor::Set(w, {.right = 2, .answered = 3});
    AskFor(w, TestWindowMenu::RandomFromCurrent, "5");
    EXPECT_FALSE(fw::IsOpen<frmInput>());
    EXPECT_EQ(w.txtInput->Text(), "5");
    EXPECT_EQ(w.Questions().RecordCount(), 5);
    EXPECT_EQ(ChaptersOf(w), QStringList({"Alpha"}));
    ExpectStandingOn(w, 1, 5);
    EXPECT_EQ(w.txtK->Text(), "Alpha");
    EXPECT_EQ(w.txtCorrect->Text(), "2");
    EXPECT_EQ(w.txtCount1->Text(), "3");
    EXPECT_TRUE(Modal().Shown().empty());
}

TEST_F(RandomTests, CountsBeyondTheChapterAndZero)
{
    frmMain& w = OpenTest("Bob's Notes");
    // Asking for 50 from a chapter of 3 gives all 3 rather than a refusal.
    AskFor(w, TestWindowMenu::RandomFromCurrent, "50");
    EXPECT_EQ(w.Questions().RecordCount(), 3) << "a chapter whose name holds a quote, all of it";
    ExpectStandingOn(w, 1, 3);
    // No test of nothing: the dialog says so and stays, the test stays.
    const QString question = w.txtQuestion->Text();
    // " 0 " trims to 0, so it reaches the zero refusal rather than the numeric one, and the field
    // keeps the untrimmed text.
    frmInput& dialog = AskFor(w, TestWindowMenu::RandomFromCurrent, " 0 ");
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList({"A test needs at least one question. Please enter a number greater than 0."}));
    EXPECT_TRUE(fw::IsOpen<frmInput>());
    EXPECT_EQ(dialog.txtInput->Text(), " 0 ");
    EXPECT_EQ(w.Questions().RecordCount(), 3);
    EXPECT_EQ(w.txtQuestion->Text(), question);
}

TEST_F(RandomTests, ARandomTestOfTheBankMakesTheKeyAll)
{
    frmMain& w = OpenTest("Gamma");
    AskFor(w, TestWindowMenu::RandomAll, "12");
    EXPECT_EQ(w.Questions().RecordCount(), 12);
    EXPECT_EQ(w.txtK->Text(), "All");
    ExpectStandingOn(w, 1, 12);
    // 100 asked from 15 questions gives all 15, drawn from all three chapters.
    AskFor(w, TestWindowMenu::RandomAll, "100");
    EXPECT_EQ(ChaptersOf(w).size(), 3);
    EXPECT_EQ(w.Questions().RecordCount(), 15);
    // A test of the current chapter on the whole bank draws from the bank.
    AskFor(w, TestWindowMenu::RandomFromCurrent, "5");
    EXPECT_EQ(w.Questions().RecordCount(), 5);
    EXPECT_EQ(w.txtK->Text(), "All");
    ExpectStandingOn(w, 1, 5);
}

TEST_F(RandomTests, ACountThatIsNoWholeNumberIsRefusedAndTheDialogStays)
{
    frmMain& w = OpenTest("Alpha");
    // A digit string that only overflows is told it is too large, even with spaces around it;
    // anything else that is no whole number, commas included, is told it is not numeric.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "You must enter a numeric value."},
        {"1.5", "You must enter a numeric value."},
        {"-3", "You must enter a numeric value."},
        {"   ", "You must enter a numeric value."},
        {"10,000,000,000", "You must enter a numeric value."},
        {"10000000000", "That number is too large. Please enter a smaller number."},
        {" 2147483648 ", "That number is too large. Please enter a smaller number."},
    };
    for (const auto& [typed, told] : cases) {
        SCOPED_TRACE(typed);
        // Clearing the record makes each case's message list its own.
        Modal().ClearRecord();
        frmInput& dialog = AskFor(w, TestWindowMenu::RandomFromCurrent, QString::fromUtf8(typed));
        EXPECT_EQ(Modal().MessageTexts(), QStringList({told}));
        EXPECT_TRUE(fw::IsOpen<frmInput>());
        EXPECT_EQ(dialog.txtInput->Text(), QString::fromUtf8(typed));
        EXPECT_EQ(w.Questions().RecordCount(), 8) << "the test is untouched";
    }
}

// An empty Ok shows no message and draws nothing; the dialog simply stays.
TEST_F(RandomTests, OkOnAnEmptyFieldDoesNothing)
{
    frmMain& w = OpenTest("Alpha");
    AskFor(w, TestWindowMenu::RandomFromCurrent, "");
    EXPECT_TRUE(Modal().Shown().empty());
    EXPECT_TRUE(fw::IsOpen<frmInput>());
    EXPECT_EQ(w.Questions().RecordCount(), 8);
}

TEST_F(RandomTests, TheHiddenInputButtonDrawsTenAndAsks)
{
    frmMain& w = OpenTest("Alpha");
    // Alpha holds 8 questions, so this draw ends with all 8, standing on the first.
    w.cmdInput->Push();
    EXPECT_EQ(w.Questions().RecordCount(), 8);
    EXPECT_EQ(ChaptersOf(w), QStringList({"Alpha"}));
    ExpectStandingOn(w, 1, 8);
    EXPECT_EQ(fw::Win<frmInput>().txtTrace->Text(), "1");
}

TEST_F(RandomTests, TheCodeEightHandsTheTextToTheHub)
{
    OpenTest("Alpha");
    frmInput& dialog = fw::Win<frmInput>();
    // With code 8 in txtTrace, Ok sends the typed text to the hub's txtRename and closes the
    // dialog instead of drawing.
    dialog.txtTrace->SetText("8");
    dialog.txtInput->SetText("12");
    dialog.cmdOK->Push();
    EXPECT_EQ(Hub().txtRename->Text(), "12");
    EXPECT_FALSE(fw::IsOpen<frmInput>());
}

TEST_F(RandomTests, TwoDrawsOfTheSameChapterDiffer)
{
    frmMain& w = OpenTest("Alpha");
    QSet<QString> orders;
    // Each draw takes all 8 questions, so only their order can vary. With 8! = 40320 orders, eight
    // identical random draws have a chance of (1/40320)^7, so a failure here means the order is
    // not shuffled.
    for (int draw = 0; draw < 8; ++draw) {
        AskFor(w, TestWindowMenu::RandomFromCurrent, "8");
        orders.insert(TestQuestions(w).join('|'));
    }
    EXPECT_GT(orders.size(), 1) << "eight draws of eight questions in one order: not random";
}

} // namespace
} // namespace session_test
