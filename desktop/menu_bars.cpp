#include "desktop/menu_bars.h"

#include <iterator>
#include <memory>

namespace {

// One row per item in display order. A row without a menu is a menu title.
struct MenuRow {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
};

const MenuRow kMenuBar1[] = {
    {nullptr, "FileMenu", "&File", ""},
    {"FileMenu", "FileQuit", "&Quit", "Cmd+Q"},
    {"FileMenu", "FileEnd", "End", ""},
    {nullptr, "OptionsMenu", "Options", ""},
    {"OptionsMenu", "mnuMax", "Maximize Window", ""},
    {"OptionsMenu", "mnuNormal", "Normal Window Size", ""},
    {"OptionsMenu", "UntitledSeparator1", "-", ""},
    {"OptionsMenu", "Options_Upgrade", "Replace Datebase With New Copy", ""},
    {nullptr, "mnuHelp", "Help", ""},
    {"mnuHelp", "AccessC", "Access Brindleway Website", ""},
    {"mnuHelp", "Help_User_Guide", "Download Brindleway User Guide", ""},
    {"mnuHelp", "HelpAccessInstructionVideos", "Access Instruction Videos", ""},
    {"mnuHelp", "UntitledSeparator", "-", ""},
    {"mnuHelp", "HelpAboutTollcrest", "About Zeltmark 4.0 Level 1", ""},
};

const MenuRow kMenuBar2[] = {
    {nullptr, "FileMenu", "&File", ""},
    {"FileMenu", "FileExit", "Exit", ""},
    {nullptr, "EditMenu", "&Edit", ""},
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
    {nullptr, "mnuOptions", "Options", ""},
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
    {nullptr, "mnuQuestions", "Questions", ""},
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
    {nullptr, "mnuHelp", "Help", ""},
    {"mnuHelp", "HelpBrindlewayWebsite", "Access Brindleway Website", ""},
    {"mnuHelp", "HelpDownloadBrindlewayUserGuide", "Download Brindleway User Guide", ""},
    {"mnuHelp", "Help_Videos", "Access Instruction Videos", ""},
    {"mnuHelp", "UntitledSeparator7", "-", ""},
    {"mnuHelp", "HelpAboutMerrowind", "About Zeltmark 4.0 Level 1", ""},
};

template <size_t N> std::unique_ptr<fw::MenuBar> Build(const MenuRow (&rows)[N])
{
    auto bar = std::make_unique<fw::MenuBar>();
    for (const MenuRow& row : rows) {
        if (!row.menu)
            bar->AddMenu(QString::fromLatin1(row.name), QString::fromLatin1(row.caption));
        else
            bar->AddItem(QString::fromLatin1(row.menu), QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                         QString::fromLatin1(row.shortcut));
    }
    return bar;
}

std::unique_ptr<fw::MenuBar> g_menuBar1;
std::unique_ptr<fw::MenuBar> g_menuBar2;

} // namespace

fw::MenuBar& MenuBar1()
{
    if (!g_menuBar1) {
        g_menuBar1 = Build(kMenuBar1);
        // Quit is the framework's own quit item, not a plain entry.
        g_menuBar1->Find(QStringLiteral("FileQuit"))->SetQuitItem(true);
    }
    return *g_menuBar1;
}

fw::MenuBar& MenuBar2()
{
    if (!g_menuBar2)
        g_menuBar2 = Build(kMenuBar2);
    return *g_menuBar2;
}

namespace desktop {

void ReleaseMenuBars()
{
    g_menuBar1.reset();
    g_menuBar2.reset();
}

} // namespace desktop
