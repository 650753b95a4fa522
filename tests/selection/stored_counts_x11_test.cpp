// Counts another program stored out of range (below 0, at or past the
// largest int), driven with the user's clicks: every road that reads them
// from the bank shows them within range, each answer counts on without
// wrapping round, and what Exit stores, the hub shows and the report prints
// are within range too.
#include "clicked_roads.h"

#include "framework/recording_services.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

struct StoredCount {
    const char* name;
    const char* stored;   // in each count of the session
    const char* shown;    // once read back
    const char* afterOne; // one answer more
    const char* afterTwo; // two answers more
};

void PrintTo(const StoredCount& c, std::ostream* os)
{
    *os << c.name;
}

const StoredCount kCounts[] = {
    {"Negative", "-5", "0", "1", "2"},
    {"TheLargest", "2147483647", "2147483647", "2147483647", "2147483647"},
    {"PastTheLargest", "99999999999", "2147483647", "2147483647", "2147483647"},
};

enum class Road { kResume, kSavedSession };

void PrintTo(Road road, std::ostream* os)
{
    *os << (road == Road::kResume ? "Resume" : "SavedSession");
}

class StoredCounts : public ClickedRoads, public ::testing::WithParamInterface<std::tuple<Road, StoredCount>> {
protected:
    QStringList HubCounts()
    {
        frmContents& hub = Hub();
        return {hub.txtCorrect->Text(), hub.txtIncorrect->Text(), hub.txtCount->Text()};
    }

    static QStringList TestCounts(frmMain& w)
    {
        return {w.txtCorrect->Text(), w.txtIncorrect->Text(), w.txtCount1->Text()};
    }

    QStringList StoredSession() { return {Setting("Correct"), Setting("Incorrect"), Setting("Count")}; }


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
};

TEST_P(StoredCounts, AreReadWithinRangeAndCountOnWithoutWrapping)
{
    const auto& [road, c] = GetParam();
    const QString stored = c.stored;
    const QString shown = c.shown;
    // Picks count at once; the last session is on Alpha's first question.
    SetSetting("state", "Bypass Answer Button");
    SetSetting("Chapter", "Alpha");
    SetSetting("Total", "1");
    frmMain* test = nullptr;
    if (road == Road::kResume) {
        for (const char* column : {"Correct", "Incorrect", "Count"})
            SetSetting(column, stored);
        ASSERT_TRUE(user::Activate(Hub()));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(Hub().cmdReLoad);
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << Modal().MessageTexts().join('|').toStdString();
        test = &Test();
    } else {
        test = &LoadChapterByHand("Alpha");
        Modal().ClearRecord();
        user::Click(test->cmdClone);
        ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
        ASSERT_TRUE(Db().SQLExecute("UPDATE Clone SET \"Right\" = ?1, \"Wrong\" = ?1, \"Answered\" = ?1", {stored}));
        LoadSession(*test);
    }
    frmMain& w = *test;
    ASSERT_TRUE(user::Activate(w));
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    // A saved session's answered count is its right and wrong ones together.
    EXPECT_EQ(TestCounts(w), QStringList({shown, shown, shown}));

    AnswerRightly(w);
    ASSERT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(TestCounts(w), QStringList({c.afterOne, shown, c.afterOne}));
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    ClickOption(w, 'A');
    ASSERT_EQ(w.txtSA->Text(), "Incorrect");
    EXPECT_EQ(TestCounts(w), QStringList({c.afterOne, c.afterOne, c.afterTwo}));

    user::Click(w.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();
    EXPECT_EQ(StoredSession(), QStringList({c.afterOne, c.afterOne, c.afterTwo}));
    EXPECT_EQ(HubCounts(), QStringList({c.afterOne, c.afterOne, c.afterTwo}));
}

INSTANTIATE_TEST_SUITE_P(Roads, StoredCounts,
                         ::testing::Combine(::testing::Values(Road::kResume, Road::kSavedSession),
                                            ::testing::ValuesIn(kCounts)),
                         [](const ::testing::TestParamInfo<std::tuple<Road, StoredCount>>& info) {
                             return std::string(std::get<0>(info.param) == Road::kResume ? "Resume" : "SavedSession") +
                                 std::get<1>(info.param).name;
                         });

class StoredReportCounts : public StoredCounts {};

// The hub's last session and the test report printed from it: the counts
// within range, and the answered count (right and wrong together) too.
TEST_P(StoredReportCounts, AreShownAndPrintedWithinRange)
{
    const StoredCount& c = std::get<1>(GetParam());
    const QString shown = c.shown;
    for (const char* column : {"Correct", "Incorrect", "Count"})
        SetSetting(column, c.stored);
    SetSetting("Chapter", "Alpha");
    EXPECT_EQ(HubCounts(), QStringList({shown, shown, shown}));
    const QStringList printed = PrintTestResults();
    for (const QString& line : {"Number Of Questions Answered Correctly: " + shown,
                                "Number Of Questions Answered Incorrectly:  " + shown,
                                "Total Number Of Questions Answered:  " + shown})
        EXPECT_TRUE(printed.contains(line)) << line.toStdString() << " in " << printed.join('|').toStdString();
    EXPECT_EQ(QStringList({Setting("Correct"), Setting("Incorrect"), Setting("Count")}),
              QStringList({c.stored, c.stored, c.stored}))
        << "reading stores nothing";
}

INSTANTIATE_TEST_SUITE_P(Counts, StoredReportCounts,
                         ::testing::Combine(::testing::Values(Road::kResume), ::testing::ValuesIn(kCounts)),
                         [](const ::testing::TestParamInfo<std::tuple<Road, StoredCount>>& info) {
                             return std::string(std::get<1>(info.param).name);
                         });

} // namespace
} // namespace session_test
