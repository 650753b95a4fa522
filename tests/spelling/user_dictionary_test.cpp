/*
 * Tests the user dictionary, a plain text file in the dictionary folder whose words pass in any
 * letter case. appendToUserDictionary writes a learned word in the volume's encoding, followed by
 * a line feed, and the word counts at once. Changes made by another writer also count at once,
 * including a same-size rewrite that only the file's modification time reveals. Every kind of line
 * end is read. Without an opened dictionary there is no file to learn into.
 */
#include "tests/support/case_printer.h"
#include "speller_fixture.h"

#include "spelling/magic_speller.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace MagicSpeller;
using namespace Qt::StringLiterals;

class UserDictionary : public SpellerTest {
protected:
    QByteArray userDictBytes() const
    {
        QFile file(userDictPath());
        // Returns empty when the file cannot be opened, so a missing file and an empty one read
        // the same.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void rewriteUserDict(const QByteArray& bytes) const
    {
        QFile file(userDictPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

TEST_F(UserDictionary, WordsPassInAnyLetterCase)
{
    openWords({"hello"});
    appendToUserDictFile("Zeltmark\n");
    for (const char* word : {"Zeltmark", "zeltmark", "ZELTMARK"})
        EXPECT_FALSE(wordSpelledWrong(word, false)) << word;
    // A longer word does not pass on the strength of a stored prefix.
    EXPECT_TRUE(wordSpelledWrong("Zeltmarks", false));
}

TEST_F(UserDictionary, LearnedWordCountsAtOnce)
{
    openWords({"hello"});
    EXPECT_TRUE(wordSpelledWrong("zelt", false));
    ASSERT_TRUE(appendToUserDictionary("zelt"));
    EXPECT_FALSE(wordSpelledWrong("zelt", false));
    // The word is stored as typed, followed by a line feed.
    EXPECT_EQ(userDictBytes(), QByteArray("zelt\n"));

    getSuggestions("zelp");
    // "zelp" is one edit from the learned word. "hello" shares neither its first nor its last
    // letter, so it is not offered.
    EXPECT_EQ(MagicSpeller_wordSuggestions, QStringList{"zelt"});
}

TEST_F(UserDictionary, ChangesByAnotherWriterCountAtOnce)
{
    openWords({"hello"});
    EXPECT_TRUE(wordSpelledWrong("zelt", false));
    appendToUserDictFile("zelt\n");
    EXPECT_FALSE(wordSpelledWrong("zelt", false));

    // Same size, other word, written in place: the file's time tells the
    // change. Set a second on, as it would read however coarse the file
    // system's clock, rather than waiting for the clock to move.
    const QDateTime before = QFileInfo(userDictPath()).lastModified();
    rewriteUserDict("mark\n");
    {
        QFile file(userDictPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(before.addSecs(1), QFileDevice::FileModificationTime));
    }
    // The old word no longer passes, so the file was read again in full, not only added to.
    EXPECT_TRUE(wordSpelledWrong("zelt", false));
    EXPECT_FALSE(wordSpelledWrong("mark", false));

    ASSERT_TRUE(QFile::remove(userDictPath()));
    // Once the file is gone, its words stop counting too.
    EXPECT_TRUE(wordSpelledWrong("mark", false));
}

TEST_F(UserDictionary, ReadsEveryLineEnd)
{
    openWords({"hello"});
    // The last word has no line end and still counts.
    appendToUserDictFile("zelt\r\nmark\rbrindle");
    for (const char* word : {"zelt", "mark", "brindle"})
        EXPECT_FALSE(wordSpelledWrong(word, false)) << word;
}

struct Written {
    const char* name;
    std::vector<spelling::VolumeItem> items;
    QByteArray bytes;
};
using test_support::PrintTo;

class LearnedWordEncoding : public UserDictionary, public ::testing::WithParamInterface<Written> {};

TEST_P(LearnedWordEncoding, IsWrittenInTheDictionaryEncoding)
{
    openItems(GetParam().items);
    ASSERT_TRUE(appendToUserDictionary(u"caf\u00E9"_s));
    // With no encoding item, é is written in Mac Roman as the single byte 0x8E, its code 142. With
    // the UTF-8 item it is written as the two bytes C3 A9.
    EXPECT_EQ(userDictBytes(), GetParam().bytes);
    // The capital form passes, so the stored word is decoded and matched without regard to case.
    EXPECT_FALSE(wordSpelledWrong(u"CAF\u00C9"_s, false));
}

INSTANTIATE_TEST_SUITE_P(Encodings, LearnedWordEncoding,
                         ::testing::Values(Written{"macRoman", {}, QByteArray("caf\x8E\n")},
                                           Written{"utf8", {{"encoding=UTF-8", {}}}, QByteArray("caf\xC3\xA9\n")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDictionary, NothingToAppendToWithoutALocation)
{
    // SetUp cleared the location and no dictionary was opened, so the call reports failure.
    EXPECT_FALSE(appendToUserDictionary("zelt"));
}

TEST_F(UserDictionary, WordInTheUserDictionaryPassesWhateverTheLists)
{
    // No lists at all: only the user dictionary can make a word pass.
    openItems({});
    appendToUserDictFile("hello\n");
    EXPECT_FALSE(wordSpelledWrong("Hello", false));
    EXPECT_TRUE(wordSpelledWrong("world", false));
}
