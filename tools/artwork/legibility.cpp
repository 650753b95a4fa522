#include "legibility.h"

#include <QHash>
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

struct Lab {
    double L, a, b;
};
struct Rgb {
    double r, g, b; // linear light
};

double Luminance(const Rgb& c)
{
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// OKLab, a space in which equal steps look equal: its lightness moves
// without moving hue or chroma.
Lab ToLab(const Rgb& c)
{
    const double l = std::cbrt(0.4122214708 * c.r + 0.5363325363 * c.g + 0.0514459929 * c.b);
    const double m = std::cbrt(0.2119034982 * c.r + 0.6806995451 * c.g + 0.1073969566 * c.b);
    const double s = std::cbrt(0.0883024619 * c.r + 0.2817188376 * c.g + 0.6299787005 * c.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Rgb FromLab(const Lab& c)
{
    const double l = std::pow(c.L + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
    const double m = std::pow(c.L - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
    const double s = std::pow(c.L - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

bool Displayable(const Rgb& c)
{
    constexpr double e = 1e-6;
    return c.r >= -e && c.g >= -e && c.b >= -e && c.r <= 1 + e && c.g <= 1 + e && c.b <= 1 + e;
}

// The colour of that lightness, hue and chroma, or of as much of the chroma
// as the screen can show at that lightness.
Rgb AtLightness(double L, double a, double b)
{
    Rgb c = FromLab({L, a, b});
    if (Displayable(c))
        return c;
    double in = 0, out = 1;
    for (int i = 0; i < 12; ++i) {
        const double k = (in + out) / 2;
        (Displayable(FromLab({L, a * k, b * k})) ? in : out) = k;
    }
    c = FromLab({L, a * in, b * in});
    return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0)};
}

// The colour moved in lightness alone until its luminance is `wanted`.
Rgb WithLuminance(const Rgb& colour, double wanted)
{
    const Lab lab = ToLab(colour);
    double L = lab.L;
    Rgb c = colour;
    for (int i = 0; i < 4; ++i) {
        const double now = Luminance(c);
        if (now <= 0 || std::abs(now - wanted) < 1e-4)
            break;
        // Luminance goes nearly with the cube of lightness.
        L = std::clamp(L * std::cbrt(wanted / now), 0.0, 1.0);
        c = AtLightness(L, lab.a, lab.b);
    }
    return c;
}

QRgb Toned(QRgb pixel, Ink ink)
{
    const Rgb colour{ToLinear(qRed(pixel)), ToLinear(qGreen(pixel)), ToLinear(qBlue(pixel))};
    const double l = Luminance(colour);
    Rgb c;
    if (ink == Ink::kWhite) {
        if (l <= kCeiling * kKnee)
            return pixel;
        const double wanted = Shoulder(l, kCeiling);
        c = WithLuminance(colour, wanted);
        // What is left over the ceiling goes by plain scaling.
        if (Luminance(c) > wanted)
            c = {c.r * wanted / Luminance(c), c.g * wanted / Luminance(c), c.b * wanted / Luminance(c)};
    } else {
        // The darkness (1 - luminance) kept under its own ceiling.
        const double dark = 1 - l;
        if (dark <= (1 - kFloor) * kKnee)
            return pixel;
        const double wanted = 1 - Shoulder(dark, 1 - kFloor);
        c = l > 0 ? WithLuminance(colour, wanted) : Rgb{wanted, wanted, wanted};
        // What is left under the floor goes by mixing with white.
        if (Luminance(c) < wanted) {
            const double t = (wanted - Luminance(c)) / (1 - Luminance(c));
            c = {c.r + t * (1 - c.r), c.g + t * (1 - c.g), c.b + t * (1 - c.b)};
        }
    }
    return qRgb(ToSrgb(c.r), ToSrgb(c.g), ToSrgb(c.b));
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
    // Smooth pictures repeat their colours: each is toned once.
    QHash<QRgb, QRgb> toned;
    EachPixel(image, [ink, &toned](QRgb pixel) {
        const QRgb colour = pixel | 0xff000000u;
        auto it = toned.constFind(colour);
        if (it == toned.constEnd())
            it = toned.insert(colour, Toned(colour, ink));
        return *it;
    });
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
