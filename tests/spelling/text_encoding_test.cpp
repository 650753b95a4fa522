/*
 * Tests the two text encodings a dictionary may use. In Mac Roman each of the 256 byte values maps
 * to its own character and back, and a table checks single characters against their codes.
 * Converting replaces each UTF-16 unit an encoding cannot hold with one "?", so text never changes
 * length. UTF-8 holds every valid character and replaces only a lone surrogate. The list of known
 * encodings gives Mac Roman and UTF-8 by their internet names.
 */
#include "tests/support/case_printer.h"
#include "spelling/core/text_encoding.h"

#include <QStringList>
#include <gtest/gtest.h>

using spelling::MacRomanEncoding;
using spelling::Utf8Encoding;
using namespace Qt::StringLiterals;

TEST(MacRomanEncoding, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    // Every byte value in order. If two bytes decoded to the same character, encoding could not
    // give back all 256 distinct bytes.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = MacRomanEncoding().decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(MacRomanEncoding().encode(text), all);
    // Every decoded character is one the encoding holds.
    EXPECT_EQ(MacRomanEncoding().convert(text), text);
}

struct MacRomanCode {
    char16_t character;
    int code;
};
using test_support::PrintTo;

class MacRomanCodes : public ::testing::TestWithParam<MacRomanCode> {};

TEST_P(MacRomanCodes, CharacterHasItsCode)
{
    const QString text(QChar(GetParam().character));
    const QByteArray bytes = MacRomanEncoding().encode(text);
    // A character Mac Roman holds is always one byte.
    ASSERT_EQ(bytes.size(), 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), GetParam().code);
    // The code must also decode back to the same character, not only encode to it.
    EXPECT_EQ(MacRomanEncoding().decode(bytes), text);
}

// The punctuation the cleaning of a text depends on, and a few letters.
INSTANTIATE_TEST_SUITE_P(PublishedTable, MacRomanCodes,
                         ::testing::Values(MacRomanCode{u'\u00BF', 192}, MacRomanCode{u'\u00A1', 193},
                                           MacRomanCode{u'\u2026', 201}, MacRomanCode{u'\u00B7', 225},
                                           MacRomanCode{u'\u201A', 226}, MacRomanCode{u'\u201E', 227},
                                           MacRomanCode{u'\u201C', 210}, MacRomanCode{u'\u201D', 211},
                                           MacRomanCode{u'\u00C4', 128}, MacRomanCode{u'\u00E9', 142},
                                           MacRomanCode{u'\u02C7', 255}, MacRomanCode{u'A', 65}));

struct Conversion {
    const char* name;
    QString in;
    QString macRoman;
    QString utf8;
};
using test_support::PrintTo;

class EncodingConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(EncodingConversion, UnheldCharactersBecomeOneQuestionMarkEach)
{
    const Conversion& c = GetParam();
    EXPECT_EQ(MacRomanEncoding().convert(c.in), c.macRoman);
    EXPECT_EQ(Utf8Encoding().convert(c.in), c.utf8);
    // Lengths count UTF-16 units: the emoji is two units and becomes two question marks, so the
    // length stays the same.
    EXPECT_EQ(MacRomanEncoding().convert(c.in).size(), c.in.size());
    EXPECT_EQ(Utf8Encoding().convert(c.in).size(), c.in.size());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EncodingConversion,
    ::testing::Values(Conversion{"ascii", u"plain text"_s, u"plain text"_s, u"plain text"_s},
                      Conversion{"heldAccent", u"\u00E9clair"_s, u"\u00E9clair"_s, u"\u00E9clair"_s},
                      Conversion{"polishL", u"\u0142\u00F3d\u017A"_s, u"?\u00F3d?"_s, u"\u0142\u00F3d\u017A"_s},
                      Conversion{"emoji", u"a\U0001F600b"_s, u"a??b"_s, u"a\U0001F600b"_s},
                      Conversion{"loneSurrogate", u"x"_s + QChar(0xD800) + u"y"_s, u"x?y"_s, u"x?y"_s}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MacRomanEncoding, EncodesUnheldCharacterAsQuestionMark)
{
    // Encoding uses the same one-"?" replacement as convert, so no unheld character is dropped or
    // makes encoding fail.
    EXPECT_EQ(MacRomanEncoding().encode(u"a\u0142b"_s), QByteArray("a?b"));
}

TEST(KnownEncodings, NameMacRomanAndUtf8)
{
    QStringList names;
    // The order is part of the check: Mac Roman comes first.
    for (const auto* encoding : spelling::KnownEncodings())
        names << encoding->internetName();
    EXPECT_EQ(names, (QStringList{"macintosh", "UTF-8"}));
}
