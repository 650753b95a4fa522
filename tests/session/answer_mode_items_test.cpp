// The Options menu's answer-mode items: each stores its mode and arranges
// the window for it.
#include "tests/support/case_printer.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/menu.h"

namespace session_test {
namespace {

struct ModeItemCase {
    const char* item;
    const char* mode;
    const char* hiddenItem; // nullptr: all four shown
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
    w.ChooseMenu("OptionShowCorrect");
    w.cmdAnswer2->SetVisible(!c.answerButton);
    w.grp1->SetVisible(!c.scoreBox);
    w.cmdCheat->SetVisible(!c.cheat);

    EXPECT_TRUE(w.ChooseMenu(c.item));
    EXPECT_EQ(w.txtOption->Text(), c.mode);
    EXPECT_EQ(Setting("state"), c.mode);
    for (const char* item : {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"}) {
        const bool hidden = c.hiddenItem && QString(item) == c.hiddenItem;
        EXPECT_EQ(w.Menu(item)->Visible(), !hidden) << item;
    }
    EXPECT_TRUE(w.Menu("OptionShowCorrect")->Visible());
    EXPECT_EQ(w.cmdAnswer2->Visible(), c.answerButton);
    EXPECT_EQ(w.grp1->Visible(), c.scoreBox);
    EXPECT_EQ(w.cmdCheat->Visible(), c.cheat);
    const bool onlyCorrect = QString(c.mode) == "Show Only Correct Answer";
    EXPECT_EQ(w.txtA->Visible(), !onlyCorrect);
    EXPECT_EQ(w.txtB->Visible(), !onlyCorrect);
    EXPECT_TRUE(w.txtC->Visible());
    EXPECT_EQ(w.txtD->Visible(), !onlyCorrect);
    EXPECT_EQ(w.txtSet->Text(), "3") << "the question stays";
}

INSTANTIATE_TEST_SUITE_P(
    Items, ChoosingAMode,
    ::testing::Values(
        ModeItemCase{"mnuUserAnswerButton", "Use Answer Button", "mnuUserAnswerButton", true, true, false},
        ModeItemCase{"mnuBipassAnswerButton", "Bypass Answer Button", "mnuBipassAnswerButton", false, true, false},
        ModeItemCase{"OptionsTurboAnswer", "Turbo-Answer", "OptionsTurboAnswer", false, true, false},
        ModeItemCase{"OptionsDontTell", "Don't Tell Me How I'm Doing", "OptionsDontTell", false, false, true},
        ModeItemCase{"OptionShowCorrect", "Show Only Correct Answer", nullptr, false, true, false}));

using ModeItems = SessionTest;

TEST_F(ModeItems, TheNextTestOpensInTheChosenMode)
{
    frmMain& w = OpenTest("Alpha");
    w.ChooseMenu("OptionsTurboAnswer");
    w.cmdExit->Push();
    frmMain& next = OpenTest("Beta");
    EXPECT_EQ(next.txtOption->Text(), "Turbo-Answer");
    EXPECT_FALSE(next.Menu("OptionsTurboAnswer")->Visible());
    Pick(next, 'B');
    EXPECT_EQ(next.txtSet->Text(), "2");
}

TEST_F(ModeItems, ExactlyOneOfTheFourItemsIsHiddenAfterAnyOfThem)
{
    frmMain& w = OpenTest("Alpha");
    const char* items[] = {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"};
    for (const char* chosen : {"OptionsDontTell", "mnuBipassAnswerButton", "OptionShowCorrect", "mnuUserAnswerButton",
                               "OptionsTurboAnswer"}) {
        w.ChooseMenu(chosen);
        int hidden = 0;
        for (const char* item : items)
            hidden += w.Menu(item)->Visible() ? 0 : 1;
        EXPECT_EQ(hidden, QString(chosen) == "OptionShowCorrect" ? 0 : 1) << chosen;
    }
}

} // namespace
} // namespace session_test
