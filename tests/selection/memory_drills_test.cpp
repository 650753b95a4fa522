// The memory drills: each member's questions, the running test going on
// around them, and the way back to the hub (or, for the hub's Elephant
// drill, the whole chapter) when there are none.
#include "tests/support/case_printer.h"
#include "memory_bank_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"
#include "tests/support/layout_change.h"

namespace selection_test {
namespace {

using session_test::Pick;
using session_test::ScoreBox;

// The same message is used by the chapter drill and the bank drill for both wrong answers and
// Elephant, as the empty cases below show.
const QString kNoWrongAnswers = "You have no incorrectly answered questions currently stored.";

// A drill pressed or chosen in a test window that has just opened.
struct DrillCase {
    const char* name;
    const char* chapter; // the hub's choice, which the window opens on
    const char* button;  // a hidden button the hub presses, or
    std::optional<fw::MenuItemName<TestWindowMenu>> item; // a Questions menu item
    // These are the questions the drill must load, in this order, the first standing at position
    // 1.
    QStringList questions;
};

void PrintTo(const DrillCase& c, std::ostream* os)
{
    *os << c.name;
}

class Drills : public MemoryBankTest, public ::testing::WithParamInterface<DrillCase> {};

TEST_P(Drills, HoldExactlyTheQuestionsOfTheirMemoryFromTheFirst)
{
    const DrillCase& c = GetParam();
    frmMain& w = OpenTest(QString::fromUtf8(c.chapter));
    // Same choice as in Clears: the hidden button when it is named, otherwise the menu item.
    if (c.button)
        w.Get<fw::PushButton>(c.button)->Push();
    else
        w.ChooseMenu(*c.item);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    // Exact list and order. The test's score stays 0/0/0/0 and no message is shown.
    EXPECT_EQ(Loaded(w), c.questions);
    ExpectOnPosition(w, 1, c.questions.front());
    EXPECT_EQ(ScoreBox(w), "0/0/0/0");
    EXPECT_TRUE(Modal().Shown().empty());
}

// From the bank: Remember "R" is unanswered (A(3), P(2)); Elephant "X" is A(1), A(2) and P(1); X
// compared in upper case is wrong, so A(4)'s "x" counts (A(1), A(4), P(1)). Cardio has none of
// these, yet its menu bank drills still load the bank's.
INSTANTIATE_TEST_SUITE_P(
    Members, Drills,
    ::testing::Values(
        DrillCase{"UnansweredOfAChapter", "Anatomy", "cmdUnanswered", std::nullopt, {A(3)}},
        DrillCase{"UnansweredOfTheBank", "All", "cmdUnanswered", std::nullopt, {A(3), P(2)}},
        DrillCase{"UnansweredOfTheQuotedChapter", "Pat's Öl", "cmdUnanswered", std::nullopt, {P(2)}},
        DrillCase{"ElephantOfAChapter", "Anatomy", "cmdElephant", std::nullopt, {A(1), A(2)}},
        DrillCase{"ElephantOfTheBank", "All", "cmdElephant", std::nullopt, {A(1), A(2), P(1)}},
        DrillCase{"WrongOfAChapter", "Anatomy", "cmdResume3", std::nullopt, {A(1), A(4)}},
        DrillCase{"WrongOfTheBank", "All", "cmdResume3", std::nullopt, {A(1), A(4), P(1)}},
        DrillCase{"MenuWrongOfThisChapter",
                  "Pat's Öl",
                  nullptr,
                  TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter,
                  {P(1)}},
        DrillCase{"MenuAllWrong",
                  "Cardio",
                  nullptr,
                  TestWindowMenu::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase,
                  {A(1), A(4), P(1)}},
        DrillCase{"MenuElephantOfThisChapter",
                  "Anatomy",
                  nullptr,
                  TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter,
                  {A(1), A(2)}},
        DrillCase{"MenuAllElephant", "Cardio", nullptr, TestWindowMenu::QuestionsAllElephant, {A(1), A(2), P(1)}},
        // A test of the whole bank has no chapter: its chapter drills drill the bank.
        DrillCase{"MenuWrongOfThisChapterWithTheBank",
                  "All",
                  nullptr,
                  TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter,
                  {A(1), A(4), P(1)}},
        DrillCase{"MenuElephantOfThisChapterWithTheBank",
                  "All",
                  nullptr,
                  TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter,
                  {A(1), A(2), P(1)}}),
    [](const ::testing::TestParamInfo<DrillCase>& info) { return std::string(info.param.name); });

// The hub's members choose between bank and chapter by the hub's choice, but
// take the chapter's name from the test window.
TEST_F(MemoryBankTest, HubDrillsTakeTheChapterFromTheTestWindow)
{
    frmMain& w = OpenTest("Anatomy");
    // The hub reads Cardio but the window holds Anatomy; the drill loads Anatomy's wrong answers.
    Hub().txtK->SetText("Cardio");
    w.cmdResume3->Push();
    EXPECT_EQ(Loaded(w), (QStringList{A(1), A(4)}));
}

TEST_F(MemoryBankTest, AMenuDrillDuringATestKeepsTheCountsAndStandsOnItsFirstQuestion)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Cardio");
    // Right answers: the drill's questions stay those of the bank above.
    Pick(w, 'B');
    w.cmdNext->Push();
    Wait(1);
    Pick(w, 'B');
    // Both answers were counted as right, and the card stands at the second question.
    ASSERT_EQ(ScoreBox(w), "2/0/2/100");
    ASSERT_EQ(w.txtSet->Text(), "2");

    w.ChooseMenu(TestWindowMenu::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase);
    // The drill keeps the test's counts, and txtK keeps Cardio even though the loaded questions
    // come from other chapters.
    EXPECT_EQ(ScoreBox(w), "2/0/2/100");
    EXPECT_EQ(w.txtK->Text(), "Cardio");
    ExpectOnPosition(w, 1, A(1));
    EXPECT_EQ(w.lblX->Text(), "") << "a question not answered in this test";
    // Loading the drill leaves no question marked.
    EXPECT_EQ(MarkedCount(), 0);

    // Every move stays in step, and none passes the last question.
    for (const QString& next : {A(4), P(1)}) {
        w.cmdNext->Push();
        Wait(1);
        EXPECT_EQ(w.txtQuestion->Text(), next);
    }
    ExpectOnPosition(w, 3, P(1));
    // On the last of three questions, Next shows the message and the position stays at 3.
    w.cmdNext->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"This is the last question."});
    ExpectOnPosition(w, 3, P(1));
}

TEST_F(MemoryBankTest, ARightAnswerDropsTheQuestionFromTheNextWrongAnswerDrillButNotFromElephant)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Anatomy");
    w.cmdResume3->Push();
    Pick(w, 'B');
    // A right answer on A(1) empties its X, so the next wrong-answer drill holds only A(4), while
    // its Elephant mark keeps it in the Elephant drill.
    EXPECT_EQ(Column(A(1), "X"), "");
    w.ChooseMenu(TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
    EXPECT_EQ(Loaded(w), QStringList{A(4)});
    w.ChooseMenu(TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter);
    EXPECT_EQ(Loaded(w), (QStringList{A(1), A(2)}));
}

// ---- empty drills

struct EmptyCase {
    const char* name;
    const char* chapter;
    const char* button;
    std::optional<fw::MenuItemName<TestWindowMenu>> item;
    QString message;
};

void PrintTo(const EmptyCase& c, std::ostream* os)
{
    *os << c.name;
}

class EmptyDrills : public MemoryBankTest, public ::testing::WithParamInterface<EmptyCase> {};

// The test keeps its own questions and leaves with them, as File > Exit
// leaves: stored as the session, on the question it stood on, marks cleared.
TEST_P(EmptyDrills, TellGoBackToTheHubAndStoreTheTestAsFileExitDoes)
{
    const EmptyCase& c = GetParam();
    SetSetting("state", "Bypass Answer Button");
    // A value set beforehand, so a change to the test's chapter proves the exit steps ran.
    SetSetting("Chapter", "Stored before");
    frmMain& w = OpenTest(QString::fromUtf8(c.chapter));
    // The hub is hidden first, so its being visible afterwards shows the way back.
    Hub().Hide();
    Pick(w, 'B');
    ASSERT_EQ(MarkedCount(), 1);
    if (c.button)
        w.Get<fw::PushButton>(c.button)->Push();
    else
        w.ChooseMenu(*c.item);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{c.message});
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
    EXPECT_EQ(Setting("Chapter"), QString::fromUtf8(c.chapter)) << "the exit steps run";
    // The one answer given is stored as both Total and Count.
    EXPECT_EQ(Setting("Total"), "1");
    EXPECT_EQ(Setting("Count"), "1");
    EXPECT_EQ(MarkedCount(), 0) << "the answered marks cleared";
}

// Cardio has no "R", no X and no Elephant mark, so each of these drills is empty.
INSTANTIATE_TEST_SUITE_P(
    Members, EmptyDrills,
    ::testing::Values(EmptyCase{"Unanswered", "Cardio", "cmdUnanswered", std::nullopt,
                                "You have no unanswered questions currently stored."},
                      EmptyCase{"WrongFromTheHub", "Cardio", "cmdResume3", std::nullopt, kNoWrongAnswers},
                      EmptyCase{"MenuWrongOfThisChapter", "Cardio", nullptr,
                                TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter,
                                kNoWrongAnswers},
                      EmptyCase{"MenuElephantOfThisChapter", "Cardio", nullptr,
                                TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter,
                                kNoWrongAnswers}),
    [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

TEST_F(MemoryBankTest, TheWholeBankDrillsFromTheMenuAreEmptyOnlyWithoutAnyMark)
{
    // With X and Elephant empty across the bank, both whole-bank drills, and the chapter drills of
    // an "All" test, have nothing to load.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = ''"));
    const std::pair<const char*, fw::MenuItemName<TestWindowMenu>> drills[] = {
        {"Anatomy", TestWindowMenu::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase},
        {"Anatomy", TestWindowMenu::QuestionsAllElephant},
        // The chapter's drills of a test of the whole bank: the bank has none.
        {"All", TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter},
        {"All", TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter},
    };
    for (const auto& [chapter, item] : drills) {
        SCOPED_TRACE(item.Name().data());
        // The record is cleared each round, so each round's check sees only its own message.
        Modal().ClearRecord();
        frmMain& w = OpenTest(chapter);
        w.ChooseMenu(item);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{kNoWrongAnswers});
        EXPECT_FALSE(fw::IsOpen<frmMain>());
        // The closed window is flushed before the next OpenTest.
        fw::registry::FlushClosed();
        // The stored chapter is the one the test was opened on, as on File > Exit.
        EXPECT_EQ(Setting("Chapter"), chapter);
    }
}

struct ElephantCase {
    const char* chapter;
    // The number of questions the reload must hold.
    int rows;
};
using test_support::PrintTo;

class EmptyElephantFromTheHub : public MemoryBankTest, public ::testing::WithParamInterface<ElephantCase> {};

TEST_P(EmptyElephantFromTheHub, ReloadsTheWholeChapterOrBankAndStaysInTheTest)
{
    // With every Elephant mark emptied, the hub's Elephant drill reloads the whole choice instead:
    // 4 rows for Anatomy, 8 for All.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Elephant = ''"));
    ChooseOnHub(GetParam().chapter);
    Hub().PushButton2->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"You have no Elephant Memory questions currently stored.\r\r"
                          "Question Database Resetting."});
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& w = Test();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(Hub().Visible()) << "the launcher hides the hub after the press";
    EXPECT_EQ(w.Questions().RecordCount(), GetParam().rows);
    // The reload's first question, whichever it is, stands at position 1.
    ExpectOnPosition(w, 1, Loaded(w).front());
}

INSTANTIATE_TEST_SUITE_P(Choices, EmptyElephantFromTheHub,
                         ::testing::Values(ElephantCase{"Anatomy", 4}, ElephantCase{"All", 8}));

// ---- the hub's launchers

TEST_F(MemoryBankTest, LoadIncorrectQuestionsOnlyDrillsThemBesideTheHub)
{
    ChooseOnHub("Anatomy");
    // The wrong-answer drill opens beside the hub, which stays visible.
    Hub().cmdMistakes->Push();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Loaded(Test()), (QStringList{A(1), A(4)}));
    EXPECT_TRUE(Hub().Visible());
    EXPECT_TRUE(Test().Visible());
}

TEST_F(MemoryBankTest, LoadUnansweredQuestionsOnlyDrillsThemAndHidesTheHub)
{
    ChooseOnHub("All");
    // The unanswered drill of the whole bank opens and hides the hub.
    Hub().PushButton1->Push();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Loaded(Test()), (QStringList{A(3), P(2)}));
    EXPECT_FALSE(Hub().Visible());
}

// Beside an open test of another chapter, the hub's drill takes the hub's own
// choice: the chapter it counted the unanswered questions of.
TEST_F(MemoryBankTest, TheHubsDrillBesideAnOpenTestTakesTheHubsChoice)
{
    OpenTest("Cardio");
    ChooseOnHub("Anatomy");
    // A non-zero count shows the hub has counted Anatomy's unanswered questions before the press.
    ASSERT_NE(Hub().txtUn->Text(), "0");
    Hub().PushButton1->Push();
    EXPECT_TRUE(Modal().MessageTexts().isEmpty()) << Modal().MessageTexts().join(" | ").toStdString();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    // Only Anatomy's unanswered question is loaded, not anything from the open Cardio test.
    EXPECT_EQ(Loaded(Test()), (QStringList{A(3)}));
    EXPECT_FALSE(Hub().Visible());
}

// A refused read is no empty drill: told why, and the test goes on.
TEST_F(MemoryBankTest, AFailingSelectIsToldAndTheTestGoesOn)
{
    frmMain& w = OpenTest("Anatomy");
    const QString question = w.txtQuestion->Text();
    // Renaming the table makes the drill's select fail instead of returning no rows.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "ALTER TABLE Questions RENAME TO Gone"));
    test_support::ExpectedDbFailures expected;
    w.ChooseMenu(TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().front().startsWith("The questions could not be read because"))
        << Modal().MessageTexts().front().toStdString();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    // The window keeps the question it showed before the failed read.
    EXPECT_EQ(w.txtQuestion->Text(), question);
    EXPECT_FALSE(expected.Failures().empty());
}

} // namespace
} // namespace selection_test
