// What the elastic window records when it opens: one record per control in
// creation order, the kind of each, its design geometry and type size.
#include "tests/support/case_printer.h"
#include "resizing/control_kinds.h"
#include "tests/resizing/elastic_test_window.h"

namespace {

using CaptureTest = ElasticWindowTest;

// Timers get placeholder records: marked NotARec, zero geometry, size 13, kind 0 and not visible.
TEST_F(CaptureTest, OneRecordPerControlAndPlaceholdersForTimers)
{
    frmElastic& w = Open();
    const auto& records = w.ControlRecords();
    ASSERT_EQ(static_cast<int>(records.size()), w.ControlCount());
    // kMixedControls lists the window's controls in creation order, so a record and its table row
    // share an index.
    ASSERT_EQ(w.ControlCount(), kMixedControlCount);
    for (int i = 0; i < w.ControlCount(); ++i) {
        const ElasticWindowControl& r = records[static_cast<size_t>(i)];
        const bool isTimer = kMixedControls[i].kind == fw::ControlKind::Timer;
        SCOPED_TRACE(kMixedControls[i].name);
        EXPECT_EQ(r.NotARec(), isTimer);
        if (isTimer) {
            EXPECT_EQ(r.Left(), 0);
            EXPECT_EQ(r.Top(), 0);
            EXPECT_EQ(r.Width(), 0);
            EXPECT_EQ(r.Height(), 0);
            EXPECT_EQ(r.TextSize(), 13);
            EXPECT_EQ(r.ControlType(), 0);
            EXPECT_FALSE(r.Visible());
        }
    }
    // The label after the first timer is described by the record after the placeholder.
    EXPECT_EQ(records[2].ControlType(), resizing::kLabelKind);
    // Record 2 holding the label shows the timer's placeholder kept the indexes aligned. The
    // design left of -15 is recorded as it stands.
    EXPECT_EQ(records[2].Left(), -15);
}

// Pairs a control name with the kind code and type size its record should hold.
struct KindCase {
    const char* name;
    int kind;
    int textSize;
};
using test_support::PrintTo;

class CaptureKindTest : public ElasticWindowTest, public ::testing::WithParamInterface<KindCase> {};

// The record is found through the control's own index into the record list.
TEST_P(CaptureKindTest, RecordsTheKindAndTypeSize)
{
    const KindCase c = GetParam();
    frmElastic& w = Open();
    const int index = w.Find(c.name)->Index();
    const ElasticWindowControl& r = w.ControlRecords()[static_cast<size_t>(index)];
    EXPECT_EQ(r.ControlType(), c.kind);
    EXPECT_EQ(r.TextSize(), c.textSize);
    EXPECT_FALSE(r.NotARec());
}

// Each case is named after its control's name.
INSTANTIATE_TEST_SUITE_P(
    MixedWindow, CaptureKindTest,
    ::testing::Values(
        KindCase{"cmdGo", resizing::kPushButtonKind, 12},
        KindCase{"lblTitle", resizing::kLabelKind, 13},   // designed with the system size
        KindCase{"cboKind", resizing::kComboBoxKind, 11}, // not a pop-up menu
        KindCase{"popKind", resizing::kPopupMenuKind, 14}, KindCase{"txtName", resizing::kTextFieldKind, 10},
        KindCase{"txtNotes", resizing::kTextAreaKind, 13}, // a subclass of the text area
        KindCase{"txtPlain", resizing::kTextAreaKind, 13}, KindCase{"Line1", resizing::kLineKind, 0},
        KindCase{"GroupBox1", resizing::kGroupBoxKind, 9}, KindCase{"optA", resizing::kRadioButtonKind, 13},
        KindCase{"chkOn", resizing::kCheckBoxKind, 15}, KindCase{"List1", resizing::kListboxKind, 13},
        KindCase{"bevGo", resizing::kBevelButtonKind, 12}, // not a push button
        KindCase{"Canvas1", resizing::kOtherKind, 13}, KindCase{"picStretch", resizing::kElasticCanvasKind, 13},
        KindCase{"Rect1", resizing::kOtherKind, 13}, KindCase{"lblBrittle", resizing::kLabelKind, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// Every control except timers and lines must hold the table's design geometry, and be visible
// unless the table marks it hidden.
TEST_F(CaptureTest, RecordsDesignGeometryAndVisibility)
{
    frmElastic& w = Open();
    for (int i = 0; i < kMixedControlCount; ++i) {
        const fw::ControlRow& tableRow = kMixedControls[i];
        // Lines are skipped because their records are built from end points, as the next test
        // shows.
        if (tableRow.kind == fw::ControlKind::Timer || tableRow.kind == fw::ControlKind::Line)
            continue;
        SCOPED_TRACE(tableRow.name);
        const ElasticWindowControl& r = w.ControlRecords()[static_cast<size_t>(i)];
        EXPECT_EQ(r.Left(), tableRow.left);
        EXPECT_EQ(r.Top(), tableRow.top);
        EXPECT_EQ(r.Width(), tableRow.width);
        EXPECT_EQ(r.Height(), tableRow.height);
        EXPECT_EQ(r.Visible(), !tableRow.settings.hidden);
    }
}

// A line's width records X2 itself, 110, not the 100 between its ends.
TEST_F(CaptureTest, RecordsALineByItsEndPoints)
{
    frmElastic& w = Open();
    const auto& line = *w.Get<fw::Line>("Line1");
    ASSERT_EQ(line.X1(), 10);
    ASSERT_EQ(line.X2(), 110);
    const ElasticWindowControl& r = w.ControlRecords()[static_cast<size_t>(line.Index())];
    EXPECT_EQ(r.Left(), 10);
    EXPECT_EQ(r.Top(), 20);
    EXPECT_EQ(r.Width(), 110);
    EXPECT_EQ(r.Height(), 20);
}

// After Open, no rectangular control keeps any of its four locks. Controls that are not a
// RectControl are skipped.
TEST_F(CaptureTest, ClearsEveryAnchorOfEveryRectangularControl)
{
    frmElastic& w = Open();
    for (int i = 0; i < w.ControlCount(); ++i) {
        auto* rect = dynamic_cast<fw::RectControl*>(w.ControlAt(i));
        if (!rect)
            continue;
        SCOPED_TRACE(rect->Name().toStdString());
        EXPECT_FALSE(rect->LockLeft);
        EXPECT_FALSE(rect->LockTop);
        EXPECT_FALSE(rect->LockRight);
        EXPECT_FALSE(rect->LockBottom);
    }
}

// The onOpen hook runs inside Open. By then all records exist and the resize mode is 1; the
// window's own Open leaves it at 0 afterwards.
TEST_F(CaptureTest, OpenHandlerSeesTheRecordsInModeOneBeforeAnyPass)
{
    int goTextSizeAtOpen = -1;
    int titleTextSizeAtOpen = -1;
    frmElastic::onOpen = [&](frmElastic& w) {
        goTextSizeAtOpen = static_cast<int>(w.Rect("cmdGo").TextSize());
        titleTextSizeAtOpen = static_cast<int>(w.Rect("lblTitle").TextSize());
    };
    frmElastic& w = Open();
    EXPECT_EQ(w.recordsAtOpen, kMixedControlCount);
    EXPECT_EQ(w.modeAtOpen, 1);
    EXPECT_EQ(w.CurrentResizeMode(), 0); // the window's own Open chose 0
    // The title label reads 0 at open because it was designed with the system size. Only the pass
    // forced after Open, which stores 0 as 13, gives it 13.
    EXPECT_EQ(titleTextSizeAtOpen, 0);   // no pass yet
    EXPECT_EQ(goTextSizeAtOpen, 12);
    // The forced pass after Open gives the system-size label the kit's 13.
    EXPECT_EQ(w.Rect("lblTitle").TextSize(), 13);
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 12);
}

// The version is the literal "2.0". Ignore matches whole names in any case, so "cmdGone" is not
// caught by its "cmdGo" prefix.
TEST_F(CaptureTest, IgnoreListAndVersion)
{
    frmElastic& w = Open();
    EXPECT_EQ(w.Version(), "2.0");
    EXPECT_FALSE(w.IsBeingIgnored("cmdGo"));
    w.Ignore("cmdGo", true);
    EXPECT_TRUE(w.IsBeingIgnored("cmdGo"));
    EXPECT_TRUE(w.IsBeingIgnored("CMDGO")); // control names are told apart without case
    EXPECT_FALSE(w.IsBeingIgnored("cmdGone"));
    w.Ignore("cmdGo", false);
    EXPECT_FALSE(w.IsBeingIgnored("cmdGo"));
}

TEST_F(CaptureTest, ResetSizeMakesThePresentLayoutTheDesign)
{
    frmElastic& w = Open();
    w.SetSize(1200, 900);
    ASSERT_EQ(w.Rect("cmdGo").Left(), 150);
    w.Rect("cmdGo").SetLeft(160); // moved by code after the pass
    // The layout as it stands becomes the new design, including the move made by code after the
    // pass.
    w.ResetSize();
    const ElasticWindowControl& r = w.ControlRecords()[0];
    EXPECT_EQ(r.Left(), 160);
    EXPECT_EQ(r.Width(), 120);
    EXPECT_EQ(r.TextSize(), 18);
    EXPECT_EQ(static_cast<int>(w.ControlRecords().size()), w.ControlCount());

    w.ResizeFonts(true, true); // a pass at the same size changes nothing now
    EXPECT_EQ(w.Rect("cmdGo").Left(), 160);
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 18);

    // Going from 1200x900 to 600x450 halves the new design: left 160 → 80, width 120 → 60, size 18
    // → 9.
    w.SetSize(600, 450); // a shrink scales from the enlarged layout
    EXPECT_EQ(w.Rect("cmdGo").Left(), 80);
    EXPECT_EQ(w.Rect("cmdGo").Width(), 60);
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 9);
}

} // namespace
