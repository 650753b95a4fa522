// The ink a list row's text is drawn in: the colour asked for when it can be
// read on the row's ground, black or white otherwise.
#include "framework/readable_ink.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadableInk, ContrastRatiosMatchTheGuidelinesFigures)
{
    struct Case {
        QColor a, b;
        double ratio;
    };
    const Case cases[] = {
        {QColor(0, 0, 0), QColor(255, 255, 255), 21.0},
        {QColor(255, 255, 255), QColor(255, 255, 255), 1.0},
        {QColor(255, 255, 255), QColor(182, 184, 186), 1.99}, // a highlighted chapter, before
        {QColor(255, 255, 255), QColor(154, 159, 163), 2.67}, // Gray's rows, before
        {QColor(118, 118, 118), QColor(255, 255, 255), 4.54}, // the lightest grey readable on white
        {QColor(255, 0, 0), QColor(255, 255, 255), 4.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " on " + c.b.name().toStdString());
        EXPECT_NEAR(fw::ContrastRatio(c.a, c.b), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(fw::ContrastRatio(c.a, c.b), fw::ContrastRatio(c.b, c.a));
    }
}

TEST(ReadableInk, KeepsTheWantedColourWhenReadableElseTakesBlackOrWhite)
{
    struct Case {
        QColor wanted, ground, ink;
    };
    const QColor black(0, 0, 0), white(255, 255, 255), grey80(80, 80, 80);
    const Case cases[] = {
        {white, QColor(182, 184, 186), black}, // the highlighted chapter of most skins
        {white, QColor(154, 159, 163), black}, // Gray's rows
        {white, QColor(232, 136, 49), black},  // Sunset's highlight
        {white, QColor(50, 50, 50), white},    // Fire's rows keep their white
        {white, QColor(60, 84, 108), white},   // Brindleway 2's rows
        {grey80, QColor(235, 235, 235), grey80}, // Pomfret Cherry keeps its grey
        {grey80, QColor(148, 148, 148), black},  // a grey too near its ground
        {black, QColor(20, 30, 40), white},
        {QColor(200, 0, 0), QColor(30, 30, 30), white}, // a colour is given up for white, not darkened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted.name().toStdString() + " on " + c.ground.name().toStdString());
        EXPECT_EQ(fw::ReadableInk(c.wanted, c.ground), c.ink);
    }
}

TEST(ReadableInk, EveryGroundGetsAnInkThatReachesTheAim)
{
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const QColor ground(r, g, b);
                for (const QColor& wanted : {QColor(255, 255, 255), QColor(80, 80, 80), QColor(0, 0, 0)}) {
                    const QColor ink = fw::ReadableInk(wanted, ground);
                    ASSERT_GE(fw::ContrastRatio(ink, ground), fw::kReadableContrast) << ground.name().toStdString();
                    if (fw::ContrastRatio(wanted, ground) >= fw::kReadableContrast) {
                        ASSERT_EQ(ink, wanted) << ground.name().toStdString();
                    }
                }
            }
}

} // namespace
