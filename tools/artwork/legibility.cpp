#include "legibility.h"

#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

// Relative luminance limits: white text on at most kDarkest keeps 6:1,
// black text on at least kLightest keeps 9:1; JPEG and stretching eat some.
constexpr double kDarkest = 0.125;
constexpr double kLightest = 0.40;
constexpr double kFeather = 14; // design pixels over which a place fades out

double ToLinear(int v)
{
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

int ToSrgb(double l)
{
    l = std::clamp(l, 0.0, 1.0);
    const double s = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::lround(s * 255)), 0, 255);
}

// The pixel with its light moved towards the limit the ink needs, by
// `weight` (0: as it is, 1: fully within the limit).
QRgb Adjusted(QRgb pixel, Ink ink, double weight)
{
    double r = ToLinear(qRed(pixel)), g = ToLinear(qGreen(pixel)), b = ToLinear(qBlue(pixel));
    const double l = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    if (ink == Ink::kWhite) {
        if (l <= kDarkest)
            return pixel;
        // Scaling linear light keeps the hue.
        const double f = 1 - weight * (1 - kDarkest / l);
        r *= f, g *= f, b *= f;
    } else {
        if (l >= kLightest)
            return pixel;
        // Mixing with white in linear light lifts the luminance to the limit.
        const double t = weight * (kLightest - l) / (1 - l);
        r += t * (1 - r), g += t * (1 - g), b += t * (1 - b);
    }
    return qRgb(ToSrgb(r), ToSrgb(g), ToSrgb(b));
}

// 1 inside the place, falling smoothly to 0 at kFeather outside it.
double Weight(const QRectF& place, double x, double y)
{
    const double dx = std::max({place.left() - x, x - place.right(), 0.0});
    const double dy = std::max({place.top() - y, y - place.bottom(), 0.0});
    const double d = std::hypot(dx, dy) / kFeather;
    if (d >= 1)
        return 0;
    return 1 - d * d * (3 - 2 * d);
}

void Whole(QImage& image, Ink ink)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = Adjusted(line[x], ink, 1);
    }
}

QRectF Design(double left, double top, double width, double height)
{
    return QRectF(left, top, width, height);
}

// Label boxes of both windows, grown a little. The hub's lists count only
// for black text: the one skin without row colours has black labels, and
// every other skin fills the rows with colours of its own.
struct Place {
    QRectF rect;
    bool blackWhenMixed;
    bool list = false;
};

const Place kPlaces[] = {
    // Table of contents: chapter heading, last session, statistics, list headings.
    {Design(13, 18, 363, 34), false},
    {Design(399, 18, 861, 164), false},
    {Design(395, 197, 302, 306), false},
    {Design(709, 197, 551, 30), false},
    {Design(20, 82, 349, 459), false, true},
    {Design(725, 228, 519, 404), false, true},
    // Its chapter-management panel.
    {Design(13, 560, 363, 96), true},
    // Test window: header and score box.
    {Design(14, 0, 1256, 32), false},
    // Memory and upgrade-module panels on the right.
    {Design(850, 245, 420, 205), false},
    {Design(1126, 370, 130, 100), true},
    // Voice assist and the status bar.
    {Design(222, 638, 140, 26), true},
    {Design(14, 724, 1256, 32), true},
};

} // namespace

std::vector<TextPlace> WindowTextPlaces(Ink ink)
{
    std::vector<TextPlace> places;
    for (const Place& place : kPlaces)
        if (!place.list || ink == Ink::kBlack)
            places.push_back({place.rect, ink});
    return places;
}

std::vector<TextPlace> MixedTextPlaces()
{
    std::vector<TextPlace> places;
    for (const Place& place : kPlaces)
        if (!place.list)
            places.push_back({place.rect, place.blackWhenMixed ? Ink::kBlack : Ink::kWhite});
    return places;
}

void KeepLegible(QImage& image, const std::vector<TextPlace>& places)
{
    const double sx = kDesignWidth / image.width(), sy = kDesignHeight / image.height();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x + 0.5) * sx, dy = (y + 0.5) * sy;
            double white = 0, black = 0;
            for (const TextPlace& place : places) {
                double& weight = place.ink == Ink::kWhite ? white : black;
                weight = std::max(weight, Weight(place.rect, dx, dy));
            }
            // Where both meet, the black places (on the mixed set's own
            // rows) win.
            if (black > 0)
                line[x] = Adjusted(line[x], Ink::kBlack, black);
            else if (white > 0)
                line[x] = Adjusted(line[x], Ink::kWhite, white);
        }
    }
}

void LightForBlackText(QImage& image)
{
    Whole(image, Ink::kBlack);
}

void DarkForWhiteText(QImage& image)
{
    Whole(image, Ink::kWhite);
}

} // namespace artwork
