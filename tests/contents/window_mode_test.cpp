// The window mode kept in the first Recall row: the title, the Options items,
// the maximising right after opening, and the two items that change it.
#include "tests/support/hub_fixture.h"

#include "framework/dispatch.h"

#include "desktop/menu_bars.h"
#include "framework/menu.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"

namespace hub_test {
namespace {

const QString kDesignTitle = "Table Of Contents - Ardenvale Zeltmark Quorvane Version 4.0  -  Apple Version";
const QString kMenuTitle = "Table Of Contents - Ardenvale Zeltmark Quorvane Version 4.0 Level 1  - Windows Version  - ";

// An item counts as offered when its auto-enable rule says so, and the tests read that rule rather
// than the drawn menu.
bool ItemOffered(fw::MenuItemName<HubMenu> item)
{
    return desktop::Item(item).AutoEnable();
}

// One stored mode text, with what it must lead to: whether the hub ends maximised and whether each
// of the two items is offered.
struct StoredMode {
    const char* count;
    bool maximised;
    bool maxOffered;
    bool normalOffered;
};

void PrintTo(const StoredMode& m, std::ostream* os)
{
    *os << '"' << m.count << '"';
}

class StoredModeTest : public HubTest, public ::testing::WithParamInterface<StoredMode> {};

TEST_P(StoredModeTest, TitleItemsAndMaximisingFollowTheStoredMode)
{
    const StoredMode& m = GetParam();
    WriteBank(Bank({{"Anatomy", 1}}));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Recall SET Count = ?", {m.count}));
    frmContents& hub = Hub();
    EXPECT_EQ(hub.txtDetect->Text(), m.count);
    EXPECT_EQ(hub.Title(), kDesignTitle + " - " + m.count);
    EXPECT_EQ(ItemOffered(HubMenu::mnuMax), m.maxOffered);
    EXPECT_EQ(ItemOffered(HubMenu::mnuNormal), m.normalOffered);
    EXPECT_FALSE(hub.IsMaximized()) << "not before the opening has finished";
    // Maximising happens only once the due timers run, which completes the opening.
    fw::timers::RunDue();
    EXPECT_EQ(hub.IsMaximized(), m.maximised);
}

// Only "Max" maximises and withdraws its own item, and only "Normal" withdraws the Normal item; an
// empty or unknown text offers both items and does not maximise.
INSTANTIATE_TEST_SUITE_P(Modes, StoredModeTest,
                         ::testing::Values(StoredMode{"Max", true, false, true},
                                           StoredMode{"Normal", false, true, false}, StoredMode{"", false, true, true},
                                           StoredMode{"Wide", false, true, true}));

TEST_F(HubTest, BankWithoutTheModeRowReadsAsNormalAndItsItemsStillWork)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Recall"));
    frmContents& hub = Hub();
    EXPECT_EQ(hub.txtDetect->Text(), "Normal");
    // The shown mode falls back to Normal while Screen stays empty.
    EXPECT_EQ(hub.Screen, "");
    EXPECT_TRUE(hub.Title().endsWith(" - Normal"));
    EXPECT_TRUE(ItemOffered(HubMenu::mnuMax));
    EXPECT_FALSE(ItemOffered(HubMenu::mnuNormal));

    EXPECT_TRUE(hub.ChooseMenu(HubMenu::mnuMax));
    EXPECT_EQ(hub.txtDetect->Text(), "Max");
    EXPECT_TRUE(hub.IsMaximized());
    EXPECT_FALSE(ItemOffered(HubMenu::mnuMax));
    EXPECT_TRUE(ItemOffered(HubMenu::mnuNormal));
    // Choosing Max still succeeds and maximises, but with no row its update touches nothing.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Recall"), 0) << "the row is never created";
}

TEST_F(HubTest, MaximizeAndNormalStoreTheModeRetitleAndSwapTheItems)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    frmContents& hub = Hub();
    fw::timers::RunDue();
    ASSERT_FALSE(hub.IsMaximized());

    EXPECT_TRUE(hub.ChooseMenu(HubMenu::mnuMax));
    EXPECT_EQ(Scalar("SELECT Count FROM Recall"), "Max");
    EXPECT_EQ(hub.txtDetect->Text(), "Max");
    // Once the mode is changed from the menu, the title is built from the menu title text, not
    // from the one the opening uses.
    EXPECT_EQ(hub.Title(), kMenuTitle + "Max");
    EXPECT_TRUE(hub.IsMaximized());
    EXPECT_FALSE(ItemOffered(HubMenu::mnuMax));
    EXPECT_TRUE(ItemOffered(HubMenu::mnuNormal));
    // ChooseMenu returns false for an item that is not offered.
    EXPECT_FALSE(hub.ChooseMenu(HubMenu::mnuMax)) << "no longer offered";

    EXPECT_TRUE(hub.ChooseMenu(HubMenu::mnuNormal));
    EXPECT_EQ(Scalar("SELECT Count FROM Recall"), "Normal");
    EXPECT_EQ(hub.Title(), kMenuTitle + "Normal");
    EXPECT_FALSE(hub.IsMaximized());
    EXPECT_TRUE(ItemOffered(HubMenu::mnuMax));
    EXPECT_FALSE(ItemOffered(HubMenu::mnuNormal));
}

TEST_F(HubTest, AModeThatCannotBeStoredIsToldAndNotShown)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    frmContents& hub = Hub();
    fw::timers::RunDue();
    // The trigger aborts every update of Recall, so storing the mode fails.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER refuse BEFORE UPDATE ON Recall BEGIN SELECT RAISE(ABORT, 'no'); END"));
    {
        // The failures are gathered only inside this block, and they are checked before it ends.
        test_support::ExpectedDbFailures expected;
        hub.ChooseMenu(HubMenu::mnuMax);
        EXPECT_FALSE(expected.Failures().empty());
    }
    // The row keeps the mode it held before the choice.
    EXPECT_EQ(Scalar("SELECT Count FROM Recall"), "Normal");
    EXPECT_EQ(hub.txtDetect->Text(), "Normal") << "the mode shown is the one stored";
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().first().startsWith("The change was not saved because"));
}

TEST_F(HubTest, ModeChosenFromTheMenuHoldsForTheNextOpening)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    Hub().ChooseMenu(HubMenu::mnuMax);
    Hub().Close();
    fw::ResetQuit(); // closing the hub with no test on screen ended the program
    // Closed windows are dropped so that the Hub() call below makes a new hub, which reads the
    // stored mode afresh.
    fw::registry::FlushClosed();
    frmContents& again = Hub();
    // A fresh opening builds its title from the design text plus the stored mode, as the
    // stored-mode cases do.
    EXPECT_EQ(again.Title(), kDesignTitle + " - Max");
    fw::timers::RunDue();
    EXPECT_TRUE(again.IsMaximized());
    // Only the first mode row counts; other rows are left alone.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Recall"), 1);
}

} // namespace
} // namespace hub_test
