/*
 * Tests that stripNonWordChars turns punctuation into blanks one for one, so the output keeps the
 * input's length and every word stays at its place. A parameter table covers ASCII and typographic
 * marks that are blanked and those that stay, such as the apostrophe, the hyphen and curly single
 * quotes. Two more tests show that the text is first converted through the dictionary's encoding.
 */
#include "tests/support/case_printer.h"
#include "speller_fixture.h"

#include "spelling/magic_speller.h"

using namespace MagicSpeller;
using namespace Qt::StringLiterals;

struct Cleaning {
    const char* name;
    QString in;
    QString out;
};
using test_support::PrintTo;

class StripNonWordChars : public SpellerTest, public ::testing::WithParamInterface<Cleaning> {};

TEST_P(StripNonWordChars, KeepsTheLengthAndBlanksPunctuation)
{
    // An opened dictionary, even with no words, provides the encoding the cleaning converts
    // through; openWords gives UTF-8.
    openWords({});
    const QString cleaned = stripNonWordChars(GetParam().in);
    EXPECT_EQ(cleaned, GetParam().out);
    // Blanking, never removing, is what lets callers map positions in the cleaned text back onto
    // the original.
    EXPECT_EQ(cleaned.size(), GetParam().in.size());
}

INSTANTIATE_TEST_SUITE_P(Texts, StripNonWordChars,
                         ::testing::Values(Cleaning{"sentence", u"Hello, world!"_s, u"Hello  world "_s},
                                           Cleaning{"apostrophe", u"don't"_s, u"don't"_s},
                                           Cleaning{"hyphen", u"well-known"_s, u"well-known"_s},
                                           Cleaning{"parenthesis", u"(see p. 5)"_s, u" see p  5 "_s},
                                           Cleaning{"carriageReturn", u"one\rtwo"_s, u"one two"_s},
                                           Cleaning{"lineFeedAndTabStay", u"one\ntwo\tthree"_s, u"one\ntwo\tthree"_s},
                                           Cleaning{"asciiMarks", u"!\"(),./:;<>?[\\]{|}~"_s, QString(19, u' ')},
                                           Cleaning{"marksThatStay", u"#$%&*+=@^_`'-"_s, u"#$%&*+=@^_`'-"_s},
                                           Cleaning{"invertedMarks", u"\u00BFqu\u00E9?\u00A1s\u00ED!"_s,
                                                    u" qu\u00E9  s\u00ED "_s},
                                           Cleaning{"ellipsisAndDot", u"so\u2026 a\u00B7b"_s, u"so  a b"_s},
                                           Cleaning{"lowQuotes", u"\u201Aa\u201E"_s, u" a "_s},
                                           Cleaning{"curlyDoubleQuotes", u"\u201Chi\u201D"_s, u" hi "_s},
                                           Cleaning{"curlySingleQuotesStay", u"\u2018hi\u2019"_s, u"\u2018hi\u2019"_s},
                                           Cleaning{"empty", u""_s, u""_s}),
                         [](const auto& info) { return std::string(info.param.name); });

class CleaningEncoding : public SpellerTest {};

TEST_F(CleaningEncoding, MacRomanUnheldCharactersEndAsBlanks)
{
    // Converted first, each becomes a "?", which the cleaning then blanks.
    openItems({});
    // In Mac Roman, "ł" and "ź" become one "?" each and the emoji, two UTF-16 units, becomes two.
    // These and the comma all end as blanks, so eight units go in and eight come out.
    EXPECT_EQ(stripNonWordChars(u"\u0142\u00F3d\u017A, \U0001F600"_s), u" \u00F3d     "_s);
}

TEST_F(CleaningEncoding, Utf8KeepsEveryCharacter)
{
    // An item with this name and empty data switches the volume to UTF-8.
    openItems({{"encoding=UTF-8", {}}});
    // Only the comma is blanked; the Polish letters and both units of the emoji pass through.
    EXPECT_EQ(stripNonWordChars(u"\u0142\u00F3d\u017A, \U0001F600"_s), u"\u0142\u00F3d\u017A  \U0001F600"_s);
}
