// The statistics text and its counts, line by line, from given counts.
#include "bankstats/statistics_text.h"

#include "framework/text.h"

#include <gtest/gtest.h>

namespace {

using results::BankCounts;
using results::DescribeStatistics;

// Joins the expected lines end to end, so each case can list the panel's lines in order with their
// line breaks written out.
QString Lines(std::initializer_list<QString> lines)
{
    QString text;
    for (const QString& line : lines)
        text += line;
    return text;
}

// One line break as the framework writes it; RR is the blank line that ends most lines of the
// panel.
const QString R = fw::CR();
const QString RR = fw::CR() + fw::CR();
const QString kHyphens = "------------------------------------";
// The shared tail of the closing line, which follows the whole bank's count in every case.
const QString kClosing = " Questions in Ardenvale Zeltmark Level 1 Quorvane Version 4.0";

// One panel to build: the name shown, whether it stands for the whole bank, the counts, and the
// exact text expected.
struct TextCase {
    const char* name;
    const char* shown;
    bool wholeBank;
    BankCounts counts;
    QString expected;
};

// Lets gtest print a failing case by its name rather than by its bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class StatisticsTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StatisticsTextTest, BuildsTheLinesOfThePanel)
{
    const TextCase& c = GetParam();
    // Compares the whole text, so a changed break or space in any line fails the case.
    EXPECT_EQ(DescribeStatistics(c.shown, c.wholeBank, c.counts).text, c.expected);
}

// Read from the expected texts, the counts run: bank total, chapter count, wrong, unanswered,
// answered, correct. The whole-bank cases show the bank total, not the chapter count. "WholeBank"
// has 0 for the chapter yet says 150, and "SingleQuestionBank" has 5 yet says 1. The percent is
// correct over answered: 80 of 100 gives 80%, and 2 of 3 gives 67%. With no wrong answer, one "not
// answered any question incorrectly" line replaces both the wrong line and the correct line.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatisticsTextTest,
    ::testing::Values(
        // 150 questions, 100 answered, 20 of them wrongly: the whole-bank wording.
        TextCase{"WholeBank",
                 "All",
                 true,
                 {150, 0, 20, 50, 100, 80},
                 Lines({"All has 150 questions." + RR, "20  Incorectly Answered Questions." + R,
                        "80  Correctly Answered Questions." + RR, kHyphens + R, "100  Total Questions Answered." + RR,
                        "50 Unanswered Questions." + RR, "80%  From All Questions Answered" + RR,
                        "There are 150" + kClosing + RR})},
        TextCase{"Chapter",
                 "Anatomy",
                 false,
                 {150, 12, 1, 9, 3, 2},
                 Lines({"Anatomy has 12 questions." + RR, "1  Incorrectly Answered Questions." + R,
                        "2  Correctly Answered Questions." + RR, kHyphens + R, "3  Total Questions Answered." + RR,
                        "9 Unanswered Questions." + RR, "67%  From All Questions Answered" + RR,
                        "There are 150" + kClosing + RR})},
        // Nothing wrong, nothing answered: no correct line and no percent line.
        TextCase{"NothingAnswered",
                 "Anatomy",
                 false,
                 {7, 0, 0, 0, 0},
                 Lines({"Anatomy has 0 questions." + RR,
                        "You have not answered any question incorrectly in chapter Anatomy." + RR, kHyphens + R,
                        "0  Total Questions Answered." + RR, "0 Unanswered Questions." + RR,
                        "There are 7" + kClosing + RR})},
        // A bank of one question: the singular counts the bank for "All".
        TextCase{
            "SingleQuestionBank",
            "All",
            true,
            {1, 5, 0, 1, 0},
            Lines({"All has 1 question." + RR, "You have not answered any question incorrectly in chapter All." + RR,
                   kHyphens + R, "0  Total Questions Answered." + RR, "1 Unanswered Questions." + RR,
                   "There are 1" + kClosing + RR})},
        // Marked wrong but never answered: the correct count comes from the
        // rows, never below zero.
        TextCase{"MarkedWrongNotAnswered",
                 "Cardio",
                 false,
                 {4, 1, 2, 0, 1, 0},
                 Lines({"Cardio has 1 question." + RR, "2  Incorrectly Answered Questions." + R,
                        "0  Correctly Answered Questions." + RR, kHyphens + R, "1  Total Questions Answered." + RR,
                        "0 Unanswered Questions." + RR, "0%  From All Questions Answered" + RR,
                        "There are 4" + kClosing + RR})}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(StatisticsCountsTest, HiddenFieldsCarryTheCountsAsWholeNumbers)
{
    // The same counts come back as text for the hidden fields; the percent is 2 correct of 3
    // answered.
    const results::BankStatistics s = DescribeStatistics("Anatomy", false, {30, 10, 1, 4, 3, 2});
    EXPECT_EQ(s.incorrect, "1");
    EXPECT_EQ(s.unanswered, "4");
    EXPECT_EQ(s.answered, "3");
    EXPECT_EQ(s.correct, "2");
    EXPECT_EQ(s.percent, "67") << "66.7 rounds to 67";
    EXPECT_EQ(DescribeStatistics("Anatomy", false, {30, 10, 1, 4, 8, 7}).percent, "88") << "87.5 rounds up";
    // With answered at 0, the percent field is empty rather than a number.
    EXPECT_EQ(DescribeStatistics("Anatomy", false, {30, 10, 0, 10, 0}).percent, "")
        << "no percentage without an answered question";
}

} // namespace
