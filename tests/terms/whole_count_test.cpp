// Which typed counts the random term printouts take.
#include "tests/support/case_printer.h"
#include "terms/whole_count.h"

#include <gtest/gtest.h>

namespace {

// One typed text and the count it should give, or nullopt where the text is refused.
struct CountCase {
    const char* typed;
    std::optional<qint64> count;
};
using test_support::PrintTo;

class WholeCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(WholeCountTest, ReadsWholeNumbersOnly)
{
    EXPECT_EQ(terms::WholeCount(QString::fromUtf8(GetParam().typed)), GetParam().count) << GetParam().typed;
}

// Accepted are surrounding blanks, one leading sign, leading zeros, zero and negatives; refused
// are empty or blank text, any fraction even "3.0", exponents, trailing words, a doubled sign, a
// value too big for qint64 (20 digits) and digits of another script.
INSTANTIATE_TEST_SUITE_P(Typed, WholeCountTest,
                         ::testing::Values(CountCase{"12", 12}, CountCase{" 3 ", 3}, CountCase{"+4", 4},
                                           CountCase{"-1", -1}, CountCase{"0", 0}, CountCase{"007", 7},
                                           CountCase{"", std::nullopt}, CountCase{"   ", std::nullopt},
                                           CountCase{"ten", std::nullopt}, CountCase{"2.5", std::nullopt},
                                           CountCase{"3.0", std::nullopt}, CountCase{"1e3", std::nullopt},
                                           CountCase{"5 terms", std::nullopt}, CountCase{"--5", std::nullopt},
                                           CountCase{"99999999999999999999", std::nullopt},
                                           CountCase{"٣", std::nullopt})); // digits of another script

} // namespace
