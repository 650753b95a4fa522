// The skin table both windows read, and the stretched painting of its
// pictures, a missing picture included.
#include "appearance/picture_resources.h"
#include "appearance/skin_table.h"
#include "framework/graphics.h"
#include "framework/readable_ink.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using appearance::LabelSet;
using appearance::PictureAccessor;
// Short aliases keep each row of kExpected compact.
constexpr LabelSet W = LabelSet::kWhite;
constexpr LabelSet B = LabelSet::kBlack;
constexpr LabelSet M = LabelSet::kMixed;

// One skin as the test expects it, typed out apart from the program's table. Pictures are compared
// as accessor function pointers, so the same function must be named, not just an equal picture.
struct ExpectedSkin {
    const char* name;
    PictureAccessor windowPicture, windowBackdrop, card;
    LabelSet testLabels;
    PictureAccessor hubPicture;
    LabelSet hubLabels;
    QRgb text;
    int row, selected; // -1: no row colour
};

// Rows follow the popup's order. Dune is the only skin whose window backdrop differs from its
// window picture, and Brindleway 1 the only one whose hub picture differs and which has no row
// colours.
const ExpectedSkin kExpected[] = {
    {"Apple", Apple2, Apple2, Apple2c, B, Apple2, B, qRgb(0, 0, 0), 0xDADADA, 0x949494},
    {"Beach 1", beach1, beach1, beach1C, W, beach1, W, qRgb(255, 255, 255), 0x51779E, 0x547B8D},
    {"Beach 2", Beach22, Beach22, Beach22c, W, Beach22, W, qRgb(255, 255, 255), 0x6E97B7, 0xA0A5A9},
    {"Beach 3", Beach3, Beach3, Beach3c, W, Beach3, W, qRgb(255, 255, 255), 0x8596A8, 0x547B8D},
    {"Beach 4", Beach4, Beach4, Beach4c, B, Beach4, B, qRgb(255, 255, 255), 0x587EA5, 0x547B8D},
    {"Beach 5", Beach5, Beach5, Beach5c, W, Beach5, W, qRgb(255, 255, 255), 0x587EA5, 0x547B8D},
    {"Blue Linin", back1, back1, bluec, W, back1, W, qRgb(255, 255, 255), 0x5E83B6, 0xB6B8BA},
    {"Bluff", Bluff, Bluff, Bluffc, W, Bluff, W, qRgb(255, 255, 255), 0x6C909F, 0x547B8D},
    {"Breakers", breakers, breakers, BreakersC, M, breakers, M, qRgb(255, 255, 255), 0x597261, 0x547B8D},
    {"Dune", Dune2, Dune3, Dune3c, B, Dune2, B, qRgb(0, 0, 0), 0xD6DDE9, 0xB6B8BA},
    {"Fire", Fire, Fire, FireC, W, Fire, W, qRgb(255, 255, 255), 0x323232, 0xB6B8BA},
    {"Gray", Gray, Gray, Grayc, W, Gray, W, qRgb(255, 255, 255), 0x9A9FA3, 0xB6B8BA},
    {"Brindleway 1", Brindleway13, Brindleway13, Whitec, B, Brindleway11, B, qRgb(80, 80, 80), -1, -1},
    {"Brindleway 2", BrindlewayNite, BrindlewayNite, BrindlewayNitec, W, BrindlewayNite, W, qRgb(255, 255, 255),
     0x3C546C, 0xB6B8BA},
    {"Plasma", Plasma, Plasma, Plasmac, W, Plasma, W, qRgb(255, 255, 255), 0x05599A, 0xB6B8BA},
    {"Pomfret Cherry", Cherry, Cherry, Cherryc, W, Cherry, W, qRgb(80, 80, 80), 0xEBEBEB, 0xF8F7AD},
    {"Sunset", sunset, sunset, sunsetc, W, sunset, W, qRgb(255, 255, 255), 0x7F6054, 0xE88831},
    {"White", White, White, Whitec, B, White, B, qRgb(80, 80, 80), 0xFFFFFF, 0xB6B8BA},
};

// Turns a table value into a colour. A value of -1 gives an invalid QColor, which the test expects
// for a skin without row colours.
QColor RowColour(int rgb)
{
    // fromRgb ignores the alpha byte, so 0xDADADA gives (218, 218, 218).
    return rgb < 0 ? QColor() : QColor::fromRgb(static_cast<QRgb>(rgb));
}

TEST(SkinTable, HoldsTheEighteenSkinsInThePopupsOrderWithTheirPicturesLabelSetsAndListColours)
{
    const auto skins = appearance::Skins();
    ASSERT_EQ(skins.size(), std::size(kExpected));
    for (size_t i = 0; i < skins.size(); ++i) {
        const ExpectedSkin& e = kExpected[i];
        const appearance::Skin& s = skins[i];
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(s.name, e.name);
        // SkinNames must hold the names in the same order as Skins, index for index.
        EXPECT_EQ(appearance::SkinNames().at(static_cast<int>(i)), e.name);
        EXPECT_EQ(s.windowPicture, e.windowPicture);
        EXPECT_EQ(s.windowBackdrop, e.windowBackdrop);
        EXPECT_EQ(s.cardPicture, e.card);
        EXPECT_EQ(s.testLabels, e.testLabels);
        EXPECT_EQ(s.hubPicture, e.hubPicture);
        EXPECT_EQ(s.hubLabels, e.hubLabels);
        // FindSkin must point into the same table Skins gives, so identity is checked, not
        // equality.
        EXPECT_EQ(appearance::FindSkin(e.name), &s);
        EXPECT_EQ(appearance::ListTextColour(e.name), QColor::fromRgb(e.text));
        EXPECT_EQ(appearance::ListRowColour(e.name, false), RowColour(e.row));
        // The chosen colour must equal the table's only when the table's already stands
        // kChosenRowApart from the row colour. Otherwise the next test checks how it was moved.
        if (e.row >= 0 && fw::ContrastRatio(RowColour(e.selected), RowColour(e.row)) >= appearance::kChosenRowApart) {
            EXPECT_EQ(appearance::ListRowColour(e.name, true), RowColour(e.selected));
        }
    }
}

// A chosen row whose colour stands under 3:1 from the other rows' is made
// darker or lighter until it stands 3:1 from them, its text readable on it:
// drawn as on the skin's own chosen colour where it can be, else in the
// list's text colour, else black or white.
TEST(SkinTable, TheChosenRowStandsOutFromTheOtherRowsInEverySkin)
{
    struct Case {
        const char* skin;
        bool moved;     // the table's chosen colour stands too near the rows'
        bool keepsText; // the list's text colour reads on the chosen row
        bool sameInk;   // the text drawn in the ink it has on the table's chosen colour
    };
    // One case per skin. The assert below keeps this list the same length as the table.
    const std::vector<Case> cases = {
        {"Apple", true, true, true},           {"Beach 1", true, true, true},
        {"Beach 2", true, false, true},        {"Beach 3", true, true, true},
        {"Beach 4", true, true, true},         {"Beach 5", true, true, true},
        {"Blue Linin", true, false, true},     {"Bluff", true, true, true},
        {"Breakers", true, true, true},        {"Dune", true, true, true},
        {"Fire", false, false, true},          {"Gray", true, true, false},
        {"Brindleway 1", true, false, false},  {"Brindleway 2", false, false, true},
        {"Plasma", false, false, true},        {"Pomfret Cherry", true, false, false},
        {"Sunset", true, false, true},         {"White", true, false, true},
    };
    ASSERT_EQ(cases.size(), appearance::Skins().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        const appearance::Skin* skin = appearance::FindSkin(c.skin);
        ASSERT_NE(skin, nullptr);
        // A skin without row colours leaves its rows on the list's white.
        const QColor row = skin->listRow == -1 ? QColor(Qt::white) : appearance::ListRowColour(c.skin, false);
        const QColor chosen = appearance::ListRowColour(c.skin, true);
        // A skin without a chosen colour in the table counts as white here, like its rows.
        const QColor table = skin->listSelectedRow == -1 ? QColor(Qt::white) : RowColour(skin->listSelectedRow);
        const QColor text = appearance::ListTextColour(c.skin);
        EXPECT_GE(fw::ContrastRatio(chosen, row), 3.0) << "the chosen row stands out";
        // Checked both ways: a skin marked not moved must keep its table colour exactly.
        EXPECT_EQ(chosen != table, c.moved);
        // The same hue, only darker or lighter (a grey, or nearly one, has
        // none to keep).
        if (c.moved && table.hslSaturationF() > 0.1 && chosen.hslSaturationF() > 0.1) {
            // Hues run from 0 to 1 around the circle, so 0.05 allows 18 degrees.
            EXPECT_NEAR(chosen.hslHueF(), table.hslHueF(), 0.05);
        }
        // Whether the list's own text colour reaches kReadableContrast on the chosen row must
        // match the case flag exactly.
        EXPECT_EQ(fw::ContrastRatio(chosen, text) >= fw::kReadableContrast, c.keepsText);
        // ReadableInk gives the colour the list actually draws with, and whatever it gives must be
        // readable on the chosen row.
        const QColor drawn = fw::ReadableInk(text, chosen);
        EXPECT_GE(fw::ContrastRatio(drawn, chosen), fw::kReadableContrast) << "the text as the list draws it";
        // Compares the ink on the moved colour with the ink the text would get on the table's
        // colour.
        EXPECT_EQ(fw::ReadableInk(text, table) == drawn, c.sameInk);
    }
}

TEST(SkinTable, ATextThatNamesNoSkinSelectsNoneAndGivesWhiteListTextWithoutRows)
{
    // The empty text, the popup's heading, a partial name, a skin not in the table, a misspelling,
    // and a leading blank.
    for (const char* text : {"", "Available Skins", "Beach", "Beach 6", "Brindleway", "Blue Linen", " Fire"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(appearance::FindSkin(text), nullptr);
        EXPECT_EQ(appearance::ListTextColour(text), QColor(255, 255, 255));
        EXPECT_FALSE(appearance::ListRowColour(text, false).isValid());
        EXPECT_FALSE(appearance::ListRowColour(text, true).isValid());
    }
    // Matching ignores case, though a leading blank is not ignored, as " Fire" above shows.
    EXPECT_EQ(appearance::FindSkin("pomfret cherry"), appearance::FindSkin("Pomfret Cherry"));
}

// An accessor that never finds its picture, standing for a missing resource file.
fw::PicturePtr Missing()
{
    return nullptr;
}

// The picture is made once and kept in a static, so every call returns the same object, as a real
// accessor does.
fw::PicturePtr TwoColumns()
{
    // Left half red, right half blue: a stretch keeps the halves.
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    static const fw::PicturePtr picture = std::make_shared<fw::Picture>(image);
    return picture;
}

TEST(SkinPainting, StretchesThePictureOverTheWholeAreaEachAxisOnItsOwn)
{
    // Stretching 2 pixels to 300 gives each source pixel about 150 columns, so x 10 falls in red
    // and x 290 in blue. The single source row fills all 40 rows.
    const QImage copy = appearance::StretchedCopy(TwoColumns, 300, 40, QColor(Qt::green));
    EXPECT_EQ(copy.size(), QSize(300, 40));
    EXPECT_EQ(copy.depth(), 32);
    EXPECT_EQ(QColor(copy.pixel(10, 35)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(copy.pixel(290, 2)), QColor(0, 0, 255));

    // PaintStretched takes its target size from the Graphics, here 120 by 90, so opposite corners
    // show the two halves.
    QImage window(120, 90, QImage::Format_RGB32);
    window.fill(Qt::black);
    {
        QPainter painter(&window);
        fw::Graphics g(painter, window.width(), window.height());
        appearance::PaintStretched(g, TwoColumns, QColor(Qt::green));
    }
    EXPECT_EQ(QColor(window.pixel(5, 85)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(window.pixel(115, 5)), QColor(0, 0, 255));
}

TEST(SkinPainting, AMissingPictureGivesThePlainColourOrNothing)
{
    // With no picture, the copy is still made at the asked size and filled with the plain colour.
    const QImage copy = appearance::StretchedCopy(Missing, 50, 30, QColor(10, 20, 30));
    EXPECT_EQ(copy.size(), QSize(50, 30));
    EXPECT_EQ(QColor(copy.pixel(25, 15)), QColor(10, 20, 30));
    // ImageOf gives a null image for a missing picture rather than a filled one.
    EXPECT_TRUE(appearance::ImageOf(Missing).isNull());

    QImage window(40, 40, QImage::Format_RGB32);
    window.fill(Qt::black);
    {
        QPainter painter(&window);
        fw::Graphics g(painter, window.width(), window.height());
        // An invalid QColor means no fallback, so the black fill must remain.
        appearance::PaintStretched(g, Missing, QColor());
        EXPECT_EQ(QColor(window.pixel(20, 20)), QColor(0, 0, 0)) << "no plain colour: nothing painted";
        // The same call with a real colour fills the window. This is checked once the painter has
        // ended.
        appearance::PaintStretched(g, Missing, QColor(10, 20, 30));
    }
    EXPECT_EQ(QColor(window.pixel(20, 20)), QColor(10, 20, 30));
}

} // namespace
