// Wrapping text to a width: every line is the longest run of words that fits
// as the font measures it, whatever shortcut the measuring takes.
#include "framework/graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString RandomText(QRandomGenerator& random, int words)
{
    static const QStringList pool = {"a",  "WW",  "iii",  "the",         "patient", "airway", "Mmmmmmmm", "ll",
                                     "x,", "B12", "café", "ventilation", "ok.",     "AV",     "To",       "rhythm",
                                     "https://example.org/studyguide/chapter-twelve/airway-management.html",
                                     QString(300, QChar('m'))};
    QStringList picked;
    for (int i = 0; i < words; ++i)
        picked << pool[random.bounded(pool.size())];
    return picked.join(QChar(' '));
}

TEST(WrapText, EveryLineIsTheLongestRunThatFitsAndOnlyAWordTooWideIsCut)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    const auto width = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };

    QRandomGenerator random(7);
    for (int round = 0; round < 200; ++round) {
        const QString text = RandomText(random, 1 + random.bounded(60));
        const int wrap = 20 + random.bounded(480);
        SCOPED_TRACE(text.toStdString() + " at " + std::to_string(wrap));
        const QStringList lines = fw::WrapText(text, wrap, width);
        // The lines are the text again: each break either takes the place
        // of a blank or cuts a word that no line could hold.
        qsizetype at = 0;
        for (int i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(text.mid(at, lines[i].size()), lines[i]) << "line " << i;
            at += lines[i].size();
            EXPECT_TRUE(width(lines[i]) <= wrap || lines[i].size() == 1) << "every line fits: " << i;
            if (i + 1 == lines.size())
                break;
            if (at < text.size() && text[at] == QChar(' ')) {
                ++at;
                const QString nextWord = text.mid(at).section(QChar(' '), 0, 0);
                EXPECT_GT(width(lines[i] + QChar(' ') + nextWord), wrap) << "the next word would not have fitted";
            } else {
                const QString word = text.left(at).section(QChar(' '), -1) + text.mid(at).section(QChar(' '), 0, 0);
                EXPECT_GT(width(word), wrap) << "only a word wider than a line is cut";
                EXPECT_GT(width(lines[i] + text[at]), wrap) << "cut where the width ends";
            }
        }
        EXPECT_EQ(at, text.size()) << "nothing lost or added";
    }
}

TEST(WrapText, AWordWiderThanTheLineIsCutAtTheWidth)
{
    const auto width = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    struct Case {
        const char* what;
        QString text;
        int wrap;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"a word alone", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"an address after a word begins its own line",
         "Read https://ex.org/abc first.",
         100,
         {"Read", "https://ex", ".org/abc", "first."}},
        {"the last piece takes the words that fit after it", "abcdefg hi jk", 50, {"abcde", "fg hi", "jk"}},
        {"a character wider than the line stands alone", "abc", 5, {"a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::WrapText(c.text, c.wrap, width), c.lines) << c.what;
}

// Characters as users see them, each several UTF-16 units, at 10 a unit.
const QString kPair = QString::fromUtf8("\U0001D400");
const QString kFlags = QString::fromUtf8("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7\U0001F1EE\U0001F1F9"); // DE FR IT
const QString kFamily = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // joined by ZWJ
const QString kGirl = QString::fromUtf8("\U0001F467");
const QString kThumb = QString::fromUtf8("\U0001F44D\U0001F3FD");                           // with a skin tone
const QString kAccented = QString::fromUtf8("e\u0301\u0323");                                // two marks
const QString kHan = QString::fromUtf8("\u1112\u1161\u11AB"), kGuk = QString::fromUtf8("\u1100\u116E\u11A8");

TEST(WrapText, AWordIsCutOnlyBetweenCharactersAsUsersSeeThem)
{
    const auto width = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    struct Case {
        const char* what;
        QString text;
        int wrap;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"a surrogate pair", "ab" + kPair + "cd", 30, {"ab", kPair + "c", "d"}},
        {"combining marks", "ab" + kAccented + "cd", 40, {"ab", kAccented + "c", "d"}},
        {"flags: two regional indicators each", kFlags, 70, {kFlags.mid(0, 4), kFlags.mid(4, 4), kFlags.mid(8, 4)}},
        {"flags, two to a line", kFlags, 90, {kFlags.left(8), kFlags.mid(8)}},
        {"flags after an emoji pair from the first flag", kGirl + kFlags.left(8), 50, {kGirl, kFlags.left(4), kFlags.mid(4, 4)}},
        {"an emoji and a flag on one line", kGirl + kFlags.left(8), 70, {kGirl + kFlags.left(4), kFlags.mid(4, 4)}},
        {"flags after a skin tone", "a" + kThumb + kFlags, 90, {"a" + kThumb + kFlags.left(4), kFlags.mid(4, 8)}},
        {"a family joined by zero-width joiners", "ab" + kFamily + "cd", 50, {"ab", kFamily, "cd"}},
        {"a family after letters that fit", "abc" + kFamily, 100, {"abc", kFamily}},
        {"an emoji and its skin tone", "ab" + kThumb + "cd", 50, {"ab", kThumb + "c", "d"}},
        {"Hangul syllables of conjoining jamo", kHan + kGuk + kHan, 40, {kHan, kGuk, kHan}},
        {"Hangul, two syllables to a line", kHan + kGuk + kHan, 60, {kHan + kGuk, kHan}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::WrapText(c.text, c.wrap, width), c.lines) << c.what;
}

// A long run of such characters in real type: every cut falls between two
// of them, whatever the size of the type and the width of the line.
TEST(WrapText, ARunOfEmojiIsCutOnlyAtClusterBoundaries)
{
    const QStringList pool = {kFlags.left(4), kFamily, kThumb, kAccented, kHan, "x", kPair, kGirl};
    QRandomGenerator random(11);
    for (int round = 0; round < 40; ++round) {
        // Each piece of the pool is one character as users see it, and none
        // joins the one before it: the places between pieces are the cuts.
        QString text;
        QSet<qsizetype> between;
        for (int i = 0; i < 200; ++i) {
            text += pool[random.bounded(pool.size())];
            between.insert(text.size());
        }
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10 + random.bounded(8));
        const QFontMetrics metrics(font);
        const int wrap = 60 + random.bounded(300);
        SCOPED_TRACE(std::to_string(round) + " at " + std::to_string(wrap));
        const QStringList lines =
            fw::WrapText(text, wrap, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
        ASSERT_EQ(lines.join(QString()), text);
        qsizetype at = 0;
        for (const QString& line : lines.mid(0, lines.size() - 1)) {
            at += line.size();
            EXPECT_TRUE(between.contains(at)) << "cut inside a character at " << at;
        }
    }
}

// Where a text may be cut: after each character as users see it. Regional
// indicators pair from the start of their run, whatever stands before it.
TEST(CharacterBoundaries, EachCharacterAsUsersSeeIt)
{
    struct Case {
        const char* what;
        QString text;
        QList<qsizetype> boundaries;
    };
    const std::vector<Case> cases = {
        {"empty", QString(), {0}},
        {"letters and a surrogate pair", "ab" + kPair, {0, 1, 2, 4}},
        {"a letter with marks, a family, a skin tone", kAccented + kFamily + kThumb, {0, 3, 11, 15}},
        {"three flags", kFlags, {0, 4, 8, 12}},
        {"two flags after an emoji", kGirl + kFlags.left(8), {0, 2, 6, 10}},
        {"two flags after a family", kFamily + kFlags.left(8), {0, 8, 12, 16}},
        {"an odd indicator left alone at the end", kGirl + kFlags.left(6), {0, 2, 6, 8}},
        {"runs of flags apart", kGirl + kFlags.left(4) + "x" + kThumb + kFlags.left(8),
         {0, 2, 6, 7, 11, 15, 19}},
        {"Hangul syllables", kHan + kGuk, {0, 3, 6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::CharacterBoundaries(c.text), c.boundaries) << c.what;
}

TEST(WrapText, ALongWordIsCutWithMeasuresOfALineAtATime)
{
    // 3,000 characters at 60 a line: each cut measures pieces of about a
    // line's length, never the remaining word over and over.
    qsizetype measured = 0;
    const auto width = [&measured](const QString& s) {
        measured += s.size();
        return static_cast<int>(s.size()) * 10;
    };
    const QStringList lines = fw::WrapText(QString(3000, QChar('w')), 600, width);
    EXPECT_EQ(lines.size(), 50);
    EXPECT_LT(measured, 3000 * 12) << "measuring the rest of the word at every cut would take 75,000";
}

TEST(WrapText, LineBreaksAndNoWrapWidth)
{
    const auto width = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    EXPECT_EQ(fw::WrapText(QStringLiteral("one two\rthree\r\nfour\nfive"), 0, width),
              QStringList({"one two", "three", "four", "five"}));
    EXPECT_EQ(fw::WrapText(QStringLiteral("aa bb cc"), 50, width), QStringList({"aa bb", "cc"}));
    EXPECT_EQ(fw::WrapText(QStringLiteral("longerthanthewidth x"), 50, width),
              QStringList({"longe", "rthan", "thewi", "dth x"}));
    EXPECT_EQ(fw::WrapText(QString(), 50, width), QStringList({""}));
}

} // namespace
