/*
 * Tests the speller's word-distance and word-comparison routines against fixed and random cases.
 * Each parameterized pair goes to EditDistance in both argument orders and to the one-row table
 * spelling::LevenshteinByRow. A seeded random run then checks the bit-parallel
 * spelling::DistanceFrom against that same table. compareWords is checked against fixed string
 * results, and MagicSpeller_isUppercase against a table of first-character codes. The shared
 * test_support::PrintTo lets gtest print a failing parameter.
 */
#include "tests/support/case_printer.h"
#include "spelling/core/word_distance.h"
#include "spelling/magic_speller.h"

#include <gtest/gtest.h>
#include <random>

using namespace MagicSpeller;
using namespace Qt::StringLiterals;

// One pair and its expected distance; because both argument orders are checked, each case covers a
// and b swapped.
struct Distance {
    QString a;
    QString b;
    int expected;
};
using test_support::PrintTo;

class EditDistanceOf : public ::testing::TestWithParam<Distance> {};

TEST_P(EditDistanceOf, IsTheLevenshteinDistance)
{
    EXPECT_EQ(EditDistance(GetParam().a, GetParam().b), GetParam().expected);
    EXPECT_EQ(EditDistance(GetParam().b, GetParam().a), GetParam().expected);
    EXPECT_EQ(spelling::LevenshteinByRow(GetParam().a, GetParam().b), GetParam().expected);
}

// "ab"/"ba" expects 2, so swapping two neighbours costs two edits, not one; "a"/"A" expects 1, so
// case counts; "café"/"cafe" is one substitution.
INSTANTIATE_TEST_SUITE_P(Pairs, EditDistanceOf,
                         ::testing::Values(Distance{u"book"_s, u"back"_s, 2}, Distance{u"saturday"_s, u"sunday"_s, 3},
                                           Distance{u""_s, u"abc"_s, 3}, Distance{u""_s, u""_s, 0},
                                           Distance{u"ab"_s, u"ba"_s, 2}, Distance{u"a"_s, u"A"_s, 1},
                                           Distance{u"kitten"_s, u"kitten"_s, 0},
                                           Distance{u"kitten"_s, u"sitting"_s, 3}, Distance{u"teh"_s, u"then"_s, 2},
                                           Distance{u"caf\u00E9"_s, u"cafe"_s, 1},
                                           // A character outside the basic plane counts once.
                                           Distance{u"a\U0001F600b"_s, u"ab"_s, 1},
                                           Distance{u"\U0001F600"_s, u"\U0001F601"_s, 1}));

// The bit-parallel distance must give the one-row table's number for every
// pair: short and long words (past 64 units the table is used directly),
// ASCII and other letters, and characters outside the basic plane.
TEST(EditDistance, AgreesWithTheOneRowTableOnRandomWords)
{
    // Ten UTF-16 units: nine single-unit characters, then one character outside the basic plane
    // that takes the last two units.
    const QString alphabet = u"abcAB\u00E9\u00DF'\U0001F600"_s;
    // The fixed seed of 7 makes every run draw the same words, so a failure repeats.
    std::mt19937 random(7);
    auto randomWord = [&](int maxLength) {
        QString word;
        const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
        for (int i = 0; i < length; ++i) {
            // The draw runs from 0 to size() − 2, which is 8. Indexes 0 to 7 are single units and
            // 8 starts the surrogate pair, so each of the nine characters is equally likely.
            const int at = std::uniform_int_distribution<int>(0, alphabet.size() - 2)(random);
            // The last two units are one surrogate pair; keep it whole.
            word += at == alphabet.size() - 2 ? alphabet.right(2) : alphabet.mid(at, 1);
        }
        return word;
    };
    for (int round = 0; round < 3000; ++round) {
        // Every third round a may reach 80 characters and every fifth round b may, so long against
        // short, short against long and, in rounds divisible by 15, long against long all occur.
        const QString a = randomWord(round % 3 == 0 ? 80 : 12);
        const QString b = randomWord(round % 5 == 0 ? 80 : 12);
        // DistanceFrom is built once from a and then asked for its distance to b.
        const spelling::DistanceFrom from(a);
        // ASSERT stops the loop at the first disagreement and prints both words.
        ASSERT_EQ(from.to(b), spelling::LevenshteinByRow(a, b)) << a.toStdString() << " / " << b.toStdString();
    }
}

// The expected compareWords result as a string; it is empty when either word is empty.
struct QuickScore {
    QString a;
    QString b;
    QString expected;
};
using test_support::PrintTo;

class CompareWordsOf : public ::testing::TestWithParam<QuickScore> {};

TEST_P(CompareWordsOf, CountsEqualBeginningAndEnd)
{
    // The expected values fit 60 less the length of the equal beginning and less that of the equal
    // end, compared without case. "abcde"/"abxde" gives 60 − 2 − 2 = 56, and forty equal letters
    // give 60 − 40 − 40 = −20.
    EXPECT_EQ(compareWords(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CompareWordsOf,
    ::testing::Values(QuickScore{u"abcde"_s, u"abxde"_s, u"56"_s}, QuickScore{u"abc"_s, u"abd"_s, u"58"_s},
                      QuickScore{u"ab"_s, u"cab"_s, u"58"_s}, QuickScore{u"hello"_s, u"hello"_s, u"50"_s},
                      QuickScore{u"Hello"_s, u"hELLO"_s, u"50"_s}, QuickScore{u"abc"_s, u"abcd"_s, u"57"_s},
                      QuickScore{u"xyz"_s, u"abc"_s, u"60"_s},
                      QuickScore{QString(40, u'a'), QString(40, u'a'), u"-20"_s}, QuickScore{u""_s, u"abc"_s, u""_s},
                      QuickScore{u"abc"_s, u""_s, u""_s}));

struct CaseCode {
    int code;
    bool upper;
};
using test_support::PrintTo;

class UppercaseTest : public ::testing::TestWithParam<CaseCode> {};

TEST_P(UppercaseTest, JudgesTheFirstCharacterByItsCode)
{
    // The code becomes the first character, followed by lower-case "xyz", so only that first
    // character can decide the result.
    const QString s = QString(QChar(GetParam().code)) + u"xyz"_s;
    EXPECT_EQ(MagicSpeller_isUppercase(s), GetParam().upper) << GetParam().code;
}

// 65 and 90 are ASCII A and Z, with 64 and 91 just outside them; codes above 127 are set directly
// as QChar values, each with its own fixed expected result.
INSTANTIATE_TEST_SUITE_P(Codes, UppercaseTest,
                         ::testing::Values(CaseCode{65, true}, CaseCode{90, true}, CaseCode{77, true},
                                           CaseCode{64, false}, CaseCode{91, false}, CaseCode{97, false},
                                           CaseCode{122, false}, CaseCode{132, true}, CaseCode{133, true},
                                           CaseCode{134, true}, CaseCode{153, true}, CaseCode{155, true},
                                           CaseCode{165, true}, CaseCode{131, false}, CaseCode{135, false},
                                           CaseCode{152, false}, CaseCode{156, false}, CaseCode{164, false},
                                           CaseCode{0xC9, false}));

TEST(Uppercase, OnlyTheFirstCharacterCounts)
{
    EXPECT_FALSE(MagicSpeller_isUppercase(u"aBC"_s));
    EXPECT_TRUE(MagicSpeller_isUppercase(u"Abc"_s));
    // An empty string has no first character and counts as not uppercase.
    EXPECT_FALSE(MagicSpeller_isUppercase(u""_s));
}
