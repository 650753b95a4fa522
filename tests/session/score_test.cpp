// The score box's arithmetic.
#include "tests/support/case_printer.h"
#include "session/score.h"
#include "testwindow/answer_count.h"

#include <gtest/gtest.h>

namespace {

// One row of the percent table: the right and wrong counts and the whole percent that both Percent
// and ScoreText must give for them.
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
    // ScoreText is given the same counts as decimal text, so the numeric and text routes must
    // agree.
    EXPECT_EQ(score::ScoreText(QString::number(c.right), QString::number(c.wrong)), QString::number(c.percent));
}

// The percent is cut down, not rounded: 2 of 3 gives 66 and 199 of 200 gives 99. No answers at all
// gives 0. Two billion each gives 50, so a total of four billion, past the int range, does not
// wrap.
INSTANTIATE_TEST_SUITE_P(Counts, ScorePercent,
                         ::testing::Values(ScoreCase{1, 0, 100}, ScoreCase{2, 1, 66}, ScoreCase{0, 4, 0},
                                           ScoreCase{97, 0, 100}, ScoreCase{0, 0, 0}, ScoreCase{1, 2, 33},
                                           ScoreCase{199, 1, 99}, ScoreCase{2000000000, 2000000000, 50}));

TEST(ScoreText, ReadsEmptyOrNonNumericCountsAsZero)
{
    EXPECT_EQ(score::ScoreText("", ""), "0");
    // "abc" reads as zero wrong, so 3 right of 3 gives 100.
    EXPECT_EQ(score::ScoreText("3", "abc"), "100");
}

TEST(AddOne, CountsOnFromTheNumberHeldAsText)
{
    EXPECT_EQ(score::AddOne(""), "1");
    EXPECT_EQ(score::AddOne("9"), "10");
    EXPECT_EQ(score::AddOne(" 41"), "42");
}

// Counts another program stored out of range count on from within it.
TEST(AddOne, NeverGoesBelowOneNorWraps)
{
    // "-5" reads as 0 and counts on to 1. The largest int stays where it is, and "1e12" is clamped
    // to it.
    EXPECT_EQ(score::AddOne("-5"), "1");
    EXPECT_EQ(score::AddOne("2147483647"), "2147483647");
    EXPECT_EQ(score::AddOne("1e12"), "2147483647");
    // Right read as 0 gives 0 of 2. Right clamped to the largest int with wrong read as 0 gives
    // 100.
    EXPECT_EQ(score::ScoreText("-5", "2"), "0");
    EXPECT_EQ(score::ScoreText("99999999999", "-3"), "100");
}

struct SumCase {
    const char* a;
    const char* b;
    const char* sum;
};

// Two counts together (a saved session's answered count is its right and
// wrong ones): at most the largest, never wrapped round.
TEST(AnswerCountPlus, StopsAtTheLargest)
{
    // Each pair is summed in both orders. The sum stops at 2147483647: 1073741824 plus 1073741823
    // reaches it exactly, and one more gives the same. "-5" reads as 0, so adding 3 gives 3.
    const SumCase cases[] = {{"0", "0", "0"},
                             {"2", "3", "5"},
                             {"-5", "3", "3"},
                             {"2147483647", "0", "2147483647"},
                             {"2147483647", "1", "2147483647"},
                             {"2147483647", "2147483647", "2147483647"},
                             {"1073741824", "1073741823", "2147483647"},
                             {"1073741824", "1073741824", "2147483647"}};
    for (const SumCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        EXPECT_EQ(AnswerCount::Read(c.a).Plus(AnswerCount::Read(c.b)).Text(), c.sum);
        EXPECT_EQ(AnswerCount::Read(c.b).Plus(AnswerCount::Read(c.a)).Text(), c.sum);
    }
}

} // namespace
