// The arithmetic of a rescaling pass: whole percent, truncation toward zero,
// type by the smaller factor, and the mends against overflow and type size 0.
#include "tests/support/case_printer.h"
#include "resizing/scaling.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace resizing;

struct PercentCase {
    int current, baseline, expected;
};
using test_support::PrintTo;

class PercentTest : public ::testing::TestWithParam<PercentCase> {};

// Percent is the whole percent of current over baseline, cut rather than rounded: 401*100/800 is
// 50.125, so 50.
TEST_P(PercentTest, IsWholePercentOfTheBaseline)
{
    const PercentCase c = GetParam();
    EXPECT_EQ(Percent(c.current, c.baseline), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PercentTest,
                         ::testing::Values(PercentCase{1400, 1277, 109}, // 109.6 is cut, not rounded
                                           PercentCase{900, 765, 117}, PercentCase{1200, 800, 150},
                                           PercentCase{800, 800, 100}, PercentCase{401, 800, 50}, PercentCase{1, 3, 33},
                                           PercentCase{640, 0, 0},             // no baseline: factor 0
                                           PercentCase{INT_MAX, 1, INT_MAX})); // wide, clamped

struct ScaleCase {
    int value, percent, expected;
};
using test_support::PrintTo;

class ScaleByTest : public ::testing::TestWithParam<ScaleCase> {};

// 30000000*150 already exceeds int, yet 45000000 is expected, so the product must be formed
// without wrapping; 2000000000*200/100 is 4e9, which is clamped to INT_MAX.
TEST_P(ScaleByTest, TruncatesTowardZeroAndClampsInsteadOfWrapping)
{
    const ScaleCase c = GetParam();
    EXPECT_EQ(ScaleBy(c.value, c.percent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ScaleByTest,
                         ::testing::Values(ScaleCase{100, 109, 109}, ScaleCase{80, 109, 87}, // 87.2
                                           ScaleCase{50, 117, 58},                           // 58.5 gives 58
                                           ScaleCase{20, 117, 23},                           // 23.4
                                           ScaleCase{-15, 150, -22},                         // -22.5 gives -22
                                           ScaleCase{-1, 50, 0},                             // -0.5 gives 0
                                           ScaleCase{110, 150, 165}, ScaleCase{7, 0, 0},
                                           ScaleCase{30000000, 150, 45000000}, ScaleCase{2000000000, 200, INT_MAX},
                                           ScaleCase{-2000000000, 200, INT_MIN}, ScaleCase{INT_MAX, 100, INT_MAX},
                                           ScaleCase{INT_MIN, 100, INT_MIN}));

class ScaleTextSizeTest : public ::testing::TestWithParam<ScaleCase> {};

// 12*109/100 is 13.08, giving 13, and 13*50/100 is 6.5, giving 6; a factor of 0 or 1*50/100 would
// give 0 and is raised to 1.
TEST_P(ScaleTextSizeTest, ScalesButNeverPutsSizeZeroOnScreen)
{
    const ScaleCase c = GetParam();
    EXPECT_EQ(ScaleTextSize(c.value, c.percent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaleTextSizeTest,
                         ::testing::Values(ScaleCase{12, 109, 13}, ScaleCase{13, 109, 14}, ScaleCase{13, 100, 13},
                                           ScaleCase{12, 150, 18}, ScaleCase{13, 50, 6},
                                           ScaleCase{13, 0, 1}, // a factor of 0
                                           ScaleCase{1, 50, 1}, // 0.5 would be 0
                                           ScaleCase{INT_MAX, 150, INT_MAX}));

struct FactorsCase {
    int width, height, designWidth, designHeight;
    bool scaleText;
    Factors expected;
};
using test_support::PrintTo;

class FactorsTest : public ::testing::TestWithParam<FactorsCase> {};

// Width and height are each the Percent of their own design size, and text is the smaller of the
// two, or 100 when scaleText is false.
TEST_P(FactorsTest, TypeFollowsTheSmallerFactorOrStaysAsRecorded)
{
    const FactorsCase c = GetParam();
    const Factors f = FactorsFor(c.width, c.height, c.designWidth, c.designHeight, c.scaleText);
    EXPECT_EQ(f.width, c.expected.width);
    EXPECT_EQ(f.height, c.expected.height);
    EXPECT_EQ(f.text, c.expected.text);
}

// 800 x 300 over 800 x 600 gives 100 and 50, so text is 50; a design height of 0 makes the height
// factor 0, and with it the text factor.
INSTANTIATE_TEST_SUITE_P(Windows, FactorsTest,
                         ::testing::Values(FactorsCase{1400, 900, 1277, 765, true, {109, 117, 109}},
                                           FactorsCase{1200, 900, 800, 600, true, {150, 150, 150}},
                                           FactorsCase{800, 300, 800, 600, true, {100, 50, 50}},
                                           FactorsCase{400, 1200, 800, 600, true, {50, 200, 50}},
                                           FactorsCase{1400, 900, 1277, 765, false, {109, 117, 100}},
                                           FactorsCase{800, 600, 800, 0, true, {100, 0, 0}}));

// For a line, left/top hold its start and width/height its end, as in the line case below.
ElasticWindowControl Record(int left, int top, int width, int height, int textSize)
{
    ElasticWindowControl r;
    r.SetLeft(left);
    r.SetTop(top);
    r.SetWidth(width);
    r.SetHeight(height);
    r.SetTextSize(textSize);
    return r;
}

struct PlaceCase {
    const char* what;
    ElasticWindowControl record;
    Factors factors;
    Placement expected;
};
using test_support::PrintTo;

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, ScalesHorizontalsByWidthVerticalsByHeightAndTypeByText)
{
    const PlaceCase c = GetParam();
    // Place scales left and width by the width factor, top and height by the height factor, and
    // type by the text factor.
    const Placement p = Place(c.record, c.factors);
    EXPECT_EQ(p.left, c.expected.left) << c.what;
    EXPECT_EQ(p.top, c.expected.top) << c.what;
    EXPECT_EQ(p.width, c.expected.width) << c.what;
    EXPECT_EQ(p.height, c.expected.height) << c.what;
    EXPECT_EQ(p.textSize, c.expected.textSize) << c.what;
}

// Halving -15 gives -7 (-7.5 cut) and 9 gives 4; a recorded type of 0 gives 14 at 109 and 19 at
// 150, the same as 13*109/100 and 13*150/100; with the height factor at 0, top and height are 0
// and type is raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Records, PlaceTest,
    ::testing::Values(
        PlaceCase{"button grown unevenly", Record(100, 50, 80, 20, 12), {109, 117, 109}, {109, 58, 87, 23, 13}},
        PlaceCase{"system type size grown", Record(0, 0, 0, 0, 0), {109, 117, 109}, {0, 0, 0, 0, 14}},
        // A line keeps its start in left/top and its end in width/height.
        PlaceCase{"line from (10,20) to (110,20)", Record(10, 20, 110, 20, 0), {150, 150, 150}, {15, 30, 165, 30, 19}},
        PlaceCase{"shrunk to half", Record(-15, 33, 101, 21, 9), {50, 50, 50}, {-7, 16, 50, 10, 4}},
        PlaceCase{"design size", Record(-15, 33, 101, 21, 9), {100, 100, 100}, {-15, 33, 101, 21, 9}},
        PlaceCase{"no height baseline", Record(10, 20, 30, 40, 12), {100, 0, 0}, {10, 0, 30, 0, 1}}));

} // namespace
