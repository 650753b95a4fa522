#include "legibility.h"

#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

// Relative luminance limits: white text on at most kCeiling keeps 6:1, black
// text on at least kFloor keeps 7:1; JPEG and stretching eat a little. Light
// is bent from kKnee of the way towards the limit on.
constexpr double kCeiling = 0.125;
constexpr double kFloor = 0.30;
constexpr double kKnee = 0.55;
// A card: how much of the scene's hue tints the white, and how dark its
// deepest shade gets (sRGB factors).
constexpr double kCardTint = 0.32, kCardShade = 0.86;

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

// A value up to `limit`: the same below the knee, then bent smoothly so that
// it nears the limit without reaching it.
double Shoulder(double v, double limit)
{
    const double knee = limit * kKnee;
    if (v <= knee)
        return v;
    const double room = limit - knee;
    return knee + room * std::tanh((v - knee) / room);
}

QRgb Toned(QRgb pixel, Ink ink)
{
    double r = ToLinear(qRed(pixel)), g = ToLinear(qGreen(pixel)), b = ToLinear(qBlue(pixel));
    const double l = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    if (ink == Ink::kWhite) {
        if (l <= kCeiling * kKnee)
            return pixel;
        // Scaling linear light keeps the hue.
        const double f = Shoulder(l, kCeiling) / l;
        r *= f, g *= f, b *= f;
    } else {
        // The darkness (1 - luminance) kept under its own ceiling by mixing
        // with white in linear light.
        const double dark = 1 - l;
        if (dark <= (1 - kFloor) * kKnee)
            return pixel;
        const double wanted = 1 - Shoulder(dark, 1 - kFloor);
        const double t = (wanted - l) / (1 - l);
        r += t * (1 - r), g += t * (1 - g), b += t * (1 - b);
    }
    return qRgb(ToSrgb(r), ToSrgb(g), ToSrgb(b));
}

template <class Change> void EachPixel(QImage& image, Change change)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = change(line[x]);
    }
}

} // namespace

void ToneFor(QImage& image, Ink ink)
{
    EachPixel(image, [ink](QRgb pixel) { return Toned(pixel, ink); });
}

void LightCard(QImage& image)
{
    EachPixel(image, [](QRgb pixel) {
        // The colour at full brightness keeps its hue and saturation; mixed
        // mostly with white it becomes a pastel, and a little of the scene's
        // own light and shade stays as texture.
        const int top = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel), 1});
        const double shade = kCardShade + (1 - kCardShade) * top / 255.0;
        auto pastel = [&](int v) {
            const double full = 255.0 * v / top;
            return std::clamp(static_cast<int>(std::lround((255 - (255 - full) * kCardTint) * shade)), 0, 255);
        };
        return qRgb(pastel(qRed(pixel)), pastel(qGreen(pixel)), pastel(qBlue(pixel)));
    });
}

} // namespace artwork
