// Every road of the table of contents that prints or ends the program while a
// test runs beside it, walked with real clicks and keys: the running test is
// never changed by the road; it leaves through its one way out, its session
// stored as File > Exit stores it, its marks cleared.
#include "clicked_roads.h"
#include "tests/support/teardown_door.h"

#include "framework/dispatch.h"
#include "framework/windows.h"
#include "tests/support/test_steps.h"
#include "tests/support/user_input.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

class HubRoadsBesideTest : public ClickedRoads {
protected:
    // The last session before each road: Alpha's, 5/2/7.
    void StoreAlphasSession()
    {
        SetLastSessionFiveTwoSeven("Alpha");
    }

public:
    using ClickedRoads::Modal;

protected:
    // "Earth Science" and "Alpha" two questions each, answered wrongly before;
    // the last session one of Alpha, 5/2/7.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        WriteEarthScienceAndAlpha();
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X'"));
        StoreAlphasSession();
    }

    // Earth Science's wrong answers loaded beside the hub, the first answered rightly.
    frmMain& DrillBesideTheHub()
    {
        frmContents& hub = Hub();
        EXPECT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, "Earth Science"));
        user::Click(hub.cmdMistakes);
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        EXPECT_TRUE(hub.Visible());
        AnswerRightly(w);
        EXPECT_EQ(ScoreBox(w), "1/0/1/100");
        EXPECT_EQ(MarkedCount(), 1);
        return w;
    }

    QString StoredSession()
    {
        return Setting("Chapter") + " " + Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count");
    }
};

struct HubRoad {
    const char* name;
    std::function<void(HubRoadsBesideTest&, frmContents&)> road;
    bool ends; // the program ends
};

TEST_F(HubRoadsBesideTest, EveryRoadStoresTheOpenTestsSessionAndChangesNothingOfIt)
{
    const HubRoad roads[] = {
        {"Print Test Results",
         [](HubRoadsBesideTest&, frmContents& hub) { user::Click(hub.cmdPrint); }, false},
        {"the statistics' Print of another chapter",
         [](HubRoadsBesideTest&, frmContents& hub) {
             user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
             user::Click(hub.cmdReport2);
         },
         false},
        {"Exit", [](HubRoadsBesideTest&, frmContents& hub) { user::Click(hub.cmdExit); }, true},
        {"Escape", [](HubRoadsBesideTest&, frmContents&) { user::Key(Qt::Key_Escape); }, true},
        {"Ctrl+Q", [](HubRoadsBesideTest&, frmContents&) { user::Key(Qt::Key_Q, Qt::ControlModifier); }, true},
        {"the hidden Reset Stats",
         [](HubRoadsBesideTest& t, frmContents& hub) {
             t.Modal().AnswerYes();
             hub.cmdReset->Push();
         },
         false},
    };
    for (const HubRoad& r : roads) {
        SCOPED_TRACE(r.name);
        fw::ResetQuit();
        StoreAlphasSession();
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X'"));
        frmMain* before = &DrillBesideTheHub();
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        Modal().ClearRecord();
        Services().printer.Clear();

        r.road(*this, hub);
        Wait(20);

        EXPECT_EQ(fw::QuitRequested(), r.ends);
        EXPECT_EQ(StoredSession(), "Earth Science 1/0/1") << "the running test's session, stored once";
        EXPECT_EQ(MarkedCount(), 0);
        // The test that ran is gone; a printout opened a window of its own,
        // which holds no session.
        if (fw::IsOpen<frmMain>()) {
            frmMain& now = Test();
            EXPECT_NE(&now, before);
            EXPECT_FALSE(now.SessionTaken());
            ASSERT_TRUE(now.ChooseMenu(TestWindowMenu::FileExit));
            EXPECT_EQ(StoredSession(), "Earth Science 1/0/1") << "the printout stored no session";
        }
        if (std::string(r.name) == "Print Test Results") {
            ASSERT_FALSE(Services().printer.Jobs().empty());
            const QStringList lines = Services().printer.LastJob().texts.back().text.split('\r');
            EXPECT_EQ(lines[0], "Chapter Name: Earth Science") << "the report of the test just left";
        }
        test_support::TeardownDoor::CloseAll();
    }
}

// A random test of the current chapter on a test of the whole bank draws
// from the whole bank; the count answered there is stored with its place.
TEST_F(HubRoadsBesideTest, ARandomTestOfTheCurrentChapterOnTheWholeBankDrawsFromTheBank)
{
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::Click(hub.cmdLoadAll);
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    ASSERT_EQ(w.LoadedCount(), 4);
    RandomTest(w, TestWindowMenu::RandomFromCurrent, "3");
    EXPECT_EQ(w.Questions().RecordCount(), 3);
    EXPECT_EQ(w.txtK->Text(), "All");
    EXPECT_FALSE(w.txtQuestion->Text().isEmpty());
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    const QString call = w.txtCall->Text();
    user::Click(w.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_EQ(StoredSession(), "All 1/0/1");
    EXPECT_EQ(Setting("Total"), call);
    EXPECT_FALSE(call.isEmpty());
}

// Return while the saved-sessions panel covers the card never moves the
// hidden card: with no session chosen it does nothing, with one chosen it
// loads it.
TEST_F(HubRoadsBesideTest, ReturnInTheSavedSessionsPanelLoadsTheChosenRowOrNothing)
{
    frmMain& w = DrillBesideTheHub();
    ASSERT_TRUE(user::Activate(w));
    ASSERT_EQ(w.txtQuestion->Text(), "Earth Science question 1");
    user::Click(w.cmdClone); // the session saved
    Wait(20);
    user::Click(w.cmdRecall);
    ASSERT_TRUE(w.CanRecall->Visible());
    ASSERT_GT(w.List2->ListCount(), 0);
    user::Click(w.cmdCancel2);
    user::Click(w.cmdRecall);
    ASSERT_TRUE(w.CanRecall->Visible());
    user::Key(Qt::Key_Return);
    Wait(20);
    EXPECT_TRUE(w.CanRecall->Visible());
    EXPECT_EQ(w.CardPosition(), 1) << "the hidden card stays";

    user::ClickRow(w.List2, 0);
    // The focus on a button of the panel: No to Delete's question.
    user::Click(w.cmdDelete2);
    ASSERT_EQ(w.List2->ListCount(), 1);
    Modal().AnswerYes();
    user::Key(Qt::Key_Return);
    Wait(20);
    EXPECT_FALSE(w.CanRecall->Visible()) << "the chosen session loaded";
    EXPECT_EQ(w.txtQuestion->Text(), "Earth Science question 1");
}

} // namespace
} // namespace session_test
