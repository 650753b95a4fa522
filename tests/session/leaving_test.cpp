// Leaving the test by its Exit button and by File > Exit: the session in
// Settings1, the marks cleared, the hub back with its statistics refreshed;
// only the Exit button records a new high score.
#include "tests/support/same_question_door.h"
#include "tests/support/session_counts_door.h"
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"

namespace session_test {
namespace {

enum class Way { ExitButton, FileExit };

const char* NameOf(Way way)
{
    return way == Way::ExitButton ? "ExitButton" : "FileExit";
}

void PrintTo(Way way, std::ostream* os)
{
    *os << NameOf(way);
}

void Leave(frmMain& w, Way way)
{
    if (way == Way::ExitButton)
        w.cmdExit->Push();
    else
        EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
}

class Leaving : public SessionTest, public ::testing::WithParamInterface<Way> {
protected:
    // Alpha in "Bypass Answer Button": two right and one wrong, standing on
    // the third question after four minutes and five seconds.
    frmMain& TakeATest()
    {
        Clock().SetLongDate("Sunday, 13 December 2026");
        Clock().SetLongTime("09:30:00 UTC");
        SetSetting("state", "Bypass Answer Button");
        frmMain& w = OpenTest("Alpha");
        Pick(w, 'A');
        w.cmdNext->Push();
        Wait(1);
        Pick(w, 'A');
        w.cmdNext->Push();
        Wait(1);
        Pick(w, 'C');
        // The display turns over just past each second.
        Wait(245 * 1000 + 50);
        return w;
    }
};

TEST_P(Leaving, StoresTheSessionAndGoesBackToTheHub)
{
    frmMain& w = TakeATest();
    Hub().Hide();
    Leave(w, GetParam());

    EXPECT_EQ(Setting("Correct"), "2");
    EXPECT_EQ(Setting("Incorrect"), "1");
    EXPECT_EQ(Setting("Score"), "66");
    EXPECT_EQ(Setting("Count"), "3");
    EXPECT_EQ(Setting("balloon"), "04:05");
    EXPECT_EQ(Setting("Date1"), "Sunday, 13 December 2026");
    EXPECT_EQ(Setting("Time1"), "09:30:00 UTC");
    EXPECT_EQ(Setting("Total"), "3");
    EXPECT_EQ(Setting("Chapter"), "Alpha");
    EXPECT_EQ(MarkedCount(), 0);
    EXPECT_EQ(Speech().Calls().back(), (fw::Utterance{" ", true}));

    EXPECT_FALSE(fw::IsOpen<frmMain>());
    frmContents& hub = Hub();
    EXPECT_TRUE(hub.Visible());
    EXPECT_EQ(hub.txtK->Text(), "Alpha");
    EXPECT_EQ(hub.txtChapter->Text(), "Alpha");
    EXPECT_EQ(hub.txtScore->Text(), "66");
    EXPECT_EQ(hub.txtTime->Text(), "04:05");
    // The statistics were recounted: the wrongly answered question is listed.
    EXPECT_EQ(hub.List2->ListCount(), 2);
    EXPECT_EQ(hub.List2->Cell(0, 0), "Alpha question 2");
}

TEST_P(Leaving, AWholeBankTestStoresTheQuestionsNumberInTheBank)
{
    frmMain& w = OpenTest("All");
    w.cmdLast->Push();
    test_support::SessionCountsDoor::Set(w, {.right = 7});
    Leave(w, GetParam());
    EXPECT_EQ(Setting("Chapter"), "All");
    EXPECT_EQ(Setting("Total"), "6");
    EXPECT_EQ(Setting("Correct"), "7") << "stored trimmed";
    EXPECT_EQ(Hub().txtK->Text(), "All");
}

TEST_P(Leaving, TheNextTestStartsWithNoPositionMarked)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdAnswer2->Push();
    ASSERT_EQ(MarkOf(1), "X");
    Leave(w, GetParam());
    frmMain& next = OpenTest("Alpha");
    EXPECT_EQ(next.lblX->Text(), "");
}

TEST_P(Leaving, AfterAPauseStoresThePausedTime)
{
    frmMain& w = OpenTest("Alpha");
    Clock().AdvanceSeconds(30);
    w.ChooseMenu(TestWindowMenu::OptionsStopStopwatch);
    Clock().AdvanceSeconds(600);
    Leave(w, GetParam());
    EXPECT_EQ(Setting("balloon"), "00:30");
}

INSTANTIATE_TEST_SUITE_P(Ways, Leaving, ::testing::Values(Way::ExitButton, Way::FileExit),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

class HighScore : public SessionTest {
protected:
    void SetHighScore(const QString& chapter, const QString& line)
    {
        Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {line, chapter});
    }
    QString HighScoreOf(const QString& chapter)
    {
        return test_support::Rows(Db().SQLSelect("SELECT Line FROM Chapters WHERE Chapter = ?", {chapter})).IdxField(1).StringValue();
    }
    // Alpha with three right of four: 75.
    frmMain& ScoreSeventyFive()
    {
        SetSetting("state", "Turbo-Answer");
        frmMain& w = OpenTest("Alpha");
        for (char letter : {'A', 'B', 'C', 'A'})
            Pick(w, letter);
        EXPECT_EQ(w.txtScore->Text(), "75");
        return w;
    }
};

TEST_F(HighScore, ABetterScoreOnTheHubsChapterIsRecordedByTheExitButton)
{
    SetHighScore("Alpha", "60");
    frmMain& w = ScoreSeventyFive();
    EXPECT_EQ(w.txtLastScore->Text(), "60");
    w.cmdExit->Push();
    EXPECT_EQ(HighScoreOf("Alpha"), "75");
    EXPECT_EQ(Hub().lblScore->Text(), "New High Score --> ");
}

TEST_F(HighScore, WithNoHighScoreYetAnyScoreAboveZeroIsRecorded)
{
    ScoreSeventyFive().cmdExit->Push();
    EXPECT_EQ(HighScoreOf("Alpha"), "75");
}

TEST_F(HighScore, FileExitRecordsNoHighScore)
{
    SetHighScore("Alpha", "60");
    ScoreSeventyFive().ChooseMenu(TestWindowMenu::FileExit);
    EXPECT_EQ(HighScoreOf("Alpha"), "60");
    EXPECT_NE(Hub().lblScore->Text(), "New High Score --> ");
}

TEST_F(HighScore, AnEqualScoreIsNoNewHighScore)
{
    SetHighScore("Alpha", "75");
    ScoreSeventyFive().cmdExit->Push();
    EXPECT_EQ(HighScoreOf("Alpha"), "75");
    EXPECT_NE(Hub().lblScore->Text(), "New High Score --> ");
}

// The score belongs to the chapter whose questions were tested, whatever the
// hub chose meanwhile.
TEST_F(HighScore, ATestOfAnotherChapterThanTheHubsRecordsForItsOwnChapter)
{
    SetHighScore("Beta", "10");
    frmMain& w = OpenTest("Beta");
    Hub().ChooseChapter("Alpha"); // the hub's choice moved on while the test ran
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "Beta")));
    test_support::SessionCountsDoor::Set(w, {.score = 90});
    w.cmdExit->Push();
    EXPECT_EQ(HighScoreOf("Alpha"), "");
    EXPECT_EQ(HighScoreOf("Beta"), "90");
}

// The hub's "Load Chapter" while a test runs stores that test first, as
// File > Exit does (no high score), then opens the chapter chosen on the hub:
// the other chapter's high score is left alone.
TEST_F(HighScore, LoadChapterDuringATestLeavesTheOtherChaptersHighScoreAlone)
{
    SetHighScore("Beta", "90");
    ScoreSeventyFive();
    frmContents& hub = Hub();
    for (int row = 0; row < hub.List1->ListCount(); ++row) {
        if (hub.List1->List(row) == "Beta")
            hub.List1->SetListIndex(row);
    }
    ASSERT_EQ(hub.txtK->Text(), "Beta");
    hub.cmdLoadChapter->Push();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Test().txtK->Text(), "Beta") << "the chapter chosen on the hub";
    EXPECT_EQ(HighScoreOf("Beta"), "90");
    EXPECT_EQ(HighScoreOf("Alpha"), "");
    EXPECT_EQ(Setting("Chapter"), "Alpha");
    EXPECT_EQ(Setting("Score"), "75");
}

// What counts is the high score stored when the test is left, not the one
// shown when it opened; a lower score never replaces it.
TEST_F(HighScore, AScoreNeverLowersTheStoredHighScore)
{
    struct Case {
        const char* atOpening;
        const char* storedMeanwhile;
        const char* expected;
    };
    const Case cases[] = {
        {"60", "90", "90"}, // raised by another window while the test ran
        {"", "80", "80"},
        {"90", "60", "75"}, // lowered meanwhile: the better score is recorded
    };
    for (const Case& c : cases) {
        SetHighScore("Alpha", c.atOpening);
        frmMain& w = ScoreSeventyFive();
        SetHighScore("Alpha", c.storedMeanwhile);
        w.cmdExit->Push();
        EXPECT_EQ(HighScoreOf("Alpha"), c.expected) << c.atOpening << " then " << c.storedMeanwhile;
    }
}

TEST_F(HighScore, TheWholeBankHasNoHighScoreToBeat)
{
    frmMain& w = OpenTest("All");
    test_support::SessionCountsDoor::Set(w, {.score = 90});
    w.cmdExit->Push();
    EXPECT_EQ(Hub().txtLastScore->Text(), "");
    EXPECT_NE(Hub().lblScore->Text(), "New High Score --> ");
}

} // namespace
} // namespace session_test
