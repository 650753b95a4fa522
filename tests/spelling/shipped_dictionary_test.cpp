/*
 * Opens a copy of the shipped dictionary volume and checks it: its encoding item and count of
 * lists, that common words in several forms pass while misspellings fail, and that the intended
 * word is among at most five suggestions. SetUp must copy the volume before
 * MagicSpeller_initialize opens it. The suggestion cap it sets is what the last test's size check
 * holds against.
 */
#include "speller_fixture.h"

#include "spelling/magic_speller.h"

#include <QDir>
#include <QFile>

using namespace MagicSpeller;
using namespace Qt::StringLiterals;

// The dictionary the build makes from the system word list, copied into a
// temporary folder so its user dictionary stays out of the build.
class ShippedDictionary : public SpellerTest {
protected:
    void SetUp() override
    {
        SpellerTest::SetUp();
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(ZELTMARK_SHIPPED_SPELLING_VOLUME), volumePath()));
        MagicSpeller_initialize(volumePath());
        ASSERT_TRUE(MagicSpellerDB);
        MagicSpeller_maxSuggestions = 5;
    }
};

TEST_F(ShippedDictionary, HoldsTheEncodingItemAndAllLists)
{
    EXPECT_EQ(gDictEncoding, &spelling::Utf8Encoding());
    EXPECT_EQ(MagicSpellerDB->count(), 85);
}

TEST_F(ShippedDictionary, KnowsCommonWords)
{
    // Capitals, all capitals, a possessive and a non-ASCII letter are each expected to pass.
    for (const QString& word :
         {u"hello"_s, u"Spelling"_s, u"student's"_s, u"internationalizing"_s, u"Asunci\u00F3n"_s, u"QUESTION"_s})
        EXPECT_FALSE(wordSpelledWrong(word, false)) << word.toStdString();
    for (const QString& word : {u"helo"_s, u"speling"_s, u"qestion"_s})
        EXPECT_TRUE(wordSpelledWrong(word, false)) << word.toStdString();
}

TEST_F(ShippedDictionary, SuggestsTheIntendedWord)
{
    const std::pair<QString, QString> cases[] = {
        {u"speling"_s, u"spelling"_s}, {u"qestion"_s, u"question"_s}, {u"Recieve"_s, u"Receive"_s}};
    for (const auto& [wrong, right] : cases) {
        // getSuggestions fills the shared MagicSpeller_wordSuggestions list, which the checks then
        // read.
        getSuggestions(wrong);
        EXPECT_TRUE(MagicSpeller_wordSuggestions.contains(right))
            << wrong.toStdString() << ": " << MagicSpeller_wordSuggestions.join(u' ').toStdString();
        EXPECT_LE(MagicSpeller_wordSuggestions.size(), 5);
    }
}
