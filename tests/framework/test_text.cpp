// The text and number helpers the program's code is written with.
#include "framework/text.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

struct ValCase {
    const char* text;
    double expected;
};

TEST(TextVal, ReadsTheLeadingNumber)
{
    // Val skips leading blanks and tabs and reads the longest number at the start. A sign counts
    // only with a digit right after it, and an exponent only with digits after "e", so "2e+x"
    // gives 2. Anything after the number, such as ",000" or ".7", is ignored.
    const ValCase cases[] = {
        {"12pt", 12}, {"", 0},       {" 3.5x", 3.5},   {"-2", -2},  {"abc", 0},       {"+7", 7},      {".5", 0.5},
        {"5.", 5},    {"1e3", 1000}, {"2e", 2},        {"2e+x", 2}, {"1,000", 1},     {"\t 42 ", 42}, {"-", 0},
        {"- 5", 0},   {"0042", 42},  {"3.25.7", 3.25}, {"x12", 0},  {"1.5E-1", 0.15},
    };
    for (const ValCase& c : cases)
        EXPECT_DOUBLE_EQ(fw::Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(TextVal, IgnoresTheUsersDecimalComma)
{
    QLocale saved;
    // A German default locale writes 2,5, but Val still takes only "." as the decimal point and
    // stops at the comma.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_DOUBLE_EQ(fw::Val("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(fw::Val("2,5"), 2);
    // Puts back the locale saved before, so later tests see the default unchanged.
    QLocale::setDefault(saved);
}

struct NumericCase {
    const char* text;
    bool numeric;
};

TEST(TextIsNumeric, WholeTextMustBeOneNumber)
{
    // Blanks at either end are allowed, but the rest must be one whole number: "12pt", "1 2" and
    // "1e" fail, and empty or blank text is not numeric.
    const NumericCase cases[] = {
        {"12", true},  {" 12 ", true},  {"-3.5", true}, {"1e5", true}, {".5", true},   {"", false},
        {"  ", false}, {"12pt", false}, {"abc", false}, {"-", false},  {"1 2", false}, {"1e", false},
    };
    for (const NumericCase& c : cases)
        EXPECT_EQ(fw::IsNumeric(QString::fromUtf8(c.text)), c.numeric) << '"' << c.text << '"';
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(TextFormat, WholeNumbersRoundedAndPadded)
{
    // With zeros-only patterns, the value is rounded half away from zero (2.5 to 3, -2.5 to -3)
    // and padded to the number of zeros ("00" turns -5 into -05). -0.4 rounds to 0 with no sign,
    // and longer numbers are not cut.
    const FormatCase cases[] = {
        {0, "0", "0"},      {42, "0", "42"},  {1234567, "0", "1234567"}, {2.5, "0", "3"},   {2.4, "0", "2"},
        {-2.5, "0", "-3"},  {-0.4, "0", "0"}, {66.9, "0", "67"},         {5, "00", "05"},   {59, "00", "59"},
        {123, "00", "123"}, {0, "00", "00"},  {-5, "00", "-05"},         {7, "000", "007"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(fw::Format(c.value, c.pattern), QString::fromUtf8(c.expected)) << c.value << " with " << c.pattern;
}

TEST(TextFormat, RejectsPatternsTheProgramNeverUses)
{
    // Any pattern other than zeros, the empty one included, throws std::invalid_argument.
    for (const char* pattern : {"", "#", "0.00", "0%", "#,##0"})
        EXPECT_THROW(fw::Format(1, pattern), std::invalid_argument) << pattern;
}

TEST(TextStr, WholeValuesHaveNoDecimals)
{
    // Whole values print with no decimal point, and 1e20 uses the exponent form.
    const std::pair<double, const char*> cases[] = {
        {12, "12"}, {-3, "-3"}, {0, "0"}, {2.5, "2.5"}, {-0.25, "-0.25"}, {1e20, "1e+20"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(fw::Str(value), QString::fromUtf8(expected)) << value;
}

struct MidCase {
    const char* text;
    int start;
    int length; // -1: the overload without a length
    const char* expected;
};

TEST(TextMid, OneBasedWithStartBelowOneCountingAsOne)
{
    // The start is one-based, and a start below one counts as one without shortening the length,
    // so -4 with length 2 gives "He". A start past the end, a length of zero or less, or empty
    // text gives an empty string.
    const MidCase cases[] = {
        {"Hello", 1, -1, "Hello"}, {"Hello", 2, -1, "ello"}, {"Hello", 0, -1, "Hello"},
        {"Hello", -4, 2, "He"},    {"Hello", 2, 3, "ell"},   {"Hello", 4, 10, "lo"},
        {"Hello", 6, -1, ""},      {"Hello", 9, 2, ""},      {"Hello", 2, 0, ""},
        {"Hello", 2, -3, ""},      {"", 1, 1, ""},
    };
    for (const MidCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString got = c.length == -1 ? fw::Mid(text, c.start) : fw::Mid(text, c.start, c.length);
        EXPECT_EQ(got, QString::fromUtf8(c.expected)) << c.text << ' ' << c.start << ' ' << c.length;
    }
}

TEST(TextLeftRightLen, CountCharacters)
{
    EXPECT_EQ(fw::Left("Hello", 2), "He");
    EXPECT_EQ(fw::Left("Hello", 9), "Hello");
    EXPECT_EQ(fw::Left("Hello", 0), "");
    // A negative count gives nothing.
    EXPECT_EQ(fw::Left("Hello", -1), "");
    EXPECT_EQ(fw::Right("Hello", 3), "llo");
    EXPECT_EQ(fw::Right("Hello", 9), "Hello");
    EXPECT_EQ(fw::Right("Hello", -2), "");
    EXPECT_EQ(fw::Len(""), 0);
    // Len counts characters, so Grüße gives 5.
    EXPECT_EQ(fw::Len(QString::fromUtf8("Grüße")), 5);
}

struct FieldCase {
    const char* text;
    const char* separator;
    int count;
    std::vector<const char*> fields;
};

TEST(TextFields, EmptyPiecesCount)
{
    // A separator at either end or twice in a row makes an empty field, and separators match
    // regardless of case, as "aXbxc" shows. Empty text has no fields, and an empty separator
    // leaves the whole text as one field.
    const FieldCase cases[] = {
        {"a,,b", ",", 3, {"a", "", "b"}},
        {"a,b,", ",", 3, {"a", "b", ""}},
        {",a", ",", 2, {"", "a"}},
        {"abc", ",", 1, {"abc"}},
        {"", ",", 0, {}},
        {"ab  cd  ef", " ", 5, {"ab", "", "cd", "", "ef"}},
        {"one--two--three", "--", 3, {"one", "two", "three"}},
        {"aXbxc", "x", 3, {"a", "b", "c"}},
        {"word\tsuggestion", "\t", 2, {"word", "suggestion"}},
        {"abc", "", 1, {"abc"}},
    };
    for (const FieldCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString separator = QString::fromUtf8(c.separator);
        EXPECT_EQ(fw::CountFields(text, separator), c.count) << c.text;
        for (int n = 1; n <= static_cast<int>(c.fields.size()); ++n)
            EXPECT_EQ(fw::NthField(text, separator, n), QString::fromUtf8(c.fields[n - 1])) << c.text << " field " << n;
        // Field numbers outside 1 to the count, 0 included, give an empty string.
        EXPECT_EQ(fw::NthField(text, separator, c.count + 1), "") << c.text;
        EXPECT_EQ(fw::NthField(text, separator, 0), "") << c.text;
    }
}

TEST(TextTrimAndCase, EndsAndLetters)
{
    // Trim removes the CR at either end along with the blanks and tabs, and keeps the blank
    // between words.
    const QString padded = QString(" \t") + fw::kCR + "a b" + fw::kCR + "  ";
    EXPECT_EQ(fw::Trim(padded), "a b");
    EXPECT_EQ(fw::LTrim(padded), QString("a b") + fw::kCR + "  ");
    EXPECT_EQ(fw::RTrim(padded), QString(" \t") + fw::kCR + "a b");
    EXPECT_EQ(fw::Trim("   "), "");
    // Case change covers letters beyond ASCII too.
    EXPECT_EQ(fw::Uppercase(QString::fromUtf8("Chapter ä1")), QString::fromUtf8("CHAPTER Ä1"));
    EXPECT_EQ(fw::Lowercase(QString::fromUtf8("ALL Ö")), QString::fromUtf8("all ö"));
}

TEST(TextCompare, PlainEqualityIgnoresCaseStrCompDoesNot)
{
    EXPECT_TRUE(fw::Same("All", "ALL"));
    EXPECT_TRUE(fw::Same(QString::fromUtf8("Äpfel"), QString::fromUtf8("äPFEL")));
    // Same ignores case but not a trailing blank.
    EXPECT_FALSE(fw::Same("All", "All "));

    struct Case {
        const char* a;
        const char* b;
        int mode;
        int expected;
    };
    // Mode 0 compares code points, so "abc" is above "ABC" (97 against 65) and "a" is above "B".
    // Mode 1 ignores case, so "abc" equals "ABC" and "a" is below "B".
    const Case cases[] = {
        {"abc", "abc", 0, 0},  {"abc", "ABC", 0, 1}, {"ABC", "abc", 0, -1}, {"a", "B", 0, 1},
        {"abc", "abd", 0, -1}, {"abc", "ABC", 1, 0}, {"a", "B", 1, -1},     {"", "a", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::StrComp(c.a, c.b, c.mode), c.expected) << c.a << " vs " << c.b << " mode " << c.mode;
}

TEST(TextNumbers, ToInt32TruncatesTowardZeroAndSaturates)
{
    // Fractions are cut toward zero. Values past the int32 range, infinity included, give the
    // limit on their side, and NaN gives 0.
    const std::pair<double, std::int32_t> cases[] = {
        {66.999, 66},
        {-2.7, -2},
        {0.0, 0},
        {99.99999999999999, 99},
        {3e10, std::numeric_limits<std::int32_t>::max()},
        {-3e10, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(fw::ToInt32(value), expected) << value;
    // The score rule: 100 / 97 * 97 falls just below 100.
    EXPECT_EQ(fw::ToInt32(100.0 / 97 * 97), 99);
}

TEST(TextNumbers, FloorRoundsDown)
{
    // 59/60 floors to 0 and 125/60, about 2.08, to 2, while negative values go down, so -0.5 gives
    // -1.
    EXPECT_DOUBLE_EQ(fw::Floor(59 / 60.0), 0);
    EXPECT_DOUBLE_EQ(fw::Floor(125 / 60.0), 2);
    EXPECT_DOUBLE_EQ(fw::Floor(-0.5), -1);
}

TEST(TextSearch, InStrIsOneBasedAndIgnoresCase)
{
    struct Case {
        int start;
        const char* text;
        const char* find;
        int expected;
    };
    // The start is one-based and a start below one counts as one, and case is ignored. No match
    // after the start, an empty search text or empty text gives 0.
    const Case cases[] = {
        {1, "Hello World", "world", 7}, {1, "Hello", "l", 3}, {4, "Hello", "l", 4}, {5, "Hello", "l", 0},
        {0, "Hello", "h", 1},           {1, "Hello", "", 0},  {9, "Hello", "o", 0}, {1, "", "a", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::InStr(c.start, c.text, c.find), c.expected) << c.text << ' ' << c.find << ' ' << c.start;
    // The overload without a start begins at 1.
    EXPECT_EQ(fw::InStr("Hello", "LLO"), 3);
}

TEST(TextSearch, ReplaceFirstOrAllIgnoringCase)
{
    // Replace changes only the first match regardless of case, which in "b-A-a" is the "A".
    EXPECT_EQ(fw::Replace("a-A-a", "a", "x"), "x-A-a");
    EXPECT_EQ(fw::Replace("b-A-a", "a", "x"), "b-x-a");
    EXPECT_EQ(fw::ReplaceAll("a-A-a", "a", "x"), "x-x-x");
    // The inserted text is not searched again, so one quote becomes two and no more.
    EXPECT_EQ(fw::ReplaceAll("it's", "'", "''"), "it''s");
    // An empty search text leaves the text as it is.
    EXPECT_EQ(fw::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(fw::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(fw::ReplaceAll("abc", "z", "x"), "abc");
}

TEST(TextCharacters, ChrAscAndCR)
{
    // CR is the single character 13.
    EXPECT_EQ(fw::CR(), QString(QChar(13)));
    EXPECT_EQ(fw::CR().size(), 1);
    EXPECT_EQ(fw::Chr(65), "A");
    EXPECT_EQ(fw::Chr(13), fw::CR());
    EXPECT_EQ(fw::Asc("A"), 65);
    EXPECT_EQ(fw::Asc("abc"), 97);
    EXPECT_EQ(fw::Asc(""), 0);
    // Code points above FFFF come back whole through Chr and Asc. Asc reads only the first
    // character, 97 for "abc", and gives 0 for empty text.
    EXPECT_EQ(fw::Asc(fw::Chr(0x1F600)), 0x1F600);
    EXPECT_EQ(fw::Asc(fw::Chr(0xE9)), 0xE9);
    // Values outside 0 to 10FFFF give an empty string.
    EXPECT_EQ(fw::Chr(-1), "");
    EXPECT_EQ(fw::Chr(0x110000), "");
}

} // namespace
