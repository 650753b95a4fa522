// Scores another program stored outside 0 to 100, or as no number at all,
// driven with the user's clicks: every road that reads a score from the bank
// shows or prints it as a percentage, or says it cannot be read, and stores
// it again only as it came; a score the test works out replaces it.
#include "clicked_roads.h"

#include "framework/recording_services.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

struct StoredScore {
    const char* name;
    const char* stored;
    const char* figure;  // in the score box, the saved sessions' list and beside the high score
    const char* line;    // in the hub's last-session panel, after "Score -"
    const char* printed; // in the test report, after "Score:  "
    const char* highAfterFifty; // the chapter's high score stored after a test that scored 50
    const char* highShownAfter; // and shown beside the chapter
};

void PrintTo(const StoredScore& c, std::ostream* os)
{
    *os << c.name;
}

// clang-format off
const StoredScore kScores[] = {
    {"InRange",      "80",         "80", "80%",            "80",             "80",   "80"},
    {"AFraction",    "66.7",       "66", "66%",            "66",             "66.7", "66"},
    {"None",         "",           "",   "%",              "",               "50",   "50"},
    {"Negative",     "-5",         "--", "cannot be read", "cannot be read", "50",   "50"},
    {"TheLargest",   "2147483647", "--", "cannot be read", "cannot be read", "50",   "50"},
    {"PastAHundred", "101",        "--", "cannot be read", "cannot be read", "50",   "50"},
    {"AWord",        "eighty",     "--", "cannot be read", "cannot be read", "50",   "50"},
};
// clang-format on

class StoredScores : public ClickedRoads, public ::testing::WithParamInterface<StoredScore> {
protected:
    // The last session of Alpha, on its first question, with 3 right and 1 wrong.
    void SetLastSessionScoring(const char* score)
    {
        SetLastSession({.chapter = "Alpha",
                        .total = "1",
                        .correct = "3",
                        .incorrect = "1",
                        .count = "4",
                        .score = score,
                        .mode = "Bypass Answer Button"});
    }

    // "Resume Test" on the hub, Yes: the test window active on the session.
    frmMain& ResumeByHand()
    {
        EXPECT_TRUE(user::Activate(Hub()));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(Hub().cmdReLoad);
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1") << Modal().MessageTexts().join('|').toStdString();
        return w;
    }

    void ExitByHand(frmMain& w)
    {
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }

    // The value beside "Score -" in the hub's last-session panel.
    QString ScoreLine() { return fw::NthField(Hub().staScores2->Text(), fw::CR(), 7); }

    // "Print Test Results" on the hub: the summary page's lines.
    QStringList PrintTestResults()
    {
        services_->printer.Clear();
        EXPECT_TRUE(user::Activate(Hub()));
        user::Click(Hub().cmdPrint);
        if (services_->printer.Jobs().empty())
            return {};
        return services_->printer.LastJob().texts.back().text.split('\r');
    }

    QStringList ClonedScores(const char* bookmark)
    {
        QStringList scores;
        for (db::RecordSet r = test_support::Rows(
                 Db().SQLSelect("SELECT DISTINCT Score FROM Clone WHERE Bookmark = ?", {QString::fromLatin1(bookmark)}));
             !r.AtEOF(); r.MoveNext())
            scores << r.IdxField(1).StringValue();
        return scores;
    }
};

TEST_P(StoredScores, TheHubShowsAndPrintsTheLastSessionsScoreAsAPercentage)
{
    const StoredScore& c = GetParam();
    SetLastSessionScoring(c.stored);
    EXPECT_EQ(ScoreLine(), c.line);

    const QStringList printed = PrintTestResults();
    const QString line = QStringLiteral("Score:  ") + c.printed;
    EXPECT_TRUE(printed.contains(line)) << line.toStdString() << " in " << printed.join('|').toStdString();
    // The report's window shows the last session's score box.
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Test().txtScore->Text(), c.figure);
    EXPECT_EQ(Setting("Score"), c.stored) << "showing stores nothing";
}

TEST_P(StoredScores, TheChosenChaptersHighScoreIsShownAsAPercentageAndATestBeatsOneThatIsNone)
{
    const StoredScore& c = GetParam();
    SetSetting("state", "Bypass Answer Button");
    ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = 'Alpha'", {QString::fromLatin1(c.stored)}));
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Beta"));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
    EXPECT_EQ(hub.txtLastScore->Text(), c.figure);
    EXPECT_EQ(hub.lblScore->Text(), QString(c.stored).isEmpty() ? "" : "High Score -->");
    EXPECT_EQ(hub.lblPercent->Visible(), QString(c.figure) != "--" && !QString(c.figure).isEmpty());
    EXPECT_EQ(Line("Alpha"), c.stored) << "showing stores nothing";

    // One right, one wrong: 50.
    frmMain& w = LoadChapterByHand("Alpha");
    AnswerRightly(w);
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    ClickOption(w, 'A');
    ASSERT_EQ(ScoreBox(w), "1/1/2/50");
    ExitByHand(w);
    EXPECT_EQ(Line("Alpha"), c.highAfterFifty);
    EXPECT_EQ(hub.txtLastScore->Text(), c.highShownAfter);
}

TEST_P(StoredScores, AResumedSessionShowsItsScoreAsAPercentageAndStoresItAsItCame)
{
    const StoredScore& c = GetParam();
    SetLastSessionScoring(c.stored);
    frmMain& w = ResumeByHand();
    EXPECT_EQ(ScoreBox(w), QStringLiteral("3/1/4/") + c.figure);
    ExitByHand(w);
    EXPECT_EQ(Setting("Score"), c.stored);
    EXPECT_EQ(ScoreLine(), c.line);

    // An answer works the score out afresh: 4 right of 5.
    frmMain& again = ResumeByHand();
    EXPECT_EQ(again.txtScore->Text(), c.figure);
    AnswerRightly(again);
    EXPECT_EQ(ScoreBox(again), "4/1/5/80");
    ExitByHand(again);
    EXPECT_EQ(Setting("Score"), "80");
    EXPECT_EQ(ScoreLine(), "80%");
}

TEST_P(StoredScores, ASavedSessionListsAndShowsItsScoreAsAPercentageAndSavesItAsItCame)
{
    const StoredScore& c = GetParam();
    SetSetting("state", "Bypass Answer Button");
    StoreSession("3", "1", c.stored);
    frmMain& w = LoadChapterByHand("Alpha");
    user::Click(w.cmdRecall);
    ASSERT_TRUE(w.CanRecall->Visible());
    ASSERT_EQ(w.List2->ListCount(), 1);
    EXPECT_EQ(w.List2->Cell(0, 4), c.figure);
    user::ClickRow(w.List2, 0);
    Modal().AnswerYes();
    user::Click(w.cmdLoad);
    ASSERT_FALSE(w.CanRecall->Visible());
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    EXPECT_EQ(ScoreBox(w), QStringLiteral("3/1/4/") + c.figure);

    // Saved again as it was loaded: the score as the session stored it.
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    EXPECT_EQ(ClonedScores("2"), QStringList{c.stored});
    EXPECT_EQ(ClonedScores("1"), QStringList{c.stored});
}

INSTANTIATE_TEST_SUITE_P(Scores, StoredScores, ::testing::ValuesIn(kScores),
                         [](const ::testing::TestParamInfo<StoredScore>& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
