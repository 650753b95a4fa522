// The Options menu's answer-mode items: each stores its mode and arranges
// the window for it.
#include "tests/support/case_printer.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "desktop/menu_bars.h"
#include "framework/menu.h"

#include <optional>

namespace session_test {
namespace {

// The four items of which the chosen one is hidden.
const fw::MenuItemName<TestWindowMenu> kModeItems[] = {
    TestWindowMenu::mnuUserAnswerButton, TestWindowMenu::mnuBipassAnswerButton, TestWindowMenu::OptionsTurboAnswer,
    TestWindowMenu::OptionsDontTell};

// One row of the parameter table: the item to choose, the text expected both in txtOption and in
// the "state" setting, which of kModeItems should then be hidden, and the expected visibility of
// the answer button, the score box and the cheat button.
struct ModeItemCase {
    fw::MenuItemName<TestWindowMenu> item;
    const char* mode;
    std::optional<fw::MenuItemName<TestWindowMenu>> hiddenItem; // none: all four shown
    // Each flag is the expected visibility after the choice, and its negation is set before the
    // choice, so a control the item leaves untouched fails the check.
    bool answerButton, scoreBox, cheat;
};
using test_support::PrintTo;

class ChoosingAMode : public SessionTest, public ::testing::WithParamInterface<ModeItemCase> {};

TEST_P(ChoosingAMode, StoresItAndArrangesTheWindow)
{
    const ModeItemCase& c = GetParam();
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    w.cmdNext->Push(); // the third question: its answer is C
    // Start from the opposite arrangement, so every step shows.
    w.ChooseMenu(TestWindowMenu::OptionShowCorrect);
    w.cmdAnswer2->SetVisible(!c.answerButton);
    w.grp1->SetVisible(!c.scoreBox);
    w.cmdCheat->SetVisible(!c.cheat);

    EXPECT_TRUE(w.ChooseMenu(c.item));
    EXPECT_EQ(w.txtOption->Text(), c.mode);
    EXPECT_EQ(Setting("state"), c.mode);
    for (fw::MenuItemName<TestWindowMenu> item : kModeItems) {
        // An empty hiddenItem compares unequal to every item, so in the Show Only Correct row all
        // four items are expected visible.
        const bool hidden = c.hiddenItem == item;
        EXPECT_EQ(w.Menu(item)->Visible(), !hidden) << item.Name().data();
    }
    // Show Only Correct stays in the menu in every row, even right after it has been chosen.
    EXPECT_TRUE(w.Menu(TestWindowMenu::OptionShowCorrect)->Visible());
    EXPECT_EQ(w.cmdAnswer2->Visible(), c.answerButton);
    EXPECT_EQ(w.grp1->Visible(), c.scoreBox);
    EXPECT_EQ(w.cmdCheat->Visible(), c.cheat);
    // Only this mode hides the other option areas; txtC stays visible because C is the third
    // question's answer.
    const bool onlyCorrect = QString(c.mode) == "Show Only Correct Answer";
    EXPECT_EQ(w.txtA->Visible(), !onlyCorrect);
    EXPECT_EQ(w.txtB->Visible(), !onlyCorrect);
    EXPECT_TRUE(w.txtC->Visible());
    EXPECT_EQ(w.txtD->Visible(), !onlyCorrect);
    EXPECT_EQ(w.txtSet->Text(), "3") << "the question stays";
}

// Four rows hide their own item, and only Don't Tell also hides the score box and shows the cheat
// button; the Show Only Correct row hides none of the four.
INSTANTIATE_TEST_SUITE_P(Items, ChoosingAMode,
                         ::testing::Values(ModeItemCase{TestWindowMenu::mnuUserAnswerButton, "Use Answer Button",
                                                        TestWindowMenu::mnuUserAnswerButton, true, true, false},
                                           ModeItemCase{TestWindowMenu::mnuBipassAnswerButton, "Bypass Answer Button",
                                                        TestWindowMenu::mnuBipassAnswerButton, false, true, false},
                                           ModeItemCase{TestWindowMenu::OptionsTurboAnswer, "Turbo-Answer",
                                                        TestWindowMenu::OptionsTurboAnswer, false, true, false},
                                           ModeItemCase{TestWindowMenu::OptionsDontTell, "Don't Tell Me How I'm Doing",
                                                        TestWindowMenu::OptionsDontTell, false, false, true},
                                           ModeItemCase{TestWindowMenu::OptionShowCorrect, "Show Only Correct Answer",
                                                        std::nullopt, false, true, false}));

using ModeItems = SessionTest;

// The mode outlives its test: it is chosen in Alpha, Alpha is left, and Beta opens already
// arranged for Turbo-Answer.
TEST_F(ModeItems, TheNextTestOpensInTheChosenMode)
{
    frmMain& w = OpenTest("Alpha");
    w.ChooseMenu(TestWindowMenu::OptionsTurboAnswer);
    w.cmdExit->Push();
    frmMain& next = OpenTest("Beta");
    EXPECT_EQ(next.txtOption->Text(), "Turbo-Answer");
    EXPECT_FALSE(next.Menu(TestWindowMenu::OptionsTurboAnswer)->Visible());
    // In Turbo-Answer a single pick, with no Next, moves Beta from its first question to the
    // second.
    Pick(next, 'B');
    EXPECT_EQ(next.txtSet->Text(), "2");
}

TEST_F(ModeItems, ExactlyOneOfTheFourItemsIsHiddenAfterAnyOfThem)
{
    frmMain& w = OpenTest("Alpha");
    // The order makes each item follow a different mode, and it passes through Show Only Correct,
    // which hides none, between two items that hide one.
    for (fw::MenuItemName<TestWindowMenu> chosen :
         {TestWindowMenu::OptionsDontTell, TestWindowMenu::mnuBipassAnswerButton, TestWindowMenu::OptionShowCorrect,
          TestWindowMenu::mnuUserAnswerButton, TestWindowMenu::OptionsTurboAnswer}) {
        w.ChooseMenu(chosen);
        int hidden = 0;
        for (fw::MenuItemName<TestWindowMenu> item : kModeItems)
            hidden += w.Menu(item)->Visible() ? 0 : 1;
        EXPECT_EQ(hidden, chosen == TestWindowMenu::OptionShowCorrect ? 0 : 1) << chosen.Name().data();
    }
}

} // namespace
} // namespace session_test
