#pragma once
#include "framework/menu.h"
#include "framework/menu_item_name.h"

// The program's two menu bars. Each getter builds its bar on the first call
// and returns that one instance for the rest of the run. Handlers are bound by
// the windows that show the bars: MenuBar1's by the table of contents,
// MenuBar2's by the test window. Code reaches an item through the bar's
// constants (TestWindowMenu::RenumberDatabase), never by a written name.

// Each bar in display order: MENU(name, caption) opens a menu, ITEM(menu,
// name, caption, shortcut) adds an item to it.
// clang-format off
#define ZELTMARK_MENUBAR1(MENU, ITEM) \
    MENU(FileMenu, "&File") \
    ITEM(FileMenu, FileQuit, "&Quit", "Cmd+Q") \
    ITEM(FileMenu, FileEnd, "End", "") \
    MENU(OptionsMenu, "Options") \
    ITEM(OptionsMenu, mnuMax, "Maximize Window", "") \
    ITEM(OptionsMenu, mnuNormal, "Normal Window Size", "") \
    ITEM(OptionsMenu, UntitledSeparator1, "-", "") \
    ITEM(OptionsMenu, Options_Upgrade, "Replace Datebase With New Copy", "") \
    MENU(mnuHelp, "Help") \
    ITEM(mnuHelp, AccessC, "Access Brindleway Website", "") \
    ITEM(mnuHelp, Help_User_Guide, "Download Brindleway User Guide", "") \
    ITEM(mnuHelp, HelpAccessInstructionVideos, "Access Instruction Videos", "") \
    ITEM(mnuHelp, UntitledSeparator, "-", "") \
    ITEM(mnuHelp, HelpAboutTollcrest, "About Zeltmark 4.0 Level 1", "")

#define ZELTMARK_MENUBAR2(MENU, ITEM) \
    MENU(FileMenu, "&File") \
    ITEM(FileMenu, FileExit, "Exit", "") \
    MENU(EditMenu, "&Edit") \
    ITEM(EditMenu, EditUndo, "&Undo", "Cmd+Z") \
    ITEM(EditMenu, UntitledMenu1, "-", "") \
    ITEM(EditMenu, EditCut, "Cu&t", "Cmd+X") \
    ITEM(EditMenu, EditCopy, "&Copy", "Cmd+C") \
    ITEM(EditMenu, EditPaste, "&Paste", "Cmd+V") \
    ITEM(EditMenu, EditClear, "&Delete", "") \
    ITEM(EditMenu, UntitledMenu0, "-", "") \
    ITEM(EditMenu, EditSelectAll, "Select &All", "Cmd+A") \
    ITEM(EditMenu, UntitledSeparator10, "-", "") \
    ITEM(EditMenu, SpellCheck, "Spell Check", "Cmd+K") \
    ITEM(EditMenu, UntitledSeparator11, "-", "") \
    ITEM(EditMenu, RenumberDatabase, "Renumber Database", "") \
    ITEM(EditMenu, RenumberQuestions, "Renumber Question Numbers", "") \
    MENU(mnuOptions, "Options") \
    ITEM(mnuOptions, mnuUserAnswerButton, "Use Answer Button", "") \
    ITEM(mnuOptions, mnuBipassAnswerButton, "Bypass Answer Button", "") \
    ITEM(mnuOptions, OptionsTurboAnswer, "Turbo-Answer", "") \
    ITEM(mnuOptions, OptionsDontTell, "Don't Tell Me How I'm Doing", "") \
    ITEM(mnuOptions, OptionShowCorrect, "Show Only Correct Answers", "") \
    ITEM(mnuOptions, bar3, "-", "") \
    ITEM(mnuOptions, OptionsReviewMode, "Review Chapter", "") \
    ITEM(mnuOptions, UntitledSeparator3, "-", "") \
    ITEM(mnuOptions, ChangeType, "Change Type Face", "") \
    ITEM(mnuOptions, UntitledSeparator12, "-", "") \
    ITEM(mnuOptions, OptionsStartStopwatch, "Start Stopwatch", "") \
    ITEM(mnuOptions, OptionsStopStopwatch, "Stop Stopwatch", "") \
    ITEM(mnuOptions, OptionsResetStopwatch, "Reset Stopwatch", "") \
    MENU(mnuQuestions, "Questions") \
    ITEM(mnuQuestions, QuestionsLockQuestions, "Lock Questions", "Cmd+L") \
    ITEM(mnuQuestions, QuestionsUnlockQuestions, "Unlock Questions", "Cmd+U") \
    ITEM(mnuQuestions, UntitledSeparator, "-", "") \
    ITEM(mnuQuestions, QuestionsDisplayLevel1QuestionsOnly, "Display Level 1 Questions Only", "") \
    ITEM(mnuQuestions, QuestionsDisplayLevel2QuestionsOnly, "Display Level 2 Questions Only", "") \
    ITEM(mnuQuestions, QuestionsResetToDisplayBothLevels, "Reset To Display Both Levels", "") \
    ITEM(mnuQuestions, UntitledSeparator0, "-", "") \
    ITEM(mnuQuestions, QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter, "Display Incorrectly Answered Questions - This Chapter", "Cmd+I") \
    ITEM(mnuQuestions, QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase, "Display All Incorrectly Answered Questions", "") \
    ITEM(mnuQuestions, UntitledSeparator1, "-", "") \
    ITEM(mnuQuestions, QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter, "Clear Memory Of All Incorrectly Answered Questions - This Chapter", "") \
    ITEM(mnuQuestions, QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase, "Clear Memory Of All Incorrectly  Answered Questions", "") \
    ITEM(mnuQuestions, UntitledSeparator2, "-", "") \
    ITEM(mnuQuestions, QuestionsDrillQuestionsSavedInElephantModeCurrentChapter, "Drill Questions Saved In Elephant Mode - Current Chapter", "") \
    ITEM(mnuQuestions, QuestionsAllElephant, "Drill All Questions Saved In Elephant Mode", "Cmd+E") \
    ITEM(mnuQuestions, UntitledSeparator4, "-", "") \
    ITEM(mnuQuestions, ClearElephantChapter, "Clear Elephant Memory - This Chapter", "") \
    ITEM(mnuQuestions, ClearAllElephantMemory, "Clear All Elephant Memory", "") \
    ITEM(mnuQuestions, UntitledSeparator5, "-", "") \
    ITEM(mnuQuestions, RandomFromCurrent, "Create Random Test - Current Chapter", "Cmd+R") \
    ITEM(mnuQuestions, RandomMultiple, "Create Random Test - Multiple Chapters", "Cmd+M") \
    ITEM(mnuQuestions, RandomAll, "Create Random Test - Entire Test Bank", "Cmd+A") \
    ITEM(mnuQuestions, UntitledSeparator6, "-", "") \
    ITEM(mnuQuestions, QuestionsOrderQuestions, "Order Questions", "") \
    ITEM(mnuQuestions, QuestionsRamdomizeQuestions, "Ramdomize Questions", "") \
    ITEM(mnuQuestions, UntitledSeparator9, "-", "") \
    ITEM(mnuQuestions, ClearMarkers, "Clear Question Markers", "") \
    MENU(mnuHelp, "Help") \
    ITEM(mnuHelp, HelpBrindlewayWebsite, "Access Brindleway Website", "") \
    ITEM(mnuHelp, HelpDownloadBrindlewayUserGuide, "Download Brindleway User Guide", "") \
    ITEM(mnuHelp, Help_Videos, "Access Instruction Videos", "") \
    ITEM(mnuHelp, UntitledSeparator7, "-", "") \
    ITEM(mnuHelp, HelpAboutMerrowind, "About Zeltmark 4.0 Level 1", "")
// clang-format on

#define ZELTMARK_MENU_NONE(name, caption)
#define ZELTMARK_MENU_ITEM_NAME(Bar, menu, name, caption, shortcut) \
    static constexpr fw::MenuItemName<Bar> name{#name};

// The items of MenuBar1 (the hub's), one constant each.
struct HubMenu {
#define ZELTMARK_HUB_ITEM(menu, name, caption, shortcut) ZELTMARK_MENU_ITEM_NAME(HubMenu, menu, name, caption, shortcut)
    ZELTMARK_MENUBAR1(ZELTMARK_MENU_NONE, ZELTMARK_HUB_ITEM)
#undef ZELTMARK_HUB_ITEM
};

// The items of MenuBar2 (the test window's), one constant each.
struct TestWindowMenu {
#define ZELTMARK_TEST_ITEM(menu, name, caption, shortcut) \
    ZELTMARK_MENU_ITEM_NAME(TestWindowMenu, menu, name, caption, shortcut)
    ZELTMARK_MENUBAR2(ZELTMARK_MENU_NONE, ZELTMARK_TEST_ITEM)
#undef ZELTMARK_TEST_ITEM
};

// File, Options, Help: the application's bar and the table of contents' bar.
fw::MenuBarOf<HubMenu>& MenuBar1();
// File, Edit, Options, Questions, Help: the test window's bar.
fw::MenuBarOf<TestWindowMenu>& MenuBar2();

namespace desktop {
// Lets both bars go (the end of the program, once every window is closed).
void ReleaseMenuBars();

// An item of either bar, found in the bar its constant belongs to; every
// constant names an item its bar has.
fw::MenuItem& Item(fw::MenuItemName<HubMenu> item);
fw::MenuItem& Item(fw::MenuItemName<TestWindowMenu> item);
// The item shown or hidden; offered is shown and enabled, or neither.
template <class Bar> void ShowItem(fw::MenuItemName<Bar> item, bool shown)
{
    Item(item).SetVisible(shown);
}
template <class Bar> void OfferItem(fw::MenuItemName<Bar> item, bool offered)
{
    Item(item).SetVisible(offered);
    Item(item).SetEnabled(offered);
}
} // namespace desktop
