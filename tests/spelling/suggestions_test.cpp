/*
 * Tests how getSuggestions ranks candidates for a misspelt word. Candidates come from the user
 * dictionary and from the word lists keyed by length and by a letter at either end. Each hit is
 * added to initialSuggestions as "score<TAB>word" in discovery order. The best 2m entries are
 * taken, in order of numeric score with discovery order breaking ties; repeats are then dropped
 * and the first m words are returned. Because of this, a word found several times can crowd others
 * out. Further tests cover letter case, which lengths are searched, how many letters a candidate
 * must share, and faster mode.
 */
#include "tests/support/case_printer.h"
#include "speller_fixture.h"

#include "spelling/magic_speller.h"

#include <QDir>
#include <QFile>
#include <algorithm>

using namespace MagicSpeller;
using namespace Qt::StringLiterals;

class Suggestions : public SpellerTest {
protected:
    // getSuggestions reads the maximum from the global, so it is set before each call; the result
    // is read back from the suggestions global.
    QStringList suggest(const QString& word, int max = 5)
    {
        MagicSpeller_maxSuggestions = max;
        getSuggestions(word);
        return MagicSpeller_wordSuggestions;
    }
};

// Distances to "teh": tea, ten, heh, eh, tech 1; the, bah, then, tent 2.
// Found in this order: the tea ten (3-letter start), bah heh (3-letter end),
// eh (2-letter end), tech then tent (4-letter start), tech (4-letter end).
const QStringList kTehWords{"the", "tea", "ten", "tech", "eh", "then", "tent", "bah", "heh"};

struct Ranked {
    const char* name;
    QString word;
    int max;
    QStringList expected;
};
using test_support::PrintTo;

class RankedSuggestions : public Suggestions, public ::testing::WithParamInterface<Ranked> {};

TEST_P(RankedSuggestions, ComeBestFirstAndInDiscoveryOrder)
{
    openWords(kTehWords);
    EXPECT_EQ(suggest(GetParam().word, GetParam().max), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Teh, RankedSuggestions,
                         ::testing::Values(Ranked{"fiveBest", "teh", 5, {"tea", "ten", "heh", "eh", "tech"}},
                                           Ranked{"threeBest", "teh", 3, {"tea", "ten", "heh"}},
                                           Ranked{"allDistinct",
                                                  "teh",
                                                  20,
                                                  {"tea", "ten", "heh", "eh", "tech", "the", "bah", "then", "tent"}},
                                           // 2m = 4 entries kept: tea ten heh eh.
                                           Ranked{"twoBest", "teh", 2, {"tea", "ten"}},
                                           // With a capital first letter "Eh" is two edits from "Teh".
                                           Ranked{"capitalised", "Teh", 5, {"Tea", "Ten", "Heh", "Tech", "The"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// An all-capital word gets suggestions with only the first letter raised, not whole words in
// capitals.
TEST_F(Suggestions, AllCapitalsRaiseOnlyTheFirstLetter)
{
    openWords(kTehWords);
    const QStringList result = suggest("TEH", 20);
    ASSERT_EQ(result.size(), kTehWords.size());
    for (const QString& s : result) {
        EXPECT_TRUE(s.front().isUpper()) << s.toStdString();
        EXPECT_TRUE(kTehWords.contains(s.front().toLower() + s.mid(1))) << s.toStdString();
    }
}

TEST_F(Suggestions, LowerCaseWordKeepsAListWordsCapitalAndCountsIt)
{
    openWords({"Tez", "tax"});
    // A lower-case word leaves the list's capital in place, so "Tez" is two edits away (T for t, z
    // for x) and ranks after "tax" at one.
    EXPECT_EQ(suggest("tex"), (QStringList{"tax", "Tez"}));
}

TEST_F(Suggestions, ScoresRankByNumericValue)
{
    // Both share "abcde" with the word; the first differs in 10 places, the second in 9.
    const QString word = u"abcdefghijklmnop"_s;
    const QString ten = u"abcdexxxxxxxxxxp"_s;
    const QString nine = u"abcdexxxxxxxxxop"_s;
    ASSERT_EQ(EditDistance(word, ten), 10);
    ASSERT_EQ(EditDistance(word, nine), 9);
    openWords({ten, nine});
    // A text sort of the scores would put "10" before "9"; this order shows the scores are
    // compared as numbers.
    EXPECT_EQ(suggest(word), (QStringList{nine, ten}));
}

TEST_F(Suggestions, UserDictionaryComesFirstAmongEqualScores)
{
    openWords({"tea"});
    appendToUserDictFile("tez\n");
    // Both are one edit away; the user dictionary is searched before the lists, so "tez" wins the
    // tie.
    EXPECT_EQ(suggest("teh"), (QStringList{"tez", "tea"}));
}

TEST_F(Suggestions, UserDictionaryIsSearchedForEveryLength)
{
    openWords({"tea"});
    appendToUserDictFile("tremendously\nother\n");
    // The twelve-letter word is offered because it begins with "t", although a three-letter word
    // searches only lists of lengths two to four. "other" shares neither end letter with "teh" and
    // is left out.
    EXPECT_EQ(suggest("teh", 10), (QStringList{"tea", "tremendously"}));
}

TEST_F(Suggestions, RepeatsUseUpPlacesAmongTheKeptScores)
{
    // "mist" is found four times (user dictionary and list, each by beginning
    // and end), filling all 2m = 4 kept places; "mxxx" is found but cut.
    openWords({"mist", "mxxx"});
    appendToUserDictFile("mist\n");
    EXPECT_EQ(suggest("mest", 2), QStringList{"mist"});
    // With three, 2m = 6 places hold the four "mist" entries and "mxxx", so "mxxx" survives the
    // cut.
    EXPECT_EQ(suggest("mest", 3), (QStringList{"mist", "mxxx"}));
}

TEST_F(Suggestions, RepeatsAreDroppedWithLetterCaseCounting)
{
    openWords({"Mist", "mist"});
    // Letter case counts in the distance, so "Mist" is two edits away and "mist" one, and it
    // counts in the repeat check too, so both are kept.
    EXPECT_EQ(suggest("mest"), (QStringList{"mist", "Mist"}));
}

TEST_F(Suggestions, UntakenEntriesStayInTheWorkingList)
{
    openWords(kTehWords);
    // Discovery order is the tea ten bah heh eh tech then tent tech. Removing the four taken
    // entries (tea, ten, heh, eh) leaves the expected list, so ranking does not reorder the
    // working list.
    suggest("teh", 2);
    // 10 entries found, 4 taken; the rest keep their order.
    EXPECT_EQ(initialSuggestions, (QStringList{"2\tthe", "2\tbah", "1\ttech", "2\tthen", "2\ttent", "1\ttech"}));
}

struct KeyRule {
    int length;
    int k;
};
using test_support::PrintTo;

class KeyLength : public Suggestions, public ::testing::WithParamInterface<KeyRule> {};

// A candidate of the word's length that shares exactly j letters with its
// beginning (or end) and nothing at the other side is offered when j >= k.
TEST_P(KeyLength, CandidatesMustShareKLetters)
{
    const int n = GetParam().length;
    const int k = GetParam().k;
    const QString word = u"abcdefghijklmnopqrs"_s.left(n);
    auto sharingBeginning = [&](int j) { return word.left(j) + QString(n - j, u'z'); };
    auto sharingEnd = [&](int j) { return QString(n - j, u'z') + word.right(j); };

    // For n = 5, k = 2: "abzzz" and "zzzde" are offered, while "azzzz" and "zzzze" are not.
    openWords({sharingBeginning(k), sharingBeginning(k - 1), sharingEnd(k), sharingEnd(k - 1)});
    const QStringList result = suggest(word, 10);
    EXPECT_TRUE(result.contains(sharingBeginning(k))) << result.join(' ').toStdString();
    EXPECT_TRUE(result.contains(sharingEnd(k))) << result.join(' ').toStdString();
    EXPECT_FALSE(result.contains(sharingBeginning(k - 1))) << result.join(' ').toStdString();
    EXPECT_FALSE(result.contains(sharingEnd(k - 1))) << result.join(' ').toStdString();
}

// Each pair gives both ends of a run of lengths that need the same k: 5 and 7 need 2, 8 and 10
// need 3, and so on up to 19.
INSTANTIATE_TEST_SUITE_P(Lengths, KeyLength,
                         ::testing::Values(KeyRule{3, 1}, KeyRule{4, 1}, KeyRule{5, 2}, KeyRule{7, 2}, KeyRule{8, 3},
                                           KeyRule{10, 3}, KeyRule{11, 4}, KeyRule{13, 4}, KeyRule{14, 5},
                                           KeyRule{16, 5}, KeyRule{17, 6}, KeyRule{19, 6}));

struct SourceRule {
    const char* name;
    int length;
    std::vector<int> searched; // candidate lengths that are offered
};
using test_support::PrintTo;

class SourcesByLength : public Suggestions, public ::testing::WithParamInterface<SourceRule> {};

TEST_P(SourcesByLength, SearchTheListsAroundTheWordsLength)
{
    const int n = GetParam().length;
    const QString word = QString(n, u'q');
    // For every length from 1 to 22 one candidate that begins like the word.
    QStringList words;
    for (int length = 2; length <= 22; ++length)
        words << QString(length, u'q').left(std::min(length, n)) + QString(std::max(0, length - n), u'z');
    openWords(words);
    // The word itself may be among the candidates; only lengths matter here.
    const QStringList result = suggest(word, 30);
    std::vector<int> lengths;
    for (const QString& s : result)
        lengths.push_back(static_cast<int>(s.size()));
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, GetParam().searched);
}

// Up to thirteen letters, one length either side is searched. Fourteen also reaches every longer
// list, and words of fifteen or more search fourteen through twenty-two.
INSTANTIATE_TEST_SUITE_P(Lengths, SourcesByLength,
                         ::testing::Values(SourceRule{"two", 2, {2, 3}}, SourceRule{"three", 3, {2, 3, 4}},
                                           SourceRule{"five", 5, {4, 5, 6}}, SourceRule{"thirteen", 13, {12, 13, 14}},
                                           SourceRule{"fourteen", 14, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
                                           SourceRule{"fifteen", 15, {14, 15, 16, 17, 18, 19, 20, 21, 22}},
                                           SourceRule{"twenty", 20, {14, 15, 16, 17, 18, 19, 20, 21, 22}}),
                         [](const auto& info) { return std::string(info.param.name); });

class MaxSuggestionsBelowOne : public Suggestions, public ::testing::WithParamInterface<int> {};

TEST_P(MaxSuggestionsBelowOne, BecomesFive)
{
    openWords(kTehWords);
    EXPECT_EQ(suggest("teh", GetParam()), (QStringList{"tea", "ten", "heh", "eh", "tech"}));
    // A value below one is replaced in the global itself, not only for this call.
    EXPECT_EQ(MagicSpeller_maxSuggestions, 5);
}

INSTANTIATE_TEST_SUITE_P(Values, MaxSuggestionsBelowOne, ::testing::Values(0, -1, -100));

TEST_F(Suggestions, FasterModeRanksByTheQuickScore)
{
    // Distance to "abcde": abcdx 1, abcdee 1, abxxx 3.
    // Quick score:         abcdx 56, abcdee 54, abxxx 58.
    openWords({"abxxx", "abcdx", "abcdee"});
    EXPECT_EQ(suggest("abcde"), (QStringList{"abcdx", "abcdee", "abxxx"}));
    MagicSpeller_faster = true;
    // In faster mode the lower quick score comes first: abcdee 54, abcdx 56, abxxx 58.
    EXPECT_EQ(suggest("abcde"), (QStringList{"abcdee", "abcdx", "abxxx"}));
    // Faster mode leaves no working list behind.
    EXPECT_TRUE(initialSuggestions.isEmpty());
}

TEST_F(Suggestions, NoCandidateLeavesAnEmptyList)
{
    openWords({"hello"});
    MagicSpeller_wordSuggestions = QStringList{"old"};
    // An earlier result is cleared, not kept, when nothing is found.
    EXPECT_EQ(suggest("xyzzy"), QStringList{});
}

TEST_F(Suggestions, EmptyWordOrNoDictionaryChangesNothing)
{
    MagicSpeller_wordSuggestions = QStringList{"kept"};
    initialSuggestions = QStringList{"1\tkept"};
    // A run of the search would have turned zero into five, so an unchanged zero shows that the
    // call returned early.
    MagicSpeller_maxSuggestions = 0;
    getSuggestions("teh");
    EXPECT_EQ(MagicSpeller_wordSuggestions, QStringList{"kept"});
    EXPECT_EQ(initialSuggestions, QStringList{"1\tkept"});
    EXPECT_EQ(MagicSpeller_maxSuggestions, 0);

    openWords(kTehWords);
    MagicSpeller_maxSuggestions = 0;
    getSuggestions("");
    EXPECT_EQ(MagicSpeller_wordSuggestions, QStringList{"kept"});
    EXPECT_EQ(MagicSpeller_maxSuggestions, 0);
}

TEST_F(Suggestions, MissingListsAndUnreadableUserDictionaryStillAnswer)
{
    openItems({ListItem("letters_3_p_z_start", {"tea", "toe"})});
    // Opening the volume created the user dictionary file; otherwise this removal could not
    // succeed.
    ASSERT_TRUE(QFile::remove(userDictPath()));
    ASSERT_TRUE(QDir().mkdir(userDictPath())); // a folder where the file should be
    // The 83 absent lists and the unreadable user dictionary count as empty, and the one
    // three-letter start list still supplies both words.
    EXPECT_EQ(suggest("teh"), (QStringList{"tea", "toe"}));
    EXPECT_TRUE(wordSpelledWrong("teh", false));
}

TEST_F(Suggestions, SearchCriteriaAppendsScoredEntriesOfOneSource)
{
    openWords(kTehWords);
    initialSuggestions.clear();
    // "letters_3" covers both three-letter lists: the tea ten come from the start list, then bah
    // heh from the end list. "eh" is not found here, since it belongs to length two.
    getSuggestionsSearchCriteria("teh", "letters_3");
    EXPECT_EQ(initialSuggestions, (QStringList{"2\tthe", "1\ttea", "1\tten", "2\tbah", "1\theh"}));
    initialSuggestions.clear();
    getSuggestionsSearchCriteria("teh", "USERWORDS");
    EXPECT_TRUE(initialSuggestions.isEmpty());
    appendToUserDictFile("tech\n");
    getSuggestionsSearchCriteria("teh", "USERWORDS");
    // A user dictionary word is entered twice, once for its beginning and once for its end.
    EXPECT_EQ(initialSuggestions, (QStringList{"1\ttech", "1\ttech"}));
}
