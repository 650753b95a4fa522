// The test window holds its 218 controls in creation order, each reachable
// as a typed member, with the kinds, containers and areas of the design.
#include "control_probe.h"
#include "layout_fixture.h"

#include <QMap>
#include <QSet>
#include <utility>
#include <vector>

namespace testwindow_test {
namespace {

using LayoutStructure = TestWindowFixture;

TEST_F(LayoutStructure, HoldsExactly218ControlsInCreationOrder)
{
    frmMain& w = Window();
    // Count, names and Index are checked against the same design table, so the window and the
    // table cannot drift apart in order.
    ASSERT_EQ(w.ControlCount(), 218);

    const std::span<const fw::ControlRow> design = frmMain::Design();
    ASSERT_EQ(design.size(), 218u);
    for (int i = 0; i < w.ControlCount(); ++i) {
        // Failures report the one-based place, matching the creation numbers used elsewhere.
        EXPECT_EQ(w.ControlAt(i)->Name(), QString::fromUtf8(design[static_cast<size_t>(i)].name)) << "place " << i + 1;
        EXPECT_EQ(w.ControlAt(i)->Index(), i);
    }
}

TEST_F(LayoutStructure, EveryMemberIsTheControlOfItsNameAtItsPlace)
{
    frmMain& w = Window();
    // MEMBER turns each FRMMAIN_CONTROLS entry into a name and member-pointer pair in the macro's
    // order, so the loop requires that order to equal creation order and Find to return the very
    // same pointer.
    const std::vector<std::pair<QString, fw::Control*>> members = {
#define MEMBER(type, name, ...) {QStringLiteral(#name), w.name},
        FRMMAIN_CONTROLS(MEMBER)
#undef MEMBER
    };
    ASSERT_EQ(static_cast<int>(members.size()), w.ControlCount());
    for (int i = 0; i < w.ControlCount(); ++i) {
        const auto& [name, control] = members[static_cast<size_t>(i)];
        EXPECT_EQ(control, w.ControlAt(i)) << name.toStdString();
        EXPECT_EQ(w.Find(name), control) << name.toStdString();
    }
}

TEST_F(LayoutStructure, CreationNumbersNameTheControlsTheDesignPutsThere)
{
    const std::pair<int, const char*> places[] = {
        {1, "cmdPrint2"},    {3, "GroupBox1"},   {13, "lbl2"},         {27, "grp1"},       {36, "grp2"},
        {53, "cmdCheat"},    {54, "GroupBox11"}, {64, "GroupBox13"},   {84, "grpNotes"},   {87, "grpQuillfin"},
        {107, "GroupBox14"}, {108, "Canvas1"},   {126, "canChapters"}, {141, "GroupBox9"}, {165, "canFont"},
        {166, "Timer1"},     {183, "CanRecall"}, {200, "Canvas4"},     {203, "mov1"},      {218, "txtCloneTell"},
    };
    frmMain& w = Window();
    // The creation numbers are one-based, so one is subtracted to index the window.
    for (const auto& [number, name] : places)
        EXPECT_EQ(w.ControlAt(number - 1)->Name(), QLatin1String(name)) << "creation number " << number;
}

TEST_F(LayoutStructure, KindCountsAreThoseOfTheDesign)
{
    // The counts add up to 218, so every control must give one of these kind words.
    const QMap<QString, int> expected = {
        {"push button", 63},
        {"text field", 51},
        {"label", 45},
        {"group box", 19},
        {"canvas", 9},
        {"timer", 8},
        {"spell-check text area", 6},
        {"radio button", 4},
        {"list box", 4},
        {"pop-up arrow", 2},
        {"text area", 1},
        {"rectangle", 1},
        {"progress bar", 1},
        {"pop-up menu", 1},
        {"movie player", 1},
        {"combo box", 1},
        {"check box", 1},
    };
    frmMain& w = Window();
    QMap<QString, int> counted;
    for (int i = 0; i < w.ControlCount(); ++i)
        ++counted[KindWord(w.ControlAt(i))];
    EXPECT_EQ(counted, expected);
}

TEST_F(LayoutStructure, EveryContainerIsCreatedBeforeWhatItHolds)
{
    frmMain& w = Window();
    for (int i = 0; i < w.ControlCount(); ++i) {
        const auto* rect = dynamic_cast<const fw::RectControl*>(w.ControlAt(i));
        if (rect && rect->Container()) {
            // A container must have a smaller index than what it holds; a control naming a later
            // control as its container fails here.
            EXPECT_LT(rect->Container()->Index(), i) << rect->Name().toStdString();
        }
    }
}

// Each frame of an area holds the area's controls: followed up to their
// outermost container, the controls end in these frames in these numbers (the
// frame itself counted), so a control put into the wrong container shows here.
TEST_F(LayoutStructure, EachAreaHangsFromItsOwnFrames)
{
    const QMap<QString, int> expected = {
        {"GroupBox1", 21},
        {"GroupBox14", 19},
        {"GroupBox13", 17},
        {"grpQuillfin", 16},
        {"canFont", 16},
        {"canChapters", 15},
        {"CanRecall", 13},
        {"grp2", 12},
        {"GroupBox11", 10},
        {"grp1", 9},
        {"GroupBox9", 5},
        {"GroupBox10", 5},
        {"GroupBox12", 3},
        {"grpNotes", 3},
        // Three hidden buttons the design put inside two other hidden buttons.
        {"cmdElephant", 3},
        {"cmdPrint2", 2},
    };
    frmMain& w = Window();
    QMap<QString, int> counted;
    for (int i = 0; i < w.ControlCount(); ++i) {
        // A control without a container is its own top and is not counted; the rest add to their
        // outermost frame. The counts total 169, leaving 49 controls standing alone on the window.
        const fw::Control* top = TopContainer(w.ControlAt(i));
        if (top != w.ControlAt(i))
            ++counted[top->Name()];
    }
    for (int& count : counted)
        ++count; // the frame itself
    EXPECT_EQ(counted, expected);
}

TEST_F(LayoutStructure, TwentyFiveHiddenControlsLieOutsideTheDesignArea)
{
    const QSet<QString> expected = {
        "cmdPrint2",  "cmdReset",    "txtN",          "PushButton2",  "txtTimer", "cmdResume",      "cmdResume2",
        "cmdReport",  "txtSnoop2",   "cmdUnanswered", "cmdElephant",  "cmdPrint", "cmdInput",       "txtImage",
        "cmdReport2", "cmdResume3",  "txtSkin",       "cmdFindFast",  "txtTeach", "txtChapterLook", "txtK",
        "txtVideo",   "txtQNUMLook", "txtLastScore",  "txtCloneTell",
    };
    frmMain& w = Window();
    QSet<QString> outside;
    for (int i = 0; i < w.ControlCount(); ++i) {
        const auto* rect = dynamic_cast<const fw::RectControl*>(w.ControlAt(i));
        // A control counts as outside when its left is at 1277 or more, or when either coordinate
        // is negative; every such control must also be hidden.
        if (rect && (rect->Left() >= 1277 || rect->Left() < 0 || rect->Top() < 0)) {
            outside.insert(rect->Name());
            EXPECT_FALSE(rect->Visible()) << rect->Name().toStdString();
        }
    }
    EXPECT_EQ(outside, expected);
}

TEST_F(LayoutStructure, ControlNamesAreUniqueIgnoringCase)
{
    QSet<QString> names;
    for (const fw::ControlRow& tableRow : frmMain::Design())
        names.insert(QString::fromUtf8(tableRow.name).toLower());
    EXPECT_EQ(names.size(), 218);
}

} // namespace
} // namespace testwindow_test
