// The level filters and orders of the Questions menu: each reads the chapter
// of txtK (the bank for "All") again, the running test going on around it.
#include "tests/support/same_question_door.h"
#include "tests/support/selected_rows.h"
#include "memory_bank_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"

#include <algorithm>

namespace selection_test {
namespace {

using session_test::Pick;
using session_test::ScoreBox;

// The nth Cardio question's text; Bank() and the filter cases below compare loaded cards against
// it.
QString C(int n)
{
    return QStringLiteral("Cardio question %1").arg(n);
}

// Every question of the bank in stored order (four Anatomy, two of the quoted chapter, two
// Cardio); "OrderOfTheBank" expects exactly this list, and the shuffle test sorts both sides
// before comparing with it.
QStringList Bank()
{
    return {A(1), A(2), A(3), A(4), P(1), P(2), C(1), C(2)};
}

// One filter row: name labels the instance through PrintTo and the suite's name generator, chapter
// is the one opened, item is the menu entry chosen, and questions is the load expected in that
// order.
struct FilterCase {
    const char* name;
    const char* chapter;
    fw::MenuItemName<TestWindowMenu> item;
    QStringList questions;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.name;
}

class Filters : public MemoryBankTest, public ::testing::WithParamInterface<FilterCase> {};

// The card is moved off position 1 before the menu is chosen, so finding it back on position 1
// shows the filter restarted from the first question rather than keeping the old position.
TEST_P(Filters, LoadTheirQuestionsInStoredOrderFromTheFirst)
{
    const FilterCase& c = GetParam();
    frmMain& w = OpenTest(QString::fromUtf8(c.chapter));
    w.cmdNext->Push();
    w.ChooseMenu(c.item);
    EXPECT_EQ(Loaded(w), c.questions);
    ExpectOnPosition(w, 1, c.questions.front());
    EXPECT_EQ(w.txtK->Text(), QString::fromUtf8(c.chapter));
    EXPECT_TRUE(Modal().Shown().empty());
}

// Level 1 of "All" takes the odd Anatomy questions, the quoted chapter's first and both Cardio
// ones, so Cardio holds no level 2; the apostrophe and the non-ASCII letter in "Pat's Öl" put the
// chapter name through quoting and UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Items, Filters,
    ::testing::Values(
        FilterCase{"Level1OfAChapter", "Anatomy", TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly, {A(1), A(3)}},
        FilterCase{"Level2OfAChapter", "Anatomy", TestWindowMenu::QuestionsDisplayLevel2QuestionsOnly, {A(2), A(4)}},
        FilterCase{"Level1OfTheBank",
                   "All",
                   TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly,
                   {A(1), A(3), P(1), C(1), C(2)}},
        FilterCase{"Level2OfTheQuotedChapter", "Pat's Öl", TestWindowMenu::QuestionsDisplayLevel2QuestionsOnly, {P(2)}},
        FilterCase{
            "BothLevels", "Anatomy", TestWindowMenu::QuestionsResetToDisplayBothLevels, {A(1), A(2), A(3), A(4)}},
        FilterCase{"OrderOfTheBank", "All", TestWindowMenu::QuestionsOrderQuestions, Bank()},
        FilterCase{"OrderOfTheQuotedChapter", "Pat's Öl", TestWindowMenu::QuestionsOrderQuestions, {P(1), P(2)}}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// A(2) was answered before the filter, so it shows X and a second pick on it leaves the score box
// unchanged; level 2 holds two Anatomy questions, so Next on position 2 reports the last question
// and stays there.
TEST_F(MemoryBankTest, AnswersCountedBeforeAFilterStayCounted)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Anatomy");
    for (int i = 0; i < 3; ++i) {
        Pick(w, 'B');
        w.cmdNext->Push();
        Wait(1);
    }
    ASSERT_EQ(ScoreBox(w), "3/0/3/100");
    w.ChooseMenu(TestWindowMenu::QuestionsDisplayLevel2QuestionsOnly);
    EXPECT_EQ(ScoreBox(w), "3/0/3/100");
    ExpectOnPosition(w, 1, A(2));
    EXPECT_EQ(w.lblX->Text(), "X") << "counted before the filter: it counts no more";
    Pick(w, 'B');
    EXPECT_EQ(ScoreBox(w), "3/0/3/100");
    w.cmdNext->Push();
    Wait(1);
    ExpectOnPosition(w, 2, A(4));
    w.cmdNext->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"This is the last question."});
    ExpectOnPosition(w, 2, A(4));
}

// "Stored before" is overwritten with "Cardio" only if the test was stored on the way out, and the
// hub is hidden first so that its being visible afterwards proves it was shown again.
TEST_F(MemoryBankTest, AChapterWithoutTheLevelGoesBackToTheHubStoringTheTestAsFileExitDoes)
{
    SetSetting("Chapter", "Stored before");
    frmMain& w = OpenTest("Cardio");
    Hub().Hide();
    w.ChooseMenu(TestWindowMenu::QuestionsDisplayLevel2QuestionsOnly);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"THERE ARE NO LEVEL 2 QUESTIONS."});
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
    EXPECT_EQ(Setting("Chapter"), "Cardio");
}

TEST_F(MemoryBankTest, ALevelOneFilterOfAnEmptySetGoesBackToTheHubToo)
{
    frmMain& w = OpenTest("Anatomy");
    // Following a chapter that does not exist leaves the loaded set empty before the filter runs.
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "No such chapter")));
    w.ChooseMenu(TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"THERE ARE NO LEVEL 1 QUESTIONS."});
    EXPECT_FALSE(fw::IsOpen<frmMain>());
}

// Unlike the level filters, these three orders keep the window open on an empty set: blank card,
// count 0, set 1, no message.
TEST_F(MemoryBankTest, OrdersOfAnEmptyChapterShowAnEmptyCardWithoutAMessage)
{
    frmMain& w = OpenTest("Anatomy");
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "No such chapter")));
    for (fw::MenuItemName<TestWindowMenu> item :
         {TestWindowMenu::QuestionsResetToDisplayBothLevels, TestWindowMenu::QuestionsOrderQuestions,
          TestWindowMenu::QuestionsRamdomizeQuestions}) {
        SCOPED_TRACE(item.Name().data());
        w.ChooseMenu(item);
        EXPECT_EQ(w.txtQuestion->Text(), "");
        EXPECT_EQ(w.txtCount->Text(), "0");
        EXPECT_EQ(w.txtSet->Text(), "1");
    }
    EXPECT_TRUE(Modal().Shown().empty());
    EXPECT_TRUE(fw::IsOpen<frmMain>());
}

// Each shuffle loads all eight questions even though level 1 was chosen first, so shuffling clears
// the level filter; twelve shuffles must give at least two different orders.
TEST_F(MemoryBankTest, ShufflingGivesEveryQuestionOnceInANewOrderEachTime)
{
    frmMain& w = OpenTest("All");
    w.ChooseMenu(TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly);
    QStringList orders;
    for (int i = 0; i < 12; ++i) {
        w.ChooseMenu(TestWindowMenu::QuestionsRamdomizeQuestions);
        QStringList shuffled = Loaded(w);
        ExpectOnPosition(w, 1, shuffled.front());
        orders << shuffled.join("|");
        std::sort(shuffled.begin(), shuffled.end());
        QStringList sorted = Bank();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(shuffled, sorted) << "both levels, every question once";
    }
    orders.removeDuplicates();
    EXPECT_GT(orders.size(), 1) << "twelve shuffles of eight questions all in one order";
    // Ordering afterwards brings back the stored order of the whole bank.
    w.ChooseMenu(TestWindowMenu::QuestionsOrderQuestions);
    EXPECT_EQ(Loaded(w), Bank());
}

TEST_F(MemoryBankTest, ShufflingAChapterKeepsToItsQuestions)
{
    // The chapter is named here in another case than the bank stores, and its two questions are
    // still found.
    frmMain& w = OpenTest("pat's öl");
    w.ChooseMenu(TestWindowMenu::QuestionsRamdomizeQuestions);
    QStringList shuffled = Loaded(w);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (QStringList{P(1), P(2)}));
}

} // namespace
} // namespace selection_test
