// The hub's launchers: what each refuses, what it hands the test window,
// which hidden button of the test window it presses, and whether the hub
// stays shown. The buttons that open a feature's window are tested with that
// feature (tests/terms, tests/studyaids).
#include "tests/support/hub_fixture.h"

#include "framework/dispatch.h"
#include "framework/windows.h"

namespace hub_test {
namespace {

// Uses the Anatomy and Cardiology chapters of TwoChapterHubTest; the tests below expect five
// questions in the whole bank.
class LauncherTest : public TwoChapterHubTest {
protected:
    // Opens the test window and records presses of one of its hidden buttons,
    // with whether the hub was still shown at that moment.
    void Watch(fw::PushButton* frmMain::*button)
    {
        (TestWindow().*button)->Bind("Action", [this](fw::EventArgs&) {
            ++presses_;
            // Visibility is read inside the handler, so it records the hub's state at the press
            // rather than after the launcher has finished.
            hubShownAtPress_ = Hub().Visible();
            return false;
        });
    }

    // Counts every press in one test; each test gets a new fixture, so the count starts at zero.
    int presses_ = 0;
    bool hubShownAtPress_ = false;
};

TEST_F(LauncherTest, LoadChapterRefusesWithoutAChapter)
{
    frmContents& hub = Hub();
    // An empty txtChapter alone stands for no chapter being chosen.
    hub.txtChapter->SetText("");
    hub.cmdLoadChapter->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"There is no chapter selected. Please create or select a chapter first."});
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(hub.Visible());
}

TEST_F(LauncherTest, LoadChapterOpensTheTestWindowOnTheChoiceAndHidesTheHub)
{
    frmContents& hub = Hub();
    Choose("Cardiology");
    hub.cmdLoadChapter->Push();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(TestWindow().Visible());
    EXPECT_EQ(TestWindow().txtK->Text(), "Cardiology");
    EXPECT_FALSE(hub.Visible());
    // A valid choice shows no message box at all.
    EXPECT_TRUE(Modal().Shown().empty());
}

TEST_F(LauncherTest, LoadChapterWithTheTestWindowOpenStoresItAndOpensTheChoice)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    // Opens the test window on Anatomy before the choice changes, so the launcher meets a test
    // already open.
    TestWindow();
    Choose("Cardiology");
    hub.cmdLoadChapter->Push();
    // Settings1 holds the chapter of the test that was open, not the chapter being launched.
    EXPECT_EQ(Scalar("SELECT Chapter FROM Settings1"), "Anatomy") << "the open test stored first";
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(TestWindow().txtK->Text(), "Cardiology");
    EXPECT_EQ(TestWindow().HubRequest().chapter.Name(), "Cardiology");
    EXPECT_EQ(hub.txtK->Text(), "Cardiology") << "leaving kept the hub's choice";
    EXPECT_FALSE(hub.Visible());
}

TEST_F(LauncherTest, DoubleClickInTheChapterListLoadsAndHides)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    // The event is raised by name, through the same dispatch a double click goes through.
    hub.List1->Raise("DoubleClick");
    EXPECT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_FALSE(hub.Visible());
}

TEST_F(LauncherTest, LoadAllChoosesTheBankAndLoadsItEvenWithNothingUnanswered)
{
    // With every question marked in Remember, txtUn shows 0, yet Load All still opens the test
    // window.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Remember = ?", {"X"}));
    frmContents& hub = Hub();
    Choose("Anatomy");
    hub.cmdLoadAll->Push();
    EXPECT_EQ(hub.txtK->Text(), "All");
    EXPECT_EQ(hub.txtChapter->Text(), "All");
    EXPECT_FALSE(hub.cmdLoadChapter->Enabled());
    EXPECT_EQ(hub.txtUn->Text(), "0");
    // Five is the whole bank, both chapters together.
    EXPECT_TRUE(hub.staCount->Text().startsWith("All has 5 questions."));
    EXPECT_TRUE(Modal().Shown().empty());
    EXPECT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_FALSE(hub.Visible());
}

TEST_F(LauncherTest, LoadAllRefusesAnEmptyBankWithAllStillChosen)
{
    // Only questions are deleted; the chapter rows stay, so Anatomy can still be chosen.
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Questions"));
    frmContents& hub = Hub();
    Choose("Anatomy");
    hub.cmdLoadAll->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"Does not appear to be any questions available.  Please make sure "
                          "you have created a chapter and have added questions."});
    // The refusal comes after All has already become the choice, and the choice stays.
    EXPECT_EQ(hub.txtK->Text(), "All");
    EXPECT_TRUE(hub.staCount->Text().startsWith("All has 0 questions."));
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(hub.Visible());
}

struct UnansweredCase {
    const char* chapter; // "" for "Find All"
    const char* message;
};

// Names each case in gtest output, with an empty chapter shown as "Find All".
void PrintTo(const UnansweredCase& c, std::ostream* os)
{
    *os << (*c.chapter ? c.chapter : "Find All");
}

class UnansweredRefusalTest : public LauncherTest, public ::testing::WithParamInterface<UnansweredCase> {};

TEST_P(UnansweredRefusalTest, NamesTheChoiceFollowedByABlankAndThePeriod)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Remember = ?", {"X"}));
    frmContents& hub = Hub();
    if (*GetParam().chapter)
        Choose(GetParam().chapter);
    else
        hub.Reset->Raise("MouseDown");
    ASSERT_EQ(hub.txtUn->Text(), "0");
    // PushButton1 is the unanswered launcher, as PressCase pairs it with kUnanswered.
    hub.PushButton1->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{GetParam().message});
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(hub.Visible());
}

// Both messages keep the blank before the period, and they are compared exactly.
INSTANTIATE_TEST_SUITE_P(Choices, UnansweredRefusalTest,
                         ::testing::Values(UnansweredCase{"Cardiology",
                                                          "There are no unanswered questions for Cardiology ."},
                                           UnansweredCase{"", "There are no unanswered questions for All ."}));

struct PressCase {
    const char* launcher;
    frmMain::Request::Set asked;
    bool hubStaysShown;
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << c.launcher;
}

class PressingLauncherTest : public LauncherTest, public ::testing::WithParamInterface<PressCase> {};

// Each launcher hands the test window its request, of the hub's choice,
// and the window does what it asks before the hub hides.
TEST_P(PressingLauncherTest, HandsItsRequestThenHidesOrKeepsTheHub)
{
    const PressCase& c = GetParam();
    // Marking one question in X and every question in Elephant gives each launcher a set with rows
    // in it.
    SetQuestion("Anatomy question 2", "X", "X");
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Elephant = 'X'"));
    frmContents& hub = Hub();
    Choose("Anatomy");
    // Only the resume launcher asks a question. Its queued Yes must be used up, which
    // PendingAnswers checks at the end.
    if (c.asked == frmMain::Request::Set::kResume)
        Modal().AnswerYes();
    hub.Get<fw::PushButton>(c.launcher)->Push();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(TestWindow().HubRequest().set, c.asked);
    // The request carries the hub's own chosen chapter.
    EXPECT_EQ(TestWindow().HubRequest().chapter, hub.ChosenChapter());
    EXPECT_EQ(hub.Visible(), c.hubStaysShown);
    EXPECT_TRUE(TestWindow().Visible());
    EXPECT_EQ(Modal().PendingAnswers(), 0);
}

// The unanswered and Elephant launchers hide the hub; the wrong-answer and resume launchers keep
// it shown.
INSTANTIATE_TEST_SUITE_P(Launchers, PressingLauncherTest,
                         ::testing::Values(PressCase{"PushButton1", frmMain::Request::Set::kUnanswered, false},
                                           PressCase{"PushButton2", frmMain::Request::Set::kElephant, false},
                                           PressCase{"cmdMistakes", frmMain::Request::Set::kWrongAnswers, true},
                                           PressCase{"cmdReLoad", frmMain::Request::Set::kResume, true}));

TEST_F(LauncherTest, DoubleClickOnAWrongAnswerFindsItInTheTestWindow)
{
    SetQuestion("Anatomy question 2", "X", "X");
    frmContents& hub = Hub();
    Choose("Anatomy");
    // List2 shows the marked question followed by an empty spacer row.
    ASSERT_EQ(ListRows(hub.List2), (QStringList{"Anatomy question 2", ""}));
    // Watching opens the test window first, so the double click finds it open and presses
    // cmdFindFast exactly once.
    Watch(&frmMain::cmdFindFast);
    hub.List2->SetListIndex(0);
    hub.List2->Raise("DoubleClick");
    // The clicked row's text is copied to txtQuestion before the press.
    EXPECT_EQ(hub.txtQuestion->Text(), "Anatomy question 2");
    EXPECT_EQ(presses_, 1);
    EXPECT_TRUE(hub.Visible());
}

TEST_F(LauncherTest, DoubleClickOnASpacerRowOrNoRowDoesNothing)
{
    SetQuestion("Anatomy question 2", "X", "X");
    frmContents& hub = Hub();
    Choose("Anatomy");
    // Row 1 is the spacer and -1 is no selection. Neither may change txtQuestion from its design
    // text or open a window.
    for (int row : {1, -1}) {
        hub.List2->SetListIndex(row);
        hub.List2->Raise("DoubleClick");
    }
    EXPECT_EQ(hub.txtQuestion->Text(), "txtQuestion");
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Modal().Shown().empty());
}

TEST_F(LauncherTest, ExitQuitsAtOnceAndStoresNothing)
{
    frmContents& hub = Hub();
    hub.cmdExit->Push();
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_TRUE(Modal().Shown().empty());
    // Settings1 still holds "All", so exiting stored no chapter.
    EXPECT_EQ(Scalar("SELECT Chapter FROM Settings1"), "All");
}

} // namespace
} // namespace hub_test
