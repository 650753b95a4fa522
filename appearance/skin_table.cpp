#include "appearance/skin_table.h"

#include "appearance/picture_resources.h"
#include "framework/graphics.h"
#include "framework/readable_ink.h"

#include <QPainter>

namespace appearance {
namespace {

constexpr LabelSet W = LabelSet::kWhite;
constexpr LabelSet B = LabelSet::kBlack;
constexpr LabelSet M = LabelSet::kMixed;
constexpr int kNone = kNoColour;

// "Blue Linin" stretches its backdrop back1 over the test window like every
// other skin's picture; "White" opens on its own window and card pictures.
constexpr Skin kSkins[] = {
    // name, test window picture, backdrop, card, labels; hub picture, labels; list text, row, selected
    {"Apple", Apple2, Apple2, Apple2c, B, Apple2, B, 0x000000, 0xDADADA, 0x949494},
    {"Beach 1", beach1, beach1, beach1C, W, beach1, W, 0xFFFFFF, 0x51779E, 0x547B8D},
    {"Beach 2", Beach22, Beach22, Beach22c, W, Beach22, W, 0xFFFFFF, 0x6E97B7, 0xA0A5A9},
    {"Beach 3", Beach3, Beach3, Beach3c, W, Beach3, W, 0xFFFFFF, 0x8596A8, 0x547B8D},
    {"Beach 4", Beach4, Beach4, Beach4c, B, Beach4, B, 0xFFFFFF, 0x587EA5, 0x547B8D},
    {"Beach 5", Beach5, Beach5, Beach5c, W, Beach5, W, 0xFFFFFF, 0x587EA5, 0x547B8D},
    {"Blue Linin", back1, back1, bluec, W, back1, W, 0xFFFFFF, 0x5E83B6, 0xB6B8BA},
    {"Bluff", Bluff, Bluff, Bluffc, W, Bluff, W, 0xFFFFFF, 0x6C909F, 0x547B8D},
    {"Breakers", breakers, breakers, BreakersC, M, breakers, M, 0xFFFFFF, 0x597261, 0x547B8D},
    {"Dune", Dune2, Dune3, Dune3c, B, Dune2, B, 0x000000, 0xD6DDE9, 0xB6B8BA},
    {"Fire", Fire, Fire, FireC, W, Fire, W, 0xFFFFFF, 0x323232, 0xB6B8BA},
    {"Gray", Gray, Gray, Grayc, W, Gray, W, 0xFFFFFF, 0x9A9FA3, 0xB6B8BA},
    {"Brindleway 1", Brindleway13, Brindleway13, Whitec, B, Brindleway11, B, 0x505050, kNone, kNone},
    {"Brindleway 2", BrindlewayNite, BrindlewayNite, BrindlewayNitec, W, BrindlewayNite, W, 0xFFFFFF, 0x3C546C,
     0xB6B8BA},
    {"Plasma", Plasma, Plasma, Plasmac, W, Plasma, W, 0xFFFFFF, 0x05599A, 0xB6B8BA},
    {"Pomfret Cherry", Cherry, Cherry, Cherryc, W, Cherry, W, 0x505050, 0xEBEBEB, 0xF8F7AD},
    {"Sunset", sunset, sunset, sunsetc, W, sunset, W, 0xFFFFFF, 0x7F6054, 0xE88831},
    {"White", White, White, Whitec, B, White, B, 0x505050, 0xFFFFFF, 0xB6B8BA},
};

QColor ColourOf(int rgb)
{
    return rgb == kNoColour ? QColor() : QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace

std::span<const Skin> Skins()
{
    return kSkins;
}

const Skin* FindSkin(const QString& name)
{
    for (const Skin& skin : kSkins)
        if (name.compare(QLatin1String(skin.name), Qt::CaseInsensitive) == 0)
            return &skin;
    return nullptr;
}

QStringList SkinNames()
{
    QStringList names;
    for (const Skin& skin : kSkins)
        names << QString::fromLatin1(skin.name);
    return names;
}

QColor ListTextColour(const QString& name)
{
    const Skin* skin = FindSkin(name);
    return ColourOf(skin ? skin->listText : 0xFFFFFF);
}

namespace {

constexpr int kSteps = 255;

// The colour a share t of the way to black (darker) or to white.
QColor Moved(const QColor& colour, double t, bool darker)
{
    const auto move = [&](int v) { return int(darker ? v * (1 - t) : v + (255 - v) * t + 0.5); };
    return QColor(move(colour.red()), move(colour.green()), move(colour.blue()));
}

struct Move {
    QColor colour;
    int steps = 0;
};

// The chosen row's colour moved a step at a time, darker or lighter, until
// its ground stands kChosenRowApart from the other rows' and the ink (when
// given) reads on it; invalid when that way reaches none.
Move MovedApart(const QColor& chosen, const QColor& row, const QColor& ink, bool darker)
{
    for (int step = 1; step <= kSteps; ++step) {
        const QColor moved = Moved(chosen, double(step) / kSteps, darker);
        if (fw::ContrastRatio(moved, row) >= kChosenRowApart &&
            (!ink.isValid() || fw::ContrastRatio(moved, ink) >= fw::kReadableContrast))
            return {moved, step};
    }
    return {};
}

} // namespace

QColor ListRowColour(const QString& name, bool selected)
{
    const Skin* skin = FindSkin(name);
    if (!skin)
        return {};
    const QColor row = ColourOf(skin->listRow);
    if (!selected)
        return row;
    // A skin that fills no row leaves them on the list's white ground; its
    // chosen row alone is filled, so that it is seen.
    const QColor ground = row.isValid() ? row : QColor(Qt::white);
    const QColor chosen = skin->listSelectedRow == kNoColour ? ground : ColourOf(skin->listSelectedRow);
    if (fw::ContrastRatio(chosen, ground) >= kChosenRowApart)
        return chosen;
    // Too near the rows' own colour to be seen at once: moved as little as
    // will do, the row's text drawn as on the skin's own chosen colour where
    // it can be, else in the list's text colour, else black or white.
    const QColor text = ListTextColour(name);
    for (const QColor& ink : {fw::ReadableInk(text, chosen), text, QColor()}) {
        Move nearest;
        for (const bool darker : {true, false}) {
            const Move moved = MovedApart(chosen, ground, ink, darker);
            if (moved.colour.isValid() && (!nearest.colour.isValid() || moved.steps < nearest.steps))
                nearest = moved;
        }
        if (nearest.colour.isValid())
            return nearest.colour;
    }
    return chosen;
}

QImage ImageOf(PictureAccessor picture)
{
    const fw::PicturePtr loaded = picture ? picture() : nullptr;
    return loaded ? loaded->Image() : QImage();
}

void PaintStretched(fw::Graphics& g, PictureAccessor picture, const QColor& plain)
{
    const QImage image = ImageOf(picture);
    if (!image.isNull()) {
        g.DrawPicture(image, 0, 0, g.Width(), g.Height());
    } else if (plain.isValid()) {
        g.SetForeColor(plain);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
}

QImage StretchedCopy(PictureAccessor picture, int width, int height, const QColor& plain)
{
    QImage copy(qMax(width, 1), qMax(height, 1), QImage::Format_ARGB32_Premultiplied);
    copy.fill(plain.isValid() ? plain : QColor(Qt::white));
    const QImage image = ImageOf(picture);
    if (!image.isNull()) {
        QPainter painter(&copy);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, copy.width(), copy.height()), image);
    }
    return copy;
}

} // namespace appearance
