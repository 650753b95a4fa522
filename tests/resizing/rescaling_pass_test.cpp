// The rescaling pass on a live window: every control placed from its design
// values by the window's size against its design size.
#include "tests/support/case_printer.h"
#include "resizing/control_kinds.h"
#include "tests/resizing/elastic_test_window.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>

namespace {

using RescalingPassTest = ElasticWindowTest;

// The defaulted == compares all five fields, so a single off-by-one in any of them fails the
// comparison.
struct Geometry {
    int left, top, width, height, textSize;
    bool operator==(const Geometry&) const = default;
};

// With this overload, gtest prints a failing Geometry as its five numbers rather than as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Geometry& g)
{
    return os << "(" << g.left << ", " << g.top << ", " << g.width << ", " << g.height << ", size " << g.textSize
              << ")";
}

Geometry GeometryOf(const fw::RectControl& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height(), static_cast<int>(c.TextSize())};
}

// i indexes the table directly, so it must be below kMixedControlCount.
bool IsTimer(int i)
{
    return kMixedControls[i].kind == fw::ControlKind::Timer;
}
bool IsLine(int i)
{
    return kMixedControls[i].kind == fw::ControlKind::Line;
}

// Where the table's design values belong at a factor, worked out by hand
// rules: C++ division truncates toward zero like the layout must.
int At(int value, int percent)
{
    // For example, lblTitle's left of -15 at 150 percent is -2250 / 100 = -22, not -23.
    return value * percent / 100;
}

TEST_F(RescalingPassTest, UnevenGrowthScalesEachAxisByItsOwnFactor)
{
    frmElastic& w = Open(1277, 765);
    w.SetSize(1400, 900); // factors 109 across, 117 down, 109 for type
    // At factors 109, 117 and 109: left 100*109/100=109, top 50*117/100=58 (58.5 cut), width
    // 80*109/100=87, height 20*117/100=23, and type 12*109/100=13.
    EXPECT_EQ(GeometryOf(w.Rect("cmdGo")), (Geometry{109, 58, 87, 23, 13}));
    EXPECT_EQ(w.Rect("txtPlain").TextSize(), 14); // recorded 13
    EXPECT_EQ(w.Rect("lblTitle").TextSize(), 14); // recorded 0, taken as 13
}

TEST_F(RescalingPassTest, LinesScaleTheirEndPointsAndNegativeEdgesTruncateTowardZero)
{
    frmElastic& w = Open(800, 600);
    w.SetSize(1200, 900);
    const auto& line = *w.Get<fw::Line>("Line1");
    // Line1 runs from (10, 20) to (10+100, 20+0), so at 150 percent it goes from (15, 30) to (165,
    // 30).
    EXPECT_EQ(line.X1(), 15);
    EXPECT_EQ(line.Y1(), 30);
    EXPECT_EQ(line.X2(), 165);
    EXPECT_EQ(line.Y2(), 30);
    EXPECT_EQ(w.Rect("lblTitle").Left(), -22);
}

// Every control of the mixed window where the layout rules put it at a size.
void ExpectLaidOutAt(frmElastic& w, int percent)
{
    for (int i = 0; i < kMixedControlCount; ++i) {
        // Timer rows are left out of the check.
        if (IsTimer(i))
            continue;
        const fw::ControlRow& tableRow = kMixedControls[i];
        SCOPED_TRACE(tableRow.name);
        // Records are read by table index, which assumes one record per table row in creation
        // order, timers included.
        const ElasticWindowControl& r = w.ControlRecords()[static_cast<size_t>(i)];
        if (IsLine(i)) {
            const auto& line = *w.Get<fw::Line>(tableRow.name);
            EXPECT_EQ(line.X1(), At(tableRow.left, percent));
            EXPECT_EQ(line.Y1(), At(tableRow.top, percent));
            // A line's end is its left plus width and its top plus height, and each end is scaled
            // on its own.
            EXPECT_EQ(line.X2(), At(tableRow.left + tableRow.width, percent));
            EXPECT_EQ(line.Y2(), At(tableRow.top + tableRow.height, percent));
            continue;
        }
        // The expected type size comes from the record, not from the table row, so a row's size of
        // 0 is checked against the size the record holds.
        const int recordedSize = r.TextSize();
        const bool hasType = resizing::KindHasTextSize(r.ControlType());
        const fw::RectControl& c = w.Rect(tableRow.name);
        const Geometry expected{At(tableRow.left, percent), At(tableRow.top, percent), At(tableRow.width, percent),
                                At(tableRow.height, percent), hasType ? std::max(1, At(recordedSize, percent)) : 0};
        EXPECT_EQ(GeometryOf(c), expected);
    }
}

TEST_F(RescalingPassTest, MixedWindowAtOneHundredFiftyPercentAndBack)
{
    frmElastic& w = Open(800, 600);
    ExpectLaidOutAt(w, 100);
    w.SetSize(1200, 900);
    ExpectLaidOutAt(w, 150);
    // Going back to the design size must give exactly the values at 100 percent again.
    w.SetSize(800, 600);
    ExpectLaidOutAt(w, 100);
}

TEST_F(RescalingPassTest, ManyOddResizesLeaveNoDriftAtTheDesignSize)
{
    frmElastic& w = Open(800, 600);
    std::vector<Geometry> design;
    for (int i = 0; i < w.ControlCount(); ++i)
        if (auto* c = dynamic_cast<fw::RectControl*>(w.ControlAt(i)))
            design.push_back(GeometryOf(*c));

    // Each of these sizes truncates some values differently, so the geometry only comes back
    // exactly at 800 x 600 if every pass scales from the design.
    const std::pair<int, int> sizes[] = {{801, 599}, {1333, 777}, {517, 403}, {999, 1001}, {641, 641}};
    for (const auto& [width, height] : sizes)
        w.SetSize(width, height);
    w.SetSize(800, 600);

    std::vector<Geometry> after;
    for (int i = 0; i < w.ControlCount(); ++i)
        if (auto* c = dynamic_cast<fw::RectControl*>(w.ControlAt(i)))
            after.push_back(GeometryOf(*c));
    EXPECT_EQ(after, design);
}

TEST_F(RescalingPassTest, ScalesFromTheDesignNotFromTheLastPass)
{
    frmElastic& w = Open(800, 600);
    w.SetSize(1200, 900); // lblTitle: 201 wide -> 301
    w.SetSize(1000, 750); // 125 percent of the design, not of 301
    // 125 percent of the design width 201 is 251 (251.25 cut); scaling 301 again would give 376,
    // and the left edge would follow -22 rather than -15*125/100=-18.
    EXPECT_EQ(w.Rect("lblTitle").Width(), 251);
    EXPECT_EQ(w.Rect("lblTitle").Left(), -18);
}

TEST_F(RescalingPassTest, AnEventAtTheLastSizeChangesNothingUnlessForced)
{
    frmElastic& w = Open(800, 600);
    w.SetSize(1200, 900);
    w.Rect("cmdGo").SetLeft(5);
    w.Rect("cmdGo").SetTextSize(30);
    // At the size of the last pass neither event runs a pass, so the hand-set left of 5 and size
    // of 30 stay.
    w.OnResizing();
    w.OnResized();
    EXPECT_EQ(w.Rect("cmdGo").Left(), 5);
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 30);
    // The forced pass rebuilds from the design: left 100*150/100=150 and type 12*150/100=18.
    w.ResizeFonts(true, true);
    EXPECT_EQ(w.Rect("cmdGo").Left(), 150);
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 18);
}

TEST_F(RescalingPassTest, IgnoredControlsKeepEverythingButLinesStillScale)
{
    frmElastic::onOpen = [](frmElastic& w) {
        w.Ignore("lblTitle", true);
        w.Ignore("Line1", true);
        w.Ignore("cmdGo", true);
        w.Ignore("cmdGo", false); // undone before any pass
    };
    frmElastic& w = Open(800, 600);
    w.SetSize(1200, 900);
    // The ignored label keeps its design values, including a type size of 0, while the ignored
    // line still reaches x2 = 165, and cmdGo, unignored before any pass, is moved.
    EXPECT_EQ(GeometryOf(w.Rect("lblTitle")), (Geometry{-15, 10, 201, 21, 0}));
    EXPECT_EQ(w.Get<fw::Line>("Line1")->X2(), 165);
    EXPECT_EQ(w.Rect("cmdGo").Left(), 150);

    w.Ignore("lblTitle", false);
    w.SetSize(1000, 750);
    // At 125 percent: -15 gives -18, 10 gives 12, 201 gives 251, 21 gives 26, and a type size of
    // 13 gives 16.
    EXPECT_EQ(GeometryOf(w.Rect("lblTitle")), (Geometry{-18, 12, 251, 26, 16}));
}

TEST_F(RescalingPassTest, TypeSizesStayAsRecordedWhileTextScalingIsOff)
{
    frmElastic& w = Open(800, 600);
    w.ResizeFonts(false, false);
    w.SetSize(1200, 900);
    // Geometry still scales (80*150/100=120) while the type sizes stay as recorded: 12 for cmdGo
    // and 13 for lblTitle.
    EXPECT_EQ(w.Rect("cmdGo").Width(), 120);
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 12);
    EXPECT_EQ(w.Rect("lblTitle").TextSize(), 13);
    w.ResizeFonts(true, true);
    // After ResizeFonts(true, true) at the same size, cmdGo's type is 12*150/100=18.
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 18);
}

TEST_F(RescalingPassTest, ShrinkingFarNeverPutsTypeSizeZeroOnScreen)
{
    frmElastic& w = Open(800, 600);
    // Both factors are 1 (8*100/800 and 6*100/600), so a size of 12 would scale to 0 and is raised
    // to 1.
    w.SetSize(8, 6); // one percent
    for (int i = 0; i < w.ControlCount(); ++i) {
        auto* c = dynamic_cast<fw::RectControl*>(w.ControlAt(i));
        const ElasticWindowControl& r = w.ControlRecords()[static_cast<size_t>(i)];
        if (c && resizing::KindHasTextSize(r.ControlType())) {
            EXPECT_EQ(c->TextSize(), 1) << c->Name().toStdString();
        }
    }
}

// Counts how often a widget is hidden and shown.
class VisibilityCounter : public QObject {
public:
    int hides = 0, shows = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            ++hides;
        if (e->type() == QEvent::Show)
            ++shows;
        // Returning false lets every event go on to the widget; the filter only counts.
        return false;
    }
};

struct ModeCase {
    int mode;
    // The number of times the window is hidden, and later shown again, for each pass that runs.
    int hidesPerPass;
};
using test_support::PrintTo;

class ResizeModeTest : public ElasticWindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ResizeModeTest, OnlyModeTwoHidesTheWindowForEachPass)
{
    const ModeCase c = GetParam();
    frmElastic& w = Open(800, 600);
    ASSERT_TRUE(w.Visible());
    VisibilityCounter counter;
    w.NativeWindow()->installEventFilter(&counter);
    w.ResizeMode(c.mode);

    w.SetSize(1200, 900);      // one pass (Resized finds the size done)
    w.ResizeFonts(true, true); // a forced pass at the same size
    w.OnResized();             // no pass at the same size

    // Two passes ran (the resize and the forced one), so hides and shows are twice the per-pass
    // count; only mode 2 hides at all.
    EXPECT_EQ(counter.hides, 2 * c.hidesPerPass);
    EXPECT_EQ(counter.shows, 2 * c.hidesPerPass);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Rect("cmdGo").Left(), 150);
    // The filter is removed before counter goes out of scope at the end of the test.
    w.NativeWindow()->removeEventFilter(&counter);
}

INSTANTIATE_TEST_SUITE_P(Modes, ResizeModeTest,
                         ::testing::Values(ModeCase{0, 0}, ModeCase{1, 0}, ModeCase{2, 1}, ModeCase{5, 0}));

} // namespace
