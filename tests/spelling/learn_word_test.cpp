// Learning a word writes exactly one line to the user dictionary, or nothing.
#include "speller_fixture.h"

#include "spelling/magic_speller.h"

#include <QDir>
#include <QFile>

using namespace MagicSpeller;

// A missing or unreadable file reads as empty bytes, so "nothing written" and "no file" compare
// the same.
class LearnWord : public SpellerTest {
protected:
    QByteArray userDictBytes() const
    {
        QFile file(userDictPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(LearnWord, RefusesWhatWouldNotBeOneLineOfText)
{
    openWords({"hello"});
    // Refused: the empty string, each line break (LF, CR, U+2028, U+2029, U+0085), a tab and a
    // control character. None may reach the file, which stays empty after all eight.
    const QString refused[] = {
        QString(),
        QStringLiteral("ze\nlt"),
        QStringLiteral("ze\rlt"),
        QStringLiteral("ze\tlt"),
        QStringLiteral("zelt\x01"),
        QString::fromUtf16(u"ze\u2028lt"),
        QString::fromUtf16(u"ze\u2029lt"),
        QString::fromUtf16(u"ze\u0085lt"),
    };
    for (const QString& word : refused) {
        SCOPED_TRACE(word.toStdString());
        EXPECT_EQ(learnWord(word), Learning::Refused);
    }
    EXPECT_EQ(userDictBytes(), QByteArray());
}

TEST_F(LearnWord, EndsALastLineLeftUnendedBeforeItsOwn)
{
    openWords({"hello"});
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    // Each case rewrites the file to `before` and learns "zelt". An unended "mark" gets its "\n"
    // first, while "mark\r" already counts as ended and gets only "zelt\n".
    const Case cases[] = {
        {"", "zelt\n"},
        {"mark\n", "mark\nzelt\n"},
        {"mark", "mark\nzelt\n"},
        {"mark\r", "mark\rzelt\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        QFile file(userDictPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.before);
        file.close();
        EXPECT_EQ(learnWord("zelt"), Learning::Learned);
        EXPECT_EQ(userDictBytes(), c.after);
    }
}

TEST_F(LearnWord, TellsAMissingOrUnwritableUserDictionaryApart)
{
    openWords({"hello"});
    // A path inside a folder that does not exist yields NotOpened. A cleared location yields
    // NoUserDictionary instead, so the two failures carry different messages.
    MagicSpellerUserDictLoc = QDir(appFolder()).filePath("missing folder/MagicSpeller user dict");
    EXPECT_EQ(learnWord("zelt"), Learning::NotOpened);
    EXPECT_EQ(learningMessage(Learning::NotOpened),
              "The user dictionary could not be opened. The word has not been learned.");
    MagicSpellerUserDictLoc.clear();
    EXPECT_EQ(learnWord("zelt"), Learning::NoUserDictionary);
    EXPECT_EQ(learningMessage(Learning::NoUserDictionary),
              "The user dictionary could not be found. The word has not been learned.");
    // Success has no message, so callers can show the text only when it is non-empty.
    EXPECT_EQ(learningMessage(Learning::Learned), QString());
}
