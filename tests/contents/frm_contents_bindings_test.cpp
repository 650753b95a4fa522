// Every event the design lists reaches the hub's handler of that name, and
// nothing else is wired.
#include "contents_window_fixture.h"

#include "desktop/menu_bars.h"

#include <QHash>
#include <QStringList>

namespace {

// Passes when UnboundEvents comes back empty; on failure, the streamed message lists every name it
// returned, joined with commas.
TEST_F(ContentsWindowTest, EveryListedEventFindsItsHandler)
{
    EXPECT_TRUE(fw::Win<frmContents>().UnboundEvents().isEmpty())
        << fw::Win<frmContents>().UnboundEvents().join(", ").toStdString();
}

TEST_F(ContentsWindowTest, EventsAreWiredExactlyAsDesigned)
{
    // Maps each control name to the exact events it must handle. For a control missing from this
    // table, value() returns an empty list, so that control must handle none of the checked
    // events.
    const QHash<QString, QStringList> wired = {
        {"cmdReset", {"Action"}},
        {"cmdReport2", {"Action"}},
        {"cmdReLoad", {"Action"}},
        {"cmdPrint", {"Action"}},
        {"cmbSkin", {"Change"}},
        {"cmdTerms", {"Action"}},
        {"cmdExit", {"Action"}},
        {"PushButton1", {"Action"}},
        {"cmdLoadChapter", {"Action"}},
        {"cmdLoadAll", {"Action"}},
        {"PushButton2", {"Action"}},
        {"List2", {"Open", "CellTextPaint", "DoubleClick", "CellBackgroundPaint"}},
        {"List1", {"Change", "MouseEnter", "CellTextPaint", "DoubleClick", "CellBackgroundPaint"}},
        {"Reset", {"KeyDown", "MouseDown"}},
        {"cmdGet", {"Action"}},
        {"cmdReview", {"Action"}},
        {"cmdFindNew", {"Action"}},
        {"cmdCancel", {"Action"}},
        {"cmdCopy", {"Action"}},
        {"cmdMerge", {"Action"}},
        {"cmdRename", {"Action"}},
        {"cmdSave", {"Action"}},
        {"cmdNew", {"Action"}},
        {"cmdDelete", {"Action"}},
        {"cmdInput", {"Action"}},
        {"Timer2", {"Action"}},
        {"cmdMistakes", {"Action"}},
        {"cmdChange", {"Action"}},
        {"cmdScene", {"Action"}},
        {"cmdSkill", {"Action"}},
        {"cmdNR", {"Action"}},
    };
    // Only these fifteen event names are checked; an event outside this list is neither required
    // nor forbidden.
    const QStringList events = {
        "Action",   "Change",    "Open",        "MouseEnter",    "MouseDown",           "MouseUp",
        "KeyDown",  "KeyUp",     "DoubleClick", "CellTextPaint", "CellBackgroundPaint", "TextChange",
        "GotFocus", "LostFocus", "Paint"};
    frmContents& w = fw::Win<frmContents>();
    // Walks every control the window holds, not only those in the table, so a stray handler on any
    // control fails.
    for (int i = 0; i < w.ControlCount(); ++i) {
        const fw::Control* c = w.ControlAt(i);
        const QStringList expected = wired.value(c->Name());
        for (const QString& event : events) {
            SCOPED_TRACE((c->Name() + "_" + event).toStdString());
            // The check runs both ways: a handler that is present but not listed fails, and a
            // listed event without a handler fails.
            EXPECT_EQ(c->HasHandler(event), expected.contains(event));
            if (expected.contains(event)) {
                // A listed event also needs a window method named control, underscore and event,
                // e.g. List1_DoubleClick.
                EXPECT_TRUE(w.HasHandlerNamed(c->Name() + "_" + event));
            }
        }
    }
}

TEST_F(ContentsWindowTest, HandlesEveryItemOfItsMenuBar)
{
    frmContents& w = fw::Win<frmContents>();
    QStringList entries;
    // Collects the names of all non-separator items, menu by menu in order, so the comparison
    // below checks order as well as membership.
    for (const auto& menu : MenuBar1().Menus())
        for (const auto& item : menu->Children())
            if (!item->IsSeparator())
                entries << item->Name();
    const QStringList expected = {"FileQuit",          "FileEnd", "mnuMax",          "mnuNormal",
                                  "Options_Upgrade",   "AccessC", "Help_User_Guide", "HelpAccessInstructionVideos",
                                  "HelpAboutTollcrest"};
    EXPECT_EQ(entries, expected);
    // Each item's handler name is a leading underscore, the item name and "_Action", e.g.
    // "_FileQuit_Action".
    for (const QString& item : entries)
        EXPECT_TRUE(w.HasHandlerNamed("_" + item + "_Action")) << item.toStdString();
    // Three names no item carries are bound all the same.
    for (const char* name : {"_Quit_Action", "_AboutC_Action", "_ClearClearChpterScoreMemory_Action"})
        EXPECT_TRUE(w.HasHandlerNamed(QString::fromLatin1(name))) << name;
}

} // namespace
