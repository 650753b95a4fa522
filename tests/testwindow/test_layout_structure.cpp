// The test window holds its 218 controls in creation order, each reachable
// as a typed member, with the kinds, containers and areas of the design.
#include "control_probe.h"
#include "test_window_fixture.h"
#include "testwindow/frm_main_design.h"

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
    ASSERT_EQ(w.ControlCount(), 218);

    const std::vector<fw::ControlRow>& design = frm_main_design::InCreationOrder();
    ASSERT_EQ(design.size(), 218u);
    for (int i = 0; i < w.ControlCount(); ++i) {
        EXPECT_EQ(w.ControlAt(i)->Name(), QString::fromUtf8(design[static_cast<size_t>(i)].name)) << "place " << i + 1;
        EXPECT_EQ(w.ControlAt(i)->Index(), i);
    }
}

TEST_F(LayoutStructure, EveryMemberIsTheControlOfItsNameAtItsPlace)
{
    frmMain& w = Window();
    const std::vector<std::pair<QString, fw::Control*>> members = {
#define MEMBER(type, name) {QStringLiteral(#name), w.name},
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
        {1, "cmdPrint2"},   {3, "GroupBox1"},    {13, "lbl2"},       {27, "grp1"},       {36, "grp2"},
        {53, "cmdCheat"},   {54, "GroupBox11"},  {64, "GroupBox13"}, {84, "grpNotes"},   {87, "grpQuillfin"},
        {107, "GroupBox14"}, {108, "Canvas1"},   {126, "canChapters"}, {141, "GroupBox9"}, {165, "canFont"},
        {166, "Timer1"},    {183, "CanRecall"},  {200, "Canvas4"},   {203, "mov1"},      {218, "txtCloneTell"},
    };
    frmMain& w = Window();
    for (const auto& [number, name] : places)
        EXPECT_EQ(w.ControlAt(number - 1)->Name(), QLatin1String(name)) << "creation number " << number;
}

TEST_F(LayoutStructure, KindCountsAreThoseOfTheDesign)
{
    const QMap<QString, int> expected = {
        {"push button", 63}, {"text field", 51},  {"label", 45},       {"group box", 19},
        {"canvas", 9},       {"timer", 8},        {"spell-check text area", 6},
        {"radio button", 4}, {"list box", 4},     {"pop-up arrow", 2}, {"text area", 1},
        {"rectangle", 1},    {"progress bar", 1}, {"pop-up menu", 1},  {"movie player", 1},
        {"combo box", 1},    {"check box", 1},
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
            EXPECT_LT(rect->Container()->Index(), i) << rect->Name().toStdString();
        }
    }
}

// Each area's controls, followed up to their outermost container, end in the
// area's own frames: a control put into the wrong container shows here.
TEST_F(LayoutStructure, EachAreaHangsFromItsOwnFrames)
{
    struct Area {
        const char* name;
        std::span<const NumberedControl> rows;
        int count;
        QSet<QString> tops;
    };
    const Area areas[] = {
        {"status bar", frm_main_design::StatusBar(), 21, {"GroupBox1"}},
        {"header and score box", frm_main_design::HeaderAndScoreBox(), 27, {"GroupBox13", "grp1", "cmdCheat"}},
        {"question card", frm_main_design::QuestionCard(), 19, {"GroupBox14"}},
        {"button bars and media row", frm_main_design::ButtonBarsAndMediaRow(), 34,
         {"GroupBox11", "GroupBox9", "GroupBox10", "GroupBox12", "cmdAnswer2", "chkSpeak", "lblSpeak", "txtAnswer",
          "txtSA", "cmdPicture", "cmdVideo", "cmdTeach2", "cmdImage", "cmdSpell", "cmdTeach"}},
        {"memory and notes panels", frm_main_design::MemoryAndNotesPanels(), 15, {"grp2", "grpNotes"}},
        {"question-copy panel", frm_main_design::QuestionCopyPanel(), 16, {"grpQuillfin"}},
        {"random-test panel", frm_main_design::RandomTestPanel(), 15, {"canChapters"}},
        {"type panel", frm_main_design::TypePanel(), 16, {"canFont"}},
        {"saved-sessions panel", frm_main_design::SavedSessionsPanel(), 13, {"CanRecall"}},
    };
    frmMain& w = Window();
    for (const Area& area : areas) {
        EXPECT_EQ(static_cast<int>(area.rows.size()), area.count) << area.name;
        QSet<QString> tops;
        for (const NumberedControl& row : area.rows)
            tops.insert(TopContainer(w.Find(QString::fromUtf8(row.tableRow.name)))->Name());
        EXPECT_EQ(tops, area.tops) << area.name;
    }

    // The hidden controls stand on the window itself, but for three buttons
    // the design put inside two other hidden buttons.
    EXPECT_EQ(frm_main_design::HiddenControls().size(), 42u);
    for (const NumberedControl& row : frm_main_design::HiddenControls()) {
        const QString container = ContainerName(w.Find(QString::fromUtf8(row.tableRow.name)));
        const QString name = QString::fromUtf8(row.tableRow.name);
        const QString expected = name == "cmdReset"                         ? "cmdPrint2"
                                 : (name == "cmdPrint" || name == "cmdInput") ? "cmdElephant"
                                                                              : "window";
        EXPECT_EQ(container, expected) << name.toStdString();
    }
}

TEST_F(LayoutStructure, TwentyFiveHiddenControlsLieOutsideTheDesignArea)
{
    const QSet<QString> expected = {
        "cmdPrint2",  "cmdReset",    "txtN",       "PushButton2", "txtTimer",       "cmdResume", "cmdResume2",
        "cmdReport",  "txtSnoop2",   "cmdUnanswered", "cmdElephant", "cmdPrint",     "cmdInput",  "txtImage",
        "cmdReport2", "cmdResume3",  "txtSkin",    "cmdFindFast", "txtTeach",       "txtChapterLook", "txtK",
        "txtVideo",   "txtQNUMLook", "txtLastScore", "txtCloneTell",
    };
    frmMain& w = Window();
    QSet<QString> outside;
    for (int i = 0; i < w.ControlCount(); ++i) {
        const auto* rect = dynamic_cast<const fw::RectControl*>(w.ControlAt(i));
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
    for (const fw::ControlRow& tableRow : frm_main_design::InCreationOrder())
        names.insert(QString::fromUtf8(tableRow.name).toLower());
    EXPECT_EQ(names.size(), 218);
}

// The area tables are merged by creation number; a table with a gap, a
// number used twice or one out of range is refused rather than built.
TEST(DesignMerge, OrdersByNumberAndRefusesBrokenNumbering)
{
    auto row = [](int number, const char* name) {
        return NumberedControl{number, {name, "label", "window", "", 0, 0, 1, 1, "shown", "", ""}};
    };
    const NumberedControl first[] = {row(3, "c"), row(1, "a")};
    const NumberedControl second[] = {row(2, "b")};
    const std::span<const NumberedControl> good[] = {first, second};
    const std::vector<fw::ControlRow> merged = frm_main_design::Merge(good, 3);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_STREQ(merged[0].name, "a");
    EXPECT_STREQ(merged[1].name, "b");
    EXPECT_STREQ(merged[2].name, "c");

    const NumberedControl twice[] = {row(2, "b2")};
    const std::span<const NumberedControl> duplicate[] = {first, second, twice};
    EXPECT_THROW(frm_main_design::Merge(duplicate, 3), std::logic_error);

    const std::span<const NumberedControl> gap[] = {first};
    EXPECT_THROW(frm_main_design::Merge(gap, 3), std::logic_error);

    const NumberedControl beyond[] = {row(4, "d")};
    const std::span<const NumberedControl> outOfRange[] = {first, second, beyond};
    EXPECT_THROW(frm_main_design::Merge(outOfRange, 3), std::logic_error);
}

} // namespace
} // namespace testwindow_test
