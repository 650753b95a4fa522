// Wrapping text to a width: every line is the longest run of words that fits
// as the font measures it, whatever shortcut the measuring takes.
#include "framework/graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QString RandomText(QRandomGenerator& random, int words)
{
    static const QStringList pool = {"a",  "WW",  "iii",  "the",         "patient", "airway", "Mmmmmmmm", "ll",
                                     "x,", "B12", "café", "ventilation", "ok.",     "AV",     "To",       "rhythm"};
    QStringList picked;
    for (int i = 0; i < words; ++i)
        picked << pool[random.bounded(pool.size())];
    return picked.join(QChar(' '));
}

TEST(WrapText, EveryLineIsTheLongestRunOfWordsThatFits)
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
        EXPECT_EQ(lines.join(QChar(' ')), text) << "no word lost, added or split";
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(QChar(' '))) {
                EXPECT_LE(width(lines[i]), wrap) << "a line of several words fits";
            }
            if (i + 1 < lines.size()) {
                const QString nextWord = lines[i + 1].section(QChar(' '), 0, 0);
                EXPECT_GT(width(lines[i] + QChar(' ') + nextWord), wrap) << "the next word would not have fitted";
            }
        }
    }
}

TEST(WrapText, LineBreaksAndNoWrapWidth)
{
    const auto width = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    EXPECT_EQ(fw::WrapText(QStringLiteral("one two\rthree\r\nfour\nfive"), 0, width),
              QStringList({"one two", "three", "four", "five"}));
    EXPECT_EQ(fw::WrapText(QStringLiteral("aa bb cc"), 50, width), QStringList({"aa bb", "cc"}));
    EXPECT_EQ(fw::WrapText(QStringLiteral("longerthanthewidth x"), 50, width),
              QStringList({"longerthanthewidth", "x"}));
    EXPECT_EQ(fw::WrapText(QString(), 50, width), QStringList({""}));
}

} // namespace
