// "Print Test Results" opens the test window on the last session's wrongly
// answered questions and its counts. Left by Exit with nothing answered in
// it, the window stores no session: the last session stays as it was, so the
// next report prints it again. An answer given there makes it a session the
// user took, stored as any other.
#include "clicked_roads.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <functional>
#include <string>

namespace session_test {
namespace {

namespace user = test_support::user;

class PrintoutExit : public ClickedRoads {
protected:
    void SetUp() override
    {
        ClickedRoads::SetUp();
        SetColumn("Beta question 1", "X", "X");
        for (const auto& [column, value] :
             {std::pair{"Chapter", "Beta"}, std::pair{"Total", "2"}, std::pair{"Correct", "1"},
              std::pair{"Incorrect", "1"}, std::pair{"Count", "2"}, std::pair{"Score", "50"},
              std::pair{"Date1", "Monday"}, std::pair{"Time1", "09:00"}, std::pair{"Call", "00:42"},
              std::pair{"state", "Bypass Answer Button"}})
            SetSetting(column, value);
    }

    QStringList Session()
    {
        QStringList session;
        for (const char* column : {"Chapter", "Total", "Correct", "Incorrect", "Count", "Score", "Date1", "Time1",
                                   "Call"})
            session.append(Setting(column));
        return session;
    }

    frmMain& PrintTestResults()
    {
        frmContents& hub = Hub();
        EXPECT_TRUE(user::Activate(hub));
        user::Click(hub.cmdPrint);
        frmMain& w = Test();
        EXPECT_EQ(w.txtQuestion->Text(), "Beta question 1");
        EXPECT_TRUE(user::Activate(w));
        return w;
    }

    // Leaves the window by Exit or by File > Exit; true when it closed.
    static bool Leave(frmMain& w, bool fileExit)
    {
        if (fileExit)
            EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        else
            user::Click(w.cmdExit);
        const bool closed = !fw::IsOpen<frmMain>();
        fw::registry::FlushClosed();
        return closed;
    }
};

TEST_F(PrintoutExit, ExitWithNothingAnsweredLeavesTheLastSession)
{
    const QStringList before = Session();
    for (const bool fileExit : {false, true}) {
        SCOPED_TRACE(fileExit ? "File > Exit" : "Exit");
        frmMain& w = PrintTestResults();
        ASSERT_TRUE(Leave(w, fileExit));
        EXPECT_EQ(Session(), before);
        EXPECT_EQ(Hub().txtK->Text(), "Beta");
    }
}

TEST_F(PrintoutExit, AnAnswerGivenThereIsStoredAsASession)
{
    frmMain& w = PrintTestResults();
    AnswerRightly(w);
    user::Click(w.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();
    EXPECT_EQ(Setting("Chapter"), "Beta");
    EXPECT_EQ(Setting("Correct"), "2") << "the last session's counts and the answer";
    EXPECT_EQ(Setting("Count"), "3");
}

// Every road by which the hub opens the test window for a printout, left by
// both exits with nothing answered: the last session stays, and so the next
// "Print Test Results" prints it, counting its own chapter's wrong answers.
TEST_F(PrintoutExit, EveryWindowOpenedForAPrintoutLeavesTheLastSession)
{
    struct Road {
        const char* name;
        std::function<void(frmContents&)> print;
        const char* loaded; // the question on the test window's card
    };
    const Road roads[] = {
        {"Print Test Results", [](frmContents& hub) { user::Click(hub.cmdPrint); }, "Beta question 1"},
        {"the statistics' Print of a chapter",
         [](frmContents& hub) {
             user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
             user::Click(hub.cmdReport2);
         },
         "Alpha question 2"},
        {"the statistics' Print of the bank",
         [](frmContents& hub) {
             user::Click(hub.Reset);
             ASSERT_EQ(hub.txtK->Text(), "All");
             user::Click(hub.cmdReport2);
         },
         "Alpha question 2"},
    };
    SetColumn("Alpha question 2", "X", "X");
    SetColumn("Alpha question 3", "X", "X");
    const QStringList before = Session();
    for (const Road& road : roads) {
        for (const bool fileExit : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (fileExit ? ", File > Exit" : ", Exit"));
            frmContents& hub = Hub();
            ASSERT_TRUE(user::Activate(hub));
            ASSERT_FALSE(fw::IsOpen<frmMain>());
            Services().printer.Clear();
            road.print(hub);
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            frmMain& w = Test();
            EXPECT_EQ(w.txtQuestion->Text(), road.loaded);
            ASSERT_TRUE(user::Activate(w));
            ASSERT_TRUE(Leave(w, fileExit));
            EXPECT_EQ(Session(), before);
        }
    }

    // The next report is the last session's, with Beta's count whatever the hub shows.
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
    ASSERT_EQ(hub.txtN->Text(), "2");
    Services().printer.Clear();
    user::Click(hub.cmdPrint);
    const QString summary = Services().printer.LastJob().texts.back().text;
    EXPECT_TRUE(summary.startsWith("Chapter Name: Beta\r")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("\rTotal Number Of Incorrectly Answered Questions Since Last Reset: 1\r"))
        << summary.toStdString();
}

} // namespace
} // namespace session_test
