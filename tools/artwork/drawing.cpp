/*
 * Supplies seeded drawing aids for the artwork scenes: uniform draws, a hashed value-noise field,
 * QPainter fills for gradients, glows, clouds and stars, and a grain pass on a QImage's pixels.
 * Cloud and Stars draw from the caller's generator, so the order of calls on one generator decides
 * what each later call gets. Glow, Cloud and Stars leave the pen at Qt::NoPen and the brush at
 * their last fill.
 */
#include "drawing.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace artwork {

double Uniform(Random& rng, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(rng);
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // Clamping pins any t outside 0..1 to one end colour. t = 0.5 between black and white gives
    // mid grey, and alpha is blended the same way.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor WithAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

Noise::Noise(std::uint32_t seed) : seed_(seed) {}

double Noise::Lattice(int x, int y) const
{
    std::uint32_t h =
        seed_ ^ (static_cast<std::uint32_t>(x) * 374761393u) ^ (static_cast<std::uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeping the low 24 bits and dividing by 0xFFFFFF gives a value in [0, 1] that depends only
    // on the seed and the two integers.
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double Noise::At(double x, double y) const
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // The smoothstep 3f^2 - 2f^3 flattens the slope at lattice points so that cells join without
    // creases; f = 0.25 gives 0.15625.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Lattice(x0, y0) + (Lattice(x0 + 1, y0) - Lattice(x0, y0)) * sx;
    const double bottom = Lattice(x0, y0 + 1) + (Lattice(x0 + 1, y0 + 1) - Lattice(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

double Noise::Fractal(double x, double y, int octaves) const
{
    double sum = 0, amplitude = 0.5, total = 0, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted by its own offset, so the octaves' lattice points do not all line
        // up at the origin.
        sum += At(x * frequency + i * 17.3, y * frequency - i * 9.1) * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    // Dividing by the summed weights, 0.875 for three octaves, keeps the result in At's range.
    return sum / total;
}

void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void FillVerticalStops(QPainter& p, const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    p.fillRect(r, g);
}

void Glow(QPainter& p, const QPointF& centre, double radius, const QColor& colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, colour);
    g.setColorAt(1, WithAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void Grain(QImage& image, std::uint32_t seed, int strength)
{
    Random rng(seed);
    // Each pixel gets one offset on all three channels, so grain shifts brightness, not hue. A
    // strength of 4 gives offsets from -4 to 4 inclusive.
    std::uniform_int_distribution<int> d(-strength, strength);
    for (int y = 0; y < image.height(); ++y) {
        // Reading each scan line as QRgb needs a 32-bit-per-pixel format such as Format_RGB32.
        // qRgb also writes the pixel back fully opaque.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = d(rng);
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

void Vignette(QPainter& p, const QSizeF& size, const QColor& edge)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    // A radius of half the diagonal reaches the corners, and the clear stop at 0.55 leaves the
    // middle untouched.
    QRadialGradient g(centre, std::hypot(size.width(), size.height()) / 2);
    g.setColorAt(0, WithAlpha(edge, 0));
    g.setColorAt(0.55, WithAlpha(edge, 0));
    g.setColorAt(1, edge);
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}

void Cloud(QPainter& p, Random& rng, const QPointF& centre, double width, const QColor& colour)
{
    // Uniform(0, 6) truncated gives 0 to 5, so each cloud has 7 to 12 puffs.
    const int puffs = 7 + static_cast<int>(Uniform(rng, 0, 6));
    for (int i = 0; i < puffs; ++i) {
        const double x = centre.x() + Uniform(rng, -0.5, 0.5) * width;
        const double y = centre.y() + Uniform(rng, -0.12, 0.08) * width;
        const double r = Uniform(rng, 0.12, 0.25) * width;
        QRadialGradient g(QPointF(x, y), r);
        g.setColorAt(0, colour);
        g.setColorAt(0.6, WithAlpha(colour, colour.alpha() * 2 / 3));
        g.setColorAt(1, WithAlpha(colour, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r * 1.6, r);
    }
}

void Stars(QPainter& p, Random& rng, const QRectF& area, int count, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(Uniform(rng, area.left(), area.right()), Uniform(rng, area.top(), area.bottom()));
        // Each star takes exactly five draws. About 92% of stars get a radius of 0.5 to 1.2, and
        // only stars larger than 1.5 get a glow.
        const double r = Uniform(rng, 0.0, 1.0) < 0.92 ? Uniform(rng, 0.5, 1.2) : Uniform(rng, 1.4, 2.2);
        const int alpha = static_cast<int>(Uniform(rng, 90, 255));
        p.setBrush(WithAlpha(colour, alpha));
        p.drawEllipse(at, r, r);
        if (r > 1.5)
            Glow(p, at, r * 5, WithAlpha(colour, 60));
    }
}

} // namespace artwork
