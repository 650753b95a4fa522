/*
 * Tests wordSpelledWrong, which decides whether one word is misspelt and, when asked, fills the
 * suggestion list. Some words are answered at once without any look-up, such as the empty word,
 * single letters, the numbers and zero-holding words in the table, and doubled hyphens. Every
 * other word is looked up without regard to case in the user dictionary and in one list only, the
 * start list for its length and first letter. Absent lists count as empty, list lines are never
 * trimmed, and characters the encoding lacks are looked up as "?".
 */
#include "tests/support/case_printer.h"
#include "speller_fixture.h"

#include "spelling/core/word_list_names.h"
#include "spelling/magic_speller.h"

#include <QDir>

using namespace MagicSpeller;
using namespace Qt::StringLiterals;

class WordCheck : public SpellerTest {};

struct EarlyAnswer {
    const char* name;
    QString word;
};
using test_support::PrintTo;

class EarlyAnswers : public WordCheck, public ::testing::WithParamInterface<EarlyAnswer> {};

// None of these words is in the dictionary, yet none is flagged.
TEST_P(EarlyAnswers, AreNeverMisspelled)
{
    openWords({"hello"});
    EXPECT_FALSE(wordSpelledWrong(GetParam().word, false));
    EXPECT_FALSE(wordSpelledWrong(GetParam().word, true));
    // These answers do not go through suggestions: the list stays empty even when suggestions are
    // asked for.
    EXPECT_TRUE(MagicSpeller_wordSuggestions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Words, EarlyAnswers,
                         ::testing::Values(EarlyAnswer{"empty", ""}, EarlyAnswer{"oneLetter", "a"},
                                           EarlyAnswer{"oneCapital", "Q"}, EarlyAnswer{"ordinal", "1st"},
                                           EarlyAnswer{"number", "42"}, EarlyAnswer{"negative", "-7"},
                                           EarlyAnswer{"plusSign", "+3x"}, EarlyAnswer{"decimal", ".5mm"},
                                           EarlyAnswer{"holdsZero", "B0B"}, EarlyAnswer{"zeroFirst", "0x"},
                                           EarlyAnswer{"doubleHyphen", "well--known"},
                                           EarlyAnswer{"onlyHyphens", "--"}),
                         [](const auto& info) { return std::string(info.param.name); });

class LookedUpLikeAnyWord : public WordCheck, public ::testing::WithParamInterface<const char*> {};

// Words that merely look numeric are looked up: flagged when absent, passed when present.
TEST_P(LookedUpLikeAnyWord, FlaggedOnlyWhenAbsent)
{
    const QString word = QString::fromUtf8(GetParam());
    openWords({"hello"});
    EXPECT_TRUE(wordSpelledWrong(word, false));
    // The state is cleared between the two opens so that the second starts like a fresh test.
    ResetSpeller();
    openWords({"hello", word});
    EXPECT_FALSE(wordSpelledWrong(word, false));
}

// Each differs from an early answer: "A1" and "e5" start with a letter, "x-7" has a letter before
// the sign, "..5" has two points, "-." holds no digit, and "a-b" has a single hyphen.
INSTANTIATE_TEST_SUITE_P(Words, LookedUpLikeAnyWord, ::testing::Values("A1", "x-7", "..5", "-.", "a-b", "e5"));

TEST_F(WordCheck, NoDictionaryFlagsNothing)
{
    // No dictionary is open after SetUp's reset, and then nothing is flagged.
    EXPECT_FALSE(wordSpelledWrong("qwxz", false));
    EXPECT_FALSE(wordSpelledWrong("qwxz", true));
}

TEST_F(WordCheck, LetterCaseDoesNotMatter)
{
    openWords({"hello", "Paris"});
    for (const char* word : {"hello", "Hello", "HELLO", "hElLo", "paris", "PARIS"})
        EXPECT_FALSE(wordSpelledWrong(word, false)) << word;
    EXPECT_TRUE(wordSpelledWrong("helo", false));
}

TEST_F(WordCheck, LinesAreNeverTrimmed)
{
    openItems({ListItem("letters_5_f_o_start", {"hello ", " world"})});
    // "hello " sits in the very list "hello" is looked up in, yet the trailing space stops it from
    // matching in any case.
    for (const char* word : {"hello", "Hello", "HELLO", "world"})
        EXPECT_TRUE(wordSpelledWrong(word, false)) << word;
}

struct ListChoice {
    const char* name;
    QString word;
    QString list;
};
using test_support::PrintTo;

class ListChosen : public WordCheck, public ::testing::WithParamInterface<ListChoice> {};

// The word stands only in the list it should be looked up in: it passes.
TEST_P(ListChosen, WordPassesFromItsStartList)
{
    // Only the encoding item and this one list exist.
    openItems({{"encoding=UTF-8", {}}, ListItem(GetParam().list, {GetParam().word})});
    EXPECT_FALSE(wordSpelledWrong(GetParam().word, false));
}

// Every other list holds it, but not the right one: it is flagged.
TEST_P(ListChosen, WordInEveryOtherListIsFlagged)
{
    std::vector<spelling::VolumeItem> items{{"encoding=UTF-8", {}}};
    // The word is written into 83 lists, every one except its own.
    for (const QString& name : spelling::AllListNames()) {
        if (name != GetParam().list)
            items.push_back(ListItem(name, {GetParam().word}));
    }
    openItems(items);
    EXPECT_TRUE(wordSpelledWrong(GetParam().word, false));
}

// "Over" uses the same list as "over", and fifteen- and twenty-letter words share the 15plus list.
INSTANTIATE_TEST_SUITE_P(Words, ListChosen,
                         ::testing::Values(ListChoice{"zebra", u"zebra"_s, u"letters_5_p_z_start"_s},
                                           ListChoice{"over", u"over"_s, u"letters_4_f_o_start"_s},
                                           ListChoice{"pear", u"pear"_s, u"letters_4_p_z_start"_s},
                                           ListChoice{"else", u"else"_s, u"letters_4_a_e_start"_s},
                                           ListChoice{"capitalOver", u"Over"_s, u"letters_4_f_o_start"_s},
                                           ListChoice{"apostrophe", u"'tis"_s, u"letters_4_a_e_start"_s},
                                           ListChoice{"accented", u"\u00E9clair"_s, u"letters_6_p_z_start"_s},
                                           ListChoice{"twoLetters", u"ox"_s, u"letters_2_f_o_start"_s},
                                           ListChoice{"fourteen", u"characteristic"_s, u"letters_14_a_e_start"_s},
                                           ListChoice{"fifteen", u"fifteenletterss"_s, u"letters_15plus_f_o_start"_s},
                                           ListChoice{"twenty", u"internationalization"_s,
                                                      u"letters_15plus_f_o_start"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordCheck, MissingListReadsAsNoWords)
{
    // Only the four-letter lists exist.
    openItems({ListItem("letters_4_f_o_start", {"over"})});
    EXPECT_FALSE(wordSpelledWrong("over", false));
    // The five-letter list for "hello" is absent and counts as empty, so the word is flagged and
    // the check does not fail.
    EXPECT_TRUE(wordSpelledWrong("hello", false));
}

TEST_F(WordCheck, AskingForSuggestionsFillsThemOnlyForAMisspelledWord)
{
    openWords({"hello", "help"});
    MagicSpeller_wordSuggestions = QStringList{"earlier"};
    EXPECT_FALSE(wordSpelledWrong("hello", true));
    // A correct word leaves the list untouched even when suggestions are asked for.
    EXPECT_EQ(MagicSpeller_wordSuggestions, QStringList{"earlier"});
    EXPECT_TRUE(wordSpelledWrong("helo", false));
    EXPECT_EQ(MagicSpeller_wordSuggestions, QStringList{"earlier"});
    EXPECT_TRUE(wordSpelledWrong("helo", true));
    // Both are one edit from "helo". Lists of the word's own length are searched first, so "help"
    // comes before "hello".
    EXPECT_EQ(MagicSpeller_wordSuggestions, (QStringList{"help", "hello"}));
}

TEST_F(WordCheck, UnheldCharacterIsLookedUpAsQuestionMark)
{
    // Mac Roman has no "ł": the look-up form holds "?" in its place.
    openItems({ListItem("letters_4_a_e_start", {"??dz"})});
    EXPECT_FALSE(wordSpelledWrong(u"\u0142\u0142dz"_s, false));
}
