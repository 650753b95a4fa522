// The score box's arithmetic.
#include "tests/support/case_printer.h"
#include "session/score.h"

#include <gtest/gtest.h>

namespace {

struct ScoreCase {
    int right;
    int wrong;
    int percent;
};
using test_support::PrintTo;

class ScorePercent : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScorePercent, IsTheWholePercentRight)
{
    const ScoreCase& c = GetParam();
    EXPECT_EQ(score::Percent(c.right, c.wrong), c.percent);
    EXPECT_EQ(score::ScoreText(QString::number(c.right), QString::number(c.wrong)), QString::number(c.percent));
}

INSTANTIATE_TEST_SUITE_P(Counts, ScorePercent,
                         ::testing::Values(ScoreCase{1, 0, 100}, ScoreCase{2, 1, 66}, ScoreCase{0, 4, 0},
                                           ScoreCase{97, 0, 100}, ScoreCase{0, 0, 0}, ScoreCase{1, 2, 33},
                                           ScoreCase{199, 1, 99}, ScoreCase{2000000000, 2000000000, 50}));

TEST(ScoreText, ReadsEmptyOrNonNumericCountsAsZero)
{
    EXPECT_EQ(score::ScoreText("", ""), "0");
    EXPECT_EQ(score::ScoreText("3", "abc"), "100");
}

TEST(AddOne, CountsOnFromTheNumberHeldAsText)
{
    EXPECT_EQ(score::AddOne(""), "1");
    EXPECT_EQ(score::AddOne("9"), "10");
    EXPECT_EQ(score::AddOne(" 41"), "42");
}

} // namespace
