#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <random>

// Small drawing aids shared by the scenes. Everything is seeded, so the
// pictures come out the same at every build.
namespace artwork {

using Random = std::mt19937;

double Uniform(Random& rng, double low, double high);
QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);

// Smooth value noise in about [0, 1]; Fractal adds octaves of it.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    double At(double x, double y) const;
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;
    std::uint32_t seed_;
};

// A vertical gradient over a rectangle.
void FillVertical(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
// A vertical gradient through several stops (position 0..1, colour).
void FillVerticalStops(QPainter& p, const QRectF& r, std::initializer_list<std::pair<double, QColor>> stops);
// A soft round glow.
void Glow(QPainter& p, const QPointF& centre, double radius, const QColor& colour);
// Scattered specks of film grain, so large gradients do not band in JPEG.
void Grain(QImage& image, std::uint32_t seed, int strength);
// Darkens (negative amount) or lightens the edges of a picture.
void Vignette(QPainter& p, const QSizeF& size, const QColor& edge);
// Puffy cloud made of overlapping soft ellipses.
void Cloud(QPainter& p, Random& rng, const QPointF& centre, double width, const QColor& colour);
// A star field in the given rectangle.
void Stars(QPainter& p, Random& rng, const QRectF& area, int count, const QColor& colour);

} // namespace artwork
