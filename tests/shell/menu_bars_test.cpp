// Both menu bars, item by item as the program's design gives them.
#include "tests/support/case_printer.h"
#include "desktop/menu_bars.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One row as the tables below list it; for expected rows the pointers are string literals, for
// rows read from a bar they point into the storage that RowsOf fills, so they stay valid only
// while that storage lives.
struct Row {
    const char* menu; // empty for a menu title
    const char* name;
    const char* caption;
    const char* shortcut;
};

// Three menus, nine entries and two separators, matching the counts in the first BarCase. Rows are
// compared by index, so their order is the display order. Separators carry the caption "-" and no
// shortcut.
const std::vector<Row> kExpectedMenuBar1 = {
    {"", "FileMenu", "&File", ""},
    {"FileMenu", "FileQuit", "&Quit", "Cmd+Q"},
    {"FileMenu", "FileEnd", "End", ""},
    {"", "OptionsMenu", "Options", ""},
    {"OptionsMenu", "mnuMax", "Maximize Window", ""},
    {"OptionsMenu", "mnuNormal", "Normal Window Size", ""},
    {"OptionsMenu", "UntitledSeparator1", "-", ""},
    {"OptionsMenu", "Options_Upgrade", "Replace Datebase With New Copy", ""},
    {"", "mnuHelp", "Help", ""},
    {"mnuHelp", "AccessC", "Access Brindleway Website", ""},
    {"mnuHelp", "Help_User_Guide", "Download Brindleway User Guide", ""},
    {"mnuHelp", "HelpAccessInstructionVideos", "Access Instruction Videos", ""},
    {"mnuHelp", "UntitledSeparator", "-", ""},
    {"mnuHelp", "HelpAboutTollcrest", "About Zeltmark 4.0 Level 1", ""},
};

// Five menus, 43 entries and 16 separators, matching the second BarCase. EditSelectAll and
// RandomAll both carry "Cmd+A"; TwoItemsOfTheTestWindowBarShareCmdA checks exactly that pair.
const std::vector<Row> kExpectedMenuBar2 = {
    {"", "FileMenu", "&File", ""},
    {"FileMenu", "FileExit", "Exit", ""},
    {"", "EditMenu", "&Edit", ""},
    {"EditMenu", "EditUndo", "&Undo", "Cmd+Z"},
    {"EditMenu", "UntitledMenu1", "-", ""},
    {"EditMenu", "EditCut", "Cu&t", "Cmd+X"},
    {"EditMenu", "EditCopy", "&Copy", "Cmd+C"},
    {"EditMenu", "EditPaste", "&Paste", "Cmd+V"},
    {"EditMenu", "EditClear", "&Delete", ""},
    {"EditMenu", "UntitledMenu0", "-", ""},
    {"EditMenu", "EditSelectAll", "Select &All", "Cmd+A"},
    {"EditMenu", "UntitledSeparator10", "-", ""},
    {"EditMenu", "SpellCheck", "Spell Check", "Cmd+K"},
    {"EditMenu", "UntitledSeparator11", "-", ""},
    {"EditMenu", "RenumberDatabase", "Renumber Database", ""},
    {"EditMenu", "RenumberQuestions", "Renumber Question Numbers", ""},
    {"", "mnuOptions", "Options", ""},
    {"mnuOptions", "mnuUserAnswerButton", "Use Answer Button", ""},
    {"mnuOptions", "mnuBipassAnswerButton", "Bypass Answer Button", ""},
    {"mnuOptions", "OptionsTurboAnswer", "Turbo-Answer", ""},
    {"mnuOptions", "OptionsDontTell", "Don't Tell Me How I'm Doing", ""},
    {"mnuOptions", "OptionShowCorrect", "Show Only Correct Answers", ""},
    {"mnuOptions", "bar3", "-", ""},
    {"mnuOptions", "OptionsReviewMode", "Review Chapter", ""},
    {"mnuOptions", "UntitledSeparator3", "-", ""},
    {"mnuOptions", "ChangeType", "Change Type Face", ""},
    {"mnuOptions", "UntitledSeparator12", "-", ""},
    {"mnuOptions", "OptionsStartStopwatch", "Start Stopwatch", ""},
    {"mnuOptions", "OptionsStopStopwatch", "Stop Stopwatch", ""},
    {"mnuOptions", "OptionsResetStopwatch", "Reset Stopwatch", ""},
    {"", "mnuQuestions", "Questions", ""},
    {"mnuQuestions", "QuestionsLockQuestions", "Lock Questions", "Cmd+L"},
    {"mnuQuestions", "QuestionsUnlockQuestions", "Unlock Questions", "Cmd+U"},
    {"mnuQuestions", "UntitledSeparator", "-", ""},
    {"mnuQuestions", "QuestionsDisplayLevel1QuestionsOnly", "Display Level 1 Questions Only", ""},
    {"mnuQuestions", "QuestionsDisplayLevel2QuestionsOnly", "Display Level 2 Questions Only", ""},
    {"mnuQuestions", "QuestionsResetToDisplayBothLevels", "Reset To Display Both Levels", ""},
    {"mnuQuestions", "UntitledSeparator0", "-", ""},
    {"mnuQuestions", "QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
     "Display Incorrectly Answered Questions - This Chapter", "Cmd+I"},
    {"mnuQuestions", "QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase",
     "Display All Incorrectly Answered Questions", ""},
    {"mnuQuestions", "UntitledSeparator1", "-", ""},
    {"mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter",
     "Clear Memory Of All Incorrectly Answered Questions - This Chapter", ""},
    {"mnuQuestions", "QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase",
     "Clear Memory Of All Incorrectly  Answered Questions", ""},
    {"mnuQuestions", "UntitledSeparator2", "-", ""},
    {"mnuQuestions", "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter",
     "Drill Questions Saved In Elephant Mode - Current Chapter", ""},
    {"mnuQuestions", "QuestionsAllElephant", "Drill All Questions Saved In Elephant Mode", "Cmd+E"},
    {"mnuQuestions", "UntitledSeparator4", "-", ""},
    {"mnuQuestions", "ClearElephantChapter", "Clear Elephant Memory - This Chapter", ""},
    {"mnuQuestions", "ClearAllElephantMemory", "Clear All Elephant Memory", ""},
    {"mnuQuestions", "UntitledSeparator5", "-", ""},
    {"mnuQuestions", "RandomFromCurrent", "Create Random Test - Current Chapter", "Cmd+R"},
    {"mnuQuestions", "RandomMultiple", "Create Random Test - Multiple Chapters", "Cmd+M"},
    {"mnuQuestions", "RandomAll", "Create Random Test - Entire Test Bank", "Cmd+A"},
    {"mnuQuestions", "UntitledSeparator6", "-", ""},
    {"mnuQuestions", "QuestionsOrderQuestions", "Order Questions", ""},
    {"mnuQuestions", "QuestionsRamdomizeQuestions", "Ramdomize Questions", ""},
    {"mnuQuestions", "UntitledSeparator9", "-", ""},
    {"mnuQuestions", "ClearMarkers", "Clear Question Markers", ""},
    {"", "mnuHelp", "Help", ""},
    {"mnuHelp", "HelpBrindlewayWebsite", "Access Brindleway Website", ""},
    {"mnuHelp", "HelpDownloadBrindlewayUserGuide", "Download Brindleway User Guide", ""},
    {"mnuHelp", "Help_Videos", "Access Instruction Videos", ""},
    {"mnuHelp", "UntitledSeparator7", "-", ""},
    {"mnuHelp", "HelpAboutMerrowind", "About Zeltmark 4.0 Level 1", ""},
};

// Every item of a bar in display order, as rows.
std::vector<Row> RowsOf(const fw::MenuBar& bar, std::vector<QByteArray>& storage)
{
    // Each menu title's row comes first, then one row per child, so the result lines up index for
    // index with the expected tables.
    std::vector<Row> rows;
    // Clearing drops the strings behind any rows from an earlier call, so those rows must not be
    // used after this.
    storage.clear();
    // Room for 400 strings, four per row, so that bars of up to 100 rows never make the vector
    // grow while earlier pointers are held.
    storage.reserve(4 * 100);
    // Stores a UTF-8 copy of the string and returns a pointer into the stored copy, so the
    // returned pointer outlives the temporary QString.
    auto keep = [&storage](const QString& s) {
        storage.push_back(s.toUtf8());
        return storage.back().constData();
    };
    for (const auto& menu : bar.Menus()) {
        // A title row's menu field is the empty literal; the tests use that to tell titles from
        // entries.
        rows.push_back({"", keep(menu->Name()), keep(menu->Caption()), keep(menu->Shortcut())});
        for (const auto& item : menu->Children())
            rows.push_back({keep(menu->Name()), keep(item->Name()), keep(item->Caption()), keep(item->Shortcut())});
    }
    // Caller keeps `storage` alive as long as it reads these rows.
    return rows;
}

// The bar's item under a name of the list above, menus and entries alike.
// Code reaches an item through its bar's constant; this list of the design's
// names is checked against the bar without them.
fw::MenuItem* ItemNamed(const fw::MenuBar& bar, const char* name)
{
    // Searches in display order and returns the first match, with each menu's own name tried
    // before its children.
    for (const auto& menu : bar.Menus()) {
        if (menu->Name() == QLatin1String(name))
            return menu.get();
        for (const auto& item : menu->Children())
            if (item->Name() == QLatin1String(name))
                return item.get();
    }
    // No item of that name; callers assert on null before they touch the item.
    return nullptr;
}

// `get` fetches the bar through its accessor on every call, so the tests can check that repeated
// calls yield one instance. `menus`, `entries` and `separators` are the counts that the counting
// test expects.
struct BarCase {
    const char* name;
    fw::MenuBar& (*get)();
    const std::vector<Row>* expected;
    int menus, entries, separators;
};
using test_support::PrintTo;

// Each TEST_P below runs once per BarCase, named MenuBar1 and MenuBar2.
class MenuBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(MenuBarTest, ItemsInOrderWithNamesCaptionsAndShortcuts)
{
    const BarCase& c = GetParam();
    std::vector<QByteArray> storage;
    const std::vector<Row> rows = RowsOf(c.get(), storage);
    // Size is asserted first so that the index loop stays in range for both vectors.
    ASSERT_EQ(rows.size(), c.expected->size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& want = (*c.expected)[i];
        // A failure then names the expected item, not just an index.
        SCOPED_TRACE(want.name);
        // Compares string contents: an actual pointer never equals an expected literal.
        EXPECT_STREQ(rows[i].menu, want.menu);
        EXPECT_STREQ(rows[i].name, want.name);
        EXPECT_STREQ(rows[i].caption, want.caption);
        EXPECT_STREQ(rows[i].shortcut, want.shortcut);
    }
}

TEST_P(MenuBarTest, CountsOfMenusEntriesAndSeparators)
{
    const BarCase& c = GetParam();
    const fw::MenuBar& bar = c.get();
    int entries = 0, separators = 0;
    // Top-level items are all menu titles: none of them may be a separator.
    for (const auto& menu : bar.Menus()) {
        EXPECT_FALSE(menu->IsSeparator());
        for (const auto& item : menu->Children()) {
            // The bars are two levels deep; a child holding children would be missed by RowsOf.
            EXPECT_TRUE(item->Children().empty()) << "no submenus";
            (item->IsSeparator() ? separators : entries)++;
            // A separator with a shortcut would be counted here but could never be chosen.
            if (item->IsSeparator()) {
                EXPECT_TRUE(item->Shortcut().isEmpty());
            }
        }
    }
    EXPECT_EQ(static_cast<int>(bar.Menus().size()), c.menus);
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(separators, c.separators);
    // ItemCount counts titles as well; for the first bar that is 3 + 9 + 2 = 14, the length of its
    // table.
    EXPECT_EQ(bar.ItemCount(), c.menus + c.entries + c.separators);
}

TEST_P(MenuBarTest, EveryItemStartsVisibleEnabledAndAutoEnabled)
{
    const fw::MenuBar& bar = GetParam().get();
    for (const Row& row : *GetParam().expected) {
        const fw::MenuItem* item = ItemNamed(bar, row.name);
        ASSERT_NE(item, nullptr) << row.name;
        // The table of contents sets these two when it opens.
        if (QLatin1String(row.name) == QLatin1String("mnuMax") || QLatin1String(row.name) == QLatin1String("mnuNormal"))
            continue;
        EXPECT_TRUE(item->Visible()) << row.name;
        EXPECT_TRUE(item->Enabled()) << row.name;
        EXPECT_TRUE(item->AutoEnable()) << row.name;
        EXPECT_FALSE(item->Checked()) << row.name;
    }
}

TEST_P(MenuBarTest, FoundByNameInItsMenu)
{
    const fw::MenuBar& bar = GetParam().get();
    for (const Row& row : *GetParam().expected) {
        const fw::MenuItem* item = ItemNamed(bar, row.name);
        ASSERT_NE(item, nullptr) << row.name;
        // An empty menu field marks a title, which must have no parent.
        if (*row.menu == '\0') {
            EXPECT_EQ(item->Parent(), nullptr) << row.name;
        } else {
            ASSERT_NE(item->Parent(), nullptr) << row.name;
            // The parent's name must equal the table's menu column, e.g. "FileQuit" under
            // "FileMenu".
            EXPECT_EQ(item->Parent()->Name(), QString::fromLatin1(row.menu)) << row.name;
        }
    }
}

TEST_P(MenuBarTest, OneInstanceForTheRun)
{
    fw::MenuBar& first = GetParam().get();
    const int items = first.ItemCount();
    // The same address on a second call, with an unchanged item count, shows the accessor returns
    // the existing bar and builds no second one.
    EXPECT_EQ(&GetParam().get(), &first);
    EXPECT_EQ(GetParam().get().ItemCount(), items) << "built a second time";
    // States persist in the instance.
    fw::MenuItem* item = first.Menus().back()->Children().front().get();
    // The last menu's first child: "AccessC" on the first bar, "HelpBrindlewayWebsite" on the
    // second.
    item->SetVisible(false);
    EXPECT_FALSE(GetParam().get().Menus().back()->Children().front()->Visible());
    // Restored so that later tests, which expect every item visible, still see it that way.
    item->SetVisible(true);
}

// The name generator returns the case's name, so test names read MenuBar1 and MenuBar2 rather than
// indices.
INSTANTIATE_TEST_SUITE_P(Bars, MenuBarTest,
                         ::testing::Values(BarCase{"MenuBar1", []() -> fw::MenuBar& { return MenuBar1(); }, &kExpectedMenuBar1, 3, 9, 2},
                                           BarCase{"MenuBar2", []() -> fw::MenuBar& { return MenuBar2(); }, &kExpectedMenuBar2, 5, 43, 16}),
                         [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST(MenuBars, OnlyFileQuitIsTheQuitItem)
{
    // On the first bar only FileQuit may be the quit item; on the second none may, FileExit
    // included.
    for (fw::MenuBar* bar : {static_cast<fw::MenuBar*>(&MenuBar1()), static_cast<fw::MenuBar*>(&MenuBar2())})
        for (const auto& menu : bar->Menus())
            for (const auto& item : menu->Children())
                EXPECT_EQ(item->IsQuitItem(), bar == static_cast<fw::MenuBar*>(&MenuBar1()) && item->Name() == QLatin1String("FileQuit"))
                    << item->Name().toStdString();
}

TEST(MenuBars, TheTwoBarsAreSeparateInstances)
{
    // Two distinct addresses; the step below shows their state is separate too.
    EXPECT_NE(static_cast<fw::MenuBar*>(&MenuBar1()), static_cast<fw::MenuBar*>(&MenuBar2()));
    // Hiding an item of one bar leaves the item of the same name in the other alone.
    ItemNamed(MenuBar1(), "FileMenu")->SetEnabled(false);
    EXPECT_TRUE(ItemNamed(MenuBar2(), "FileMenu")->Enabled());
    // Restored so that EveryItemStartsVisibleEnabledAndAutoEnabled still holds whatever the test
    // order.
    ItemNamed(MenuBar1(), "FileMenu")->SetEnabled(true);
}

// Each constant finds its own bar's item, in the menu the bar's list puts it.
TEST(MenuBars, EachConstantFindsItsItemInItsMenu)
{
    // One item reached through its constant, with the menu and name that the bar's list gives it,
    // stringized.
    struct Placed {
        const fw::MenuItem* item;
        const char* menu;
        const char* name;
    };
// Expands to nothing, so the array holds entries and separators only, no menu titles.
#define NO_MENU(name, caption)
// Each item of the first bar becomes a Placed whose item comes from its HubMenu constant and whose
// menu and name are the macro's arguments as text.
#define HUB_ITEM(menu, name, caption, shortcut) Placed{&desktop::Item(HubMenu::name), #menu, #name},
// Likewise for the second bar, through the TestWindowMenu constants.
#define TEST_ITEM(menu, name, caption, shortcut) Placed{&desktop::Item(TestWindowMenu::name), #menu, #name},
    const Placed placed[] = {ZELTMARK_MENUBAR1(NO_MENU, HUB_ITEM) ZELTMARK_MENUBAR2(NO_MENU, TEST_ITEM)};
#undef NO_MENU
#undef HUB_ITEM
#undef TEST_ITEM
    // (9 + 2) + (43 + 16) = 70 children, the same counts as the BarCases, so a list that dropped
    // or repeated an item fails here.
    EXPECT_EQ(std::size(placed), (9u + 2u) + (43u + 16u)) << "every entry and separator of both bars";
    for (const Placed& p : placed) {
        EXPECT_EQ(p.item->Name(), QLatin1String(p.name));
        ASSERT_NE(p.item->Parent(), nullptr) << p.name;
        EXPECT_EQ(p.item->Parent()->Name(), QLatin1String(p.menu)) << p.name;
    }
    // Find on the bar and desktop::Item must give the very same object for a constant, not just an
    // equal one.
    EXPECT_EQ(MenuBar1().Find(HubMenu::FileQuit), &desktop::Item(HubMenu::FileQuit));
}

TEST(MenuBars, TwoItemsOfTheTestWindowBarShareCmdA)
{
    // Gathered in display order, so the expected list's order matters.
    QStringList names;
    for (const auto& menu : MenuBar2().Menus())
        for (const auto& item : menu->Children())
            if (item->Shortcut() == QLatin1String("Cmd+A"))
                names << item->Name();
    // Edit's Select All comes before Questions' Create Random Test - Entire Test Bank, and no
    // third item has Cmd+A.
    EXPECT_EQ(names, (QStringList{"EditSelectAll", "RandomAll"}));
}

} // namespace
