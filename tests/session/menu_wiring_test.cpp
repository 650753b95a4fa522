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

namespace session_test {
namespace {

using MenuWiring = SessionTest;

const QStringList& HandledItems()
{
    static const QStringList items = {
#define ITEM_NAME(item) QStringLiteral(#item),
        FRMMAIN_MENU_ITEMS(ITEM_NAME)
#undef ITEM_NAME
    };
    return items;
}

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
    QStringList handled;
    for (const QString& entry : entries)
        if (w.HasHandlerNamed("_" + entry + "_Action"))
            handled << entry;
    EXPECT_EQ(handled.size(), 38);
    QStringList distinct = HandledItems();
    EXPECT_EQ(distinct.removeDuplicates(), 0);
    for (const QString& item : HandledItems()) {
        EXPECT_NE(w.Menu(item), nullptr) << item.toStdString();
        EXPECT_TRUE(w.HasHandlerNamed("_" + item + "_Action")) << item.toStdString();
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
    EXPECT_EQ(unhandled, QStringList({"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}));
}

TEST_F(MenuWiring, EveryHandledItemDispatchesWhenChosen)
{
    // Items that leave the window or open others come last.
    frmMain& w = OpenTest("Beta");
    for (const QString& item : HandledItems()) {
        if (item == "FileExit" || item == "HelpAboutMerrowind")
            continue;
        if (!w.Menu(item)->Visible())
            continue;
        EXPECT_TRUE(w.ChooseMenu(item)) << item.toStdString();
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << item.toStdString();
    }
    EXPECT_TRUE(w.ChooseMenu("HelpAboutMerrowind"));
    EXPECT_TRUE(fw::IsOpen<frmAbout>());
    EXPECT_TRUE(w.ChooseMenu("FileExit"));
    EXPECT_FALSE(fw::IsOpen<frmMain>());
}

TEST_F(MenuWiring, AWindowOpenedAgainAnswersTheItemsAsBefore)
{
    frmMain& first = OpenTest("Alpha");
    first.ChooseMenu("FileExit");
    frmMain& again = OpenTest("Alpha");
    again.ChooseMenu("OptionsStopStopwatch");
    EXPECT_EQ(again.Timer1->Mode(), fw::Timer::kOff);
    EXPECT_TRUE(again.ChooseMenu("FileExit"));
    EXPECT_FALSE(fw::IsOpen<frmMain>());
}

TEST_F(MenuWiring, TheHelpItemsOpenTheMakersPages)
{
    frmMain& w = OpenTest("Alpha");
    w.ChooseMenu("HelpBrindlewayWebsite");
    w.ChooseMenu("HelpDownloadBrindlewayUserGuide");
    w.ChooseMenu("Help_Videos");
    // Unlike the hub's item of the same caption, "Access Brindleway Website" leads to the user guide here.
    EXPECT_EQ(
        Web().Urls(),
        QStringList({desktop::UserGuideAddress(), desktop::UserGuideAddress(), desktop::InstructionVideosAddress()}));
}

TEST_F(MenuWiring, TheAboutItemShowsOneAboutWindow)
{
    frmMain& w = OpenTest("Alpha");
    w.ChooseMenu("HelpAboutMerrowind");
    frmAbout* about = &fw::Win<frmAbout>();
    w.ChooseMenu("HelpAboutMerrowind");
    EXPECT_EQ(&fw::Win<frmAbout>(), about);
    EXPECT_TRUE(about->Visible());
}

TEST_F(MenuWiring, SelectAllClaimsTheItemAndChangesNoSelection)
{
    frmMain& w = OpenTest("Alpha");
    w.NativeWindow()->activateWindow();
    w.txtQuestion->SetFocus();
    w.txtQuestion->SetSelStart(2);
    w.txtQuestion->SetSelLength(3);
    QApplication::processEvents();
    ASSERT_TRUE(w.txtQuestion->HasFocus());
    EXPECT_TRUE(w.ChooseMenu("EditSelectAll"));
    EXPECT_EQ(w.txtQuestion->SelStart(), 2);
    EXPECT_EQ(w.txtQuestion->SelText(), "pha");
}

TEST_F(MenuWiring, CtrlAIsSelectAllsShortcutAndTheRandomTestIsReachedByItsItem)
{
    frmMain& w = OpenTest("Alpha");
    auto* host = qobject_cast<QMainWindow*>(w.NativeWindow());
    ASSERT_NE(host, nullptr);
    const QAction* selectAll = host->menuBar()->findChild<QAction*>("EditSelectAll");
    const QAction* randomAll = host->menuBar()->findChild<QAction*>("RandomAll");
    ASSERT_TRUE(selectAll && randomAll);
    EXPECT_EQ(selectAll->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_TRUE(randomAll->shortcut().isEmpty());
    EXPECT_EQ(MenuBar2().Find("RandomAll")->Shortcut(), "Cmd+A") << "the item itself keeps its shortcut text";
}

} // namespace
} // namespace session_test
