// Every item of the test window's menu bar that the window handles reaches
// its handler, and nothing else is bound.
#include "tests/support/session_fixture.h"

#include "desktop/frm_about.h"
#include "desktop/help_addresses.h"
#include "desktop/menu_bars.h"
#include "framework/menu.h"
#include "framework/windows.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <vector>

namespace session_test {
namespace {

using MenuWiring = SessionTest;

// Builds the list once, on first call, from the FRMMAIN_MENU_ITEMS macro: each item it names
// becomes one TestWindowMenu entry. The tests below take this list as the items the window claims
// to handle.
const std::vector<fw::MenuItemName<TestWindowMenu>>& HandledItems()
{
    static const std::vector<fw::MenuItemName<TestWindowMenu>> items = {
#define ITEM(item) TestWindowMenu::item,
        FRMMAIN_MENU_ITEMS(ITEM)
#undef ITEM
    };
    return items;
}

// Walks the menu tree depth first and collects only leaf items, those with no children that are
// not separators. Submenu headers are searched but not listed, so the resulting names can be
// matched one to one against handlers.
void CollectEntries(const fw::MenuItem* parent, QStringList& entries)
{
    for (const auto& child : parent->Children()) {
        if (!child->IsSeparator() && child->Children().empty())
            entries << child->Name();
        CollectEntries(child.get(), entries);
    }
}

// Items the window's own list names and items a feature folder registers
// (studyaids: "Review Chapter") count alike.
TEST_F(MenuWiring, ThirtyEightItemsEachHaveTheirHandler)
{
    frmMain& w = OpenTest("Alpha");
    // The window's own items and those whose handlers feature folders register.
    QStringList entries;
    for (const auto& menu : MenuBar2().Menus())
        CollectEntries(menu.get(), entries);
    // A handler is found by name: an entry "X" counts as handled when the window has a handler
    // called "_X_Action". All 38 must be found across every menu of the bar.
    QStringList handled;
    for (const QString& entry : entries)
        if (w.HasHandlerNamed("_" + entry + "_Action"))
            handled << entry;
    EXPECT_EQ(handled.size(), 38);
    QStringList distinct;
    for (fw::MenuItemName<TestWindowMenu> item : HandledItems())
        distinct << QString(item.Name());
    // removeDuplicates returns how many entries it dropped, so zero means the macro list names no
    // item twice.
    EXPECT_EQ(distinct.removeDuplicates(), 0);
    for (fw::MenuItemName<TestWindowMenu> item : HandledItems()) {
        // Each listed item must have both a menu entry on the window and a handler of the matching
        // name.
        EXPECT_NE(w.Menu(item), nullptr) << item.Name().data();
        EXPECT_TRUE(w.HasHandlerNamed("_" + QString(item.Name()) + "_Action")) << item.Name().data();
    }
}

TEST_F(MenuWiring, OnlyTheStandardEditingItemsAreLeftToTheFramework)
{
    frmMain& w = OpenTest("Alpha");
    QStringList entries;
    for (const auto& menu : MenuBar2().Menus())
        CollectEntries(menu.get(), entries);
    QStringList unhandled;
    for (const QString& entry : entries)
        if (!w.HasHandlerNamed("_" + entry + "_Action"))
            unhandled << entry;
    // The leaf entries without a handler must be exactly these five, in menu-tree order. Any new
    // item left without a handler makes this list longer and fails the test.
    EXPECT_EQ(unhandled, QStringList({"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}));
}

TEST_F(MenuWiring, EveryHandledItemDispatchesWhenChosen)
{
    // Items that leave the window or open others come last.
    frmMain& w = OpenTest("Beta");
    for (fw::MenuItemName<TestWindowMenu> item : HandledItems()) {
        // FileExit closes the window and HelpAboutMerrowind opens another one, so both are skipped
        // here. They are run after the loop, About first, so that the test window is still open
        // when About is chosen.
        if (item == TestWindowMenu::FileExit || item == TestWindowMenu::HelpAboutMerrowind)
            continue;
        if (!w.Menu(item)->Visible())
            continue;
        EXPECT_TRUE(w.ChooseMenu(item)) << item.Name().data();
        // This assertion stops the test at the first item that closed the window, because every
        // later item would use w after it has gone.
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << item.Name().data();
    }
    EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::HelpAboutMerrowind));
    EXPECT_TRUE(fw::IsOpen<frmAbout>());
    EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
    EXPECT_FALSE(fw::IsOpen<frmMain>());
}

TEST_F(MenuWiring, AWindowOpenedAgainAnswersTheItemsAsBefore)
{
    frmMain& first = OpenTest("Alpha");
    first.ChooseMenu(TestWindowMenu::FileExit);
    frmMain& again = OpenTest("Alpha");
    // Stopping the stopwatch must turn off Timer1 on the window that was opened again. This shows
    // that the handlers are bound to the new window and not left on the first one.
    again.ChooseMenu(TestWindowMenu::OptionsStopStopwatch);
    EXPECT_EQ(again.Timer1->Mode(), fw::Timer::kOff);
    EXPECT_TRUE(again.ChooseMenu(TestWindowMenu::FileExit));
    EXPECT_FALSE(fw::IsOpen<frmMain>());
}

TEST_F(MenuWiring, TheHelpItemsOpenTheMakersPages)
{
    frmMain& w = OpenTest("Alpha");
    // Web().Urls records each opened address in order. Both website items therefore appear as the
    // user guide address, followed by the videos address.
    w.ChooseMenu(TestWindowMenu::HelpBrindlewayWebsite);
    w.ChooseMenu(TestWindowMenu::HelpDownloadBrindlewayUserGuide);
    w.ChooseMenu(TestWindowMenu::Help_Videos);
    // Unlike the hub's item of the same caption, "Access Brindleway Website" leads to the user guide here.
    EXPECT_EQ(
        Web().Urls(),
        QStringList({desktop::UserGuideAddress(), desktop::UserGuideAddress(), desktop::InstructionVideosAddress()}));
}

TEST_F(MenuWiring, TheAboutItemShowsOneAboutWindow)
{
    frmMain& w = OpenTest("Alpha");
    w.ChooseMenu(TestWindowMenu::HelpAboutMerrowind);
    frmAbout* about = &fw::Win<frmAbout>();
    w.ChooseMenu(TestWindowMenu::HelpAboutMerrowind);
    EXPECT_EQ(&fw::Win<frmAbout>(), about);
    EXPECT_TRUE(about->Visible());
}

TEST_F(MenuWiring, SelectAllClaimsTheItemAndChangesNoSelection)
{
    frmMain& w = OpenTest("Alpha");
    w.NativeWindow()->activateWindow();
    w.txtQuestion->SetFocus();
    // "Alpha question 1", with a selection starting at 2 and 3 characters long, selects "pha".
    // Select All must claim the item (ChooseMenu returns true) and still leave both the start and
    // the selected text as they were.
    w.txtQuestion->SetSelStart(2);
    w.txtQuestion->SetSelLength(3);
    QApplication::processEvents();
    ASSERT_TRUE(w.txtQuestion->HasFocus());
    EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::EditSelectAll));
    EXPECT_EQ(w.txtQuestion->SelStart(), 2);
    EXPECT_EQ(w.txtQuestion->SelText(), "pha");
}

TEST_F(MenuWiring, CtrlAIsSelectAllsShortcutAndTheRandomTestIsReachedByItsItem)
{
    frmMain& w = OpenTest("Alpha");
    // qobject_cast yields nullptr when the native window is not a QMainWindow, and the assertion
    // on the next line stops the test before it is dereferenced.
    auto* host = qobject_cast<QMainWindow*>(w.NativeWindow());
    ASSERT_NE(host, nullptr);
    const QAction* selectAll = host->menuBar()->findChild<QAction*>("EditSelectAll");
    const QAction* randomAll = host->menuBar()->findChild<QAction*>("RandomAll");
    ASSERT_TRUE(selectAll && randomAll);
    EXPECT_EQ(selectAll->shortcut(), QKeySequence("Ctrl+A"));
    // The RandomAll action carries no shortcut, so Ctrl+A reaches only Select All. The menu item's
    // own description still keeps its "Cmd+A" text.
    EXPECT_TRUE(randomAll->shortcut().isEmpty());
    EXPECT_EQ(desktop::Item(TestWindowMenu::RandomAll).Shortcut(), "Cmd+A")
        << "the item itself keeps its shortcut text";
}

} // namespace
} // namespace session_test
