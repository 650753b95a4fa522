/*
 * Paints picture content into a QImage the caller has already sized, using free functions that
 * place every shape as a fraction of the image's width and height, so each scene scales with the
 * image it is given. Most scenes open one QPainter, lay down sky, sea or ground first and nearer
 * shapes after, so later shapes cover earlier ones. They end the painter, then hand the image to
 * Grain with a second seed. The texture scenes instead compute each pixel through PerPixel from
 * Noise or sines, sometimes followed by a painter pass. Unlike the others, BreakersShore fills no
 * background, so it draws over whatever the image already holds.
 */
#include "scenes.h"

#include "drawing.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

// One full sine wave below is kPi * 2; every angle and phase in this file uses radians.
constexpr double kPi = 3.14159265358979;

// Used by the layered scenes; Brindle and CardWash set only Antialiasing on their own painters,
// and the texture scenes hand an unhinted painter to Vignette.
void Antialiased(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Draws a tapering trunk from base to a crown leaning right, then seven fronds from that crown,
// all in one colour with no outline; height sets every other size.
void PalmTree(QPainter& p, const QPointF& base, double height, const QColor& colour)
{
    QPainterPath trunk;
    // The crown sits 0.28 * height right of the base: for height 100 at base (50, 200) it is at
    // (78, 100).
    const QPointF top(base.x() + height * 0.28, base.y() - height);
    trunk.moveTo(base + QPointF(-height * 0.03, 0));
    trunk.quadTo(QPointF(base.x() + height * 0.02, base.y() - height * 0.55), top + QPointF(-height * 0.012, 0));
    trunk.lineTo(top + QPointF(height * 0.012, 0));
    trunk.quadTo(QPointF(base.x() + height * 0.07, base.y() - height * 0.55), base + QPointF(height * 0.03, 0));
    trunk.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(trunk);
    // Frond angles run evenly from -0.95 pi to 0.15 pi in steps of 1.1 pi / 6, so they fan over
    // the top from the left and droop just below horizontal on the right.
    for (int i = 0; i < 7; ++i) {
        const double angle = -kPi * 0.95 + i * (kPi * 1.1 / 6);
        // sin(i * 1.7) varies the lengths between 0.36 and 0.48 of height so the fronds are not
        // all equal.
        const double length = height * (0.42 + 0.06 * std::sin(i * 1.7));
        // The sine term is squashed to 0.6 and each tip is pushed down by 0.35 of its length, so
        // even the upward fronds droop.
        const QPointF tip(top.x() + std::cos(angle) * length, top.y() + std::sin(angle) * length * 0.6 + length * 0.35);
        // The control point sits above the higher of crown and tip, so every frond arches upward
        // before falling to its tip.
        const QPointF mid((top.x() + tip.x()) / 2, std::min(top.y(), tip.y()) - length * 0.18);
        QPainterPath leaf;
        leaf.moveTo(top);
        // Two curves through slightly different controls, 0.08 above and 0.06 below the midpoint,
        // give the frond a thin leaf outline instead of a line.
        leaf.quadTo(mid + QPointF(0, -length * 0.08), tip);
        leaf.quadTo(mid + QPointF(0, length * 0.06), top);
        p.drawPath(leaf);
    }
}

// A disc minus a slightly smaller disc shifted right and up, leaving a crescent lit on the lower
// left; for radius 10 the bite has radius 9.5 and is centred 4.5 right and 2 up.
QPainterPath Crescent(const QPointF& centre, double radius)
{
    QPainterPath full;
    full.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.2), radius * 0.95, radius * 0.95);
    return full.subtracted(bite);
}

// A wavy horizontal line, for sea streaks and sand ripples.
QPainterPath Ripple(double x, double y, double length, double amplitude, double phase)
{
    // The path starts at (x, y) and ends at (x + length, y), covering one full sine period
    // whatever its length.
    QPainterPath path(QPointF(x, y));
    // Roughly one point every 8 units, but at least 4: length 100 gives 12 segments, length 20
    // gives 4.
    const int steps = std::max(4, static_cast<int>(length / 8));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        path.lineTo(x + t * length, y + std::sin(phase + t * kPi * 2) * amplitude);
    }
    return path;
}

// Calls colourAt(x, y) for every pixel in row order and stores its result directly, with nothing
// blended.
template <class ColourAt> void PerPixel(QImage& image, ColourAt colourAt)
{
    for (int y = 0; y < image.height(); ++y) {
        // The cast reads each scanline as 32-bit pixels, so the image must use a 32-bit pixel
        // format.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = colourAt(x, y);
    }
}

// Maps t in 0..1 evenly across the listed colours and blends the two neighbours; it needs at least
// two colours.
QRgb Ramp(double t, std::initializer_list<QColor> colours)
{
    // With five colours, t = 0.6 becomes 2.4, so the result lies 40% of the way from the third
    // colour to the fourth.
    t = std::clamp(t, 0.0, 1.0) * (colours.size() - 1);
    // At t = 1 the scaled value is 4, which would index past the end; capping i at 3 keeps the
    // pair in range and gives a fraction of 1, the last colour itself.
    const int i = std::min(static_cast<int>(t), static_cast<int>(colours.size()) - 2);
    return Mix(*(colours.begin() + i), *(colours.begin() + i + 1), t - i).rgb();
}

} // namespace

// Composes a seaside view from look: sky, stars and a sun, moon or neither, clouds, sea with
// glitter and streaks, a curved shoreline, sand with foam and ripples, and optional palms.
void Beach(QImage& image, const BeachLook& look, unsigned seed)
{
    // Every random draw below comes from this one rng in call order, so adding or moving a draw
    // changes every placement after it.
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    Antialiased(p);
    // look.horizon is a fraction of the height: 0.4 on a 500-pixel image puts the sea's top at y =
    // 200.
    const double horizon = h * look.horizon;
    // The sky runs one pixel past the horizon so no unpainted seam shows where the sea starts.
    FillVertical(p, QRectF(0, 0, w, horizon + 1), look.skyTop, look.skyHorizon);
    // Stars are limited to the upper 80% of the sky, away from the horizon.
    Stars(p, rng, QRectF(0, 0, w, horizon * 0.8), look.stars, QColor(255, 255, 240));

    const QPointF sun(w * look.sunX, h * look.sunY);
    const double sunRadius = w * look.sunRadius;
    // The glow goes down before the body so the sun or moon sits on top of it.
    Glow(p, sun, sunRadius * 5, WithAlpha(look.sun, 90));
    p.setBrush(look.sun);
    // moon takes precedence over disc; with both false only the glow is drawn.
    if (look.moon)
        p.drawPath(Crescent(sun, sunRadius));
    else if (look.disc)
        p.drawEllipse(sun, sunRadius, sunRadius);

    // Clouds stay between 8% and 70% of the sky's height, so none touch the horizon.
    for (int i = 0; i < look.clouds; ++i)
        Cloud(p, rng, QPointF(Uniform(rng, 0.05, 0.95) * w, Uniform(rng, 0.08, 0.7) * horizon),
              Uniform(rng, 0.12, 0.28) * w, look.cloud);

    // Sea: from the horizon to a shoreline that runs down towards the left.
    QPainterPath shore;
    // shoreLeft is 0.13 * h lower than shoreRight, so the beach is deeper on the left.
    const double shoreLeft = h * (look.horizon + 0.33), shoreRight = h * (look.horizon + 0.2);
    shore.moveTo(0, shoreLeft);
    shore.cubicTo(w * 0.3, shoreLeft - h * 0.02, w * 0.6, shoreRight + h * 0.05, w, shoreRight);
    // The sea is filled down to the bottom edge; the sand drawn later covers the part below the
    // shoreline.
    FillVertical(p, QRectF(0, horizon, w, h - horizon), look.seaFar, look.seaNear);
    // Light on the water under the sun.
    p.setPen(QPen(WithAlpha(look.sun.lighter(120), 140), std::max(1.0, h / 400)));
    for (int i = 0; i < 90; ++i) {
        // Raising the draw to the power 1.6 bunches the glitter towards the horizon: a draw of 0.5
        // lands only 33% of the way down.
        const double y = horizon + std::pow(Uniform(rng, 0, 1), 1.6) * (shoreRight - horizon);
        // The glitter widens with depth, from 0.4 at the horizon to about 1.8 at the shoreline's
        // right end, so it forms a cone under the sun.
        const double spread = 0.4 + (y - horizon) / (shoreRight - horizon + 1) * 1.4;
        const double x = sun.x() + Uniform(rng, -1, 1) * sunRadius * spread * 2.5;
        p.drawLine(QPointF(x - sunRadius * 0.3, y), QPointF(x + sunRadius * 0.3, y));
    }
    p.setPen(QPen(WithAlpha(look.seaFar.lighter(140), 70), std::max(1.0, h / 500)));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 60; ++i) {
        // Streaks start 4 pixels below the horizon and stop at shoreRight; further left the sand
        // hides any that cross the shore.
        const double y = Uniform(rng, horizon + 4, shoreRight);
        p.drawPath(Ripple(Uniform(rng, -0.1, 1) * w, y, Uniform(rng, 0.03, 0.12) * w, h / 400, Uniform(rng, 0, 6)));
    }

    // Sand below the shoreline, with a band of wet sand and foam.
    QPainterPath sand = shore;
    // The sand shape is the shoreline closed along the bottom corners, so its top edge matches the
    // sea exactly.
    sand.lineTo(w, h);
    sand.lineTo(0, h);
    sand.closeSubpath();
    // The gradient starts at shoreRight, the shore's highest point, so the dark wet band at stop
    // 0.12 lies close to the waterline.
    QLinearGradient sandGradient(0, shoreRight, 0, h);
    sandGradient.setColorAt(0, look.sandDark);
    sandGradient.setColorAt(0.12, look.sandLight);
    sandGradient.setColorAt(1, Mix(look.sandLight, look.sandDark, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(sandGradient);
    p.drawPath(sand);
    // Three foam lines, each thinner, fainter and higher: alpha 150, 110 and 70, widths h/150,
    // h/210 and h/270, raised 0, 0.6% and 1.2% of h.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 150 - i * 40), h / (150 + i * 60)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shore.translated(0, -h * 0.006 * i));
    }
    p.setPen(QPen(WithAlpha(look.sandDark, 60), std::max(1.0, h / 600)));
    for (int i = 0; i < 40; ++i) {
        const double x = Uniform(rng, 0, 1) * w;
        // The shore curve's control points never drop below shoreLeft, so starting 0.03 * h below
        // it keeps every ripple on the sand.
        const double y = Uniform(rng, shoreLeft + h * 0.03, h);
        p.drawPath(Ripple(x, y, Uniform(rng, 0.05, 0.15) * w, h / 300, Uniform(rng, 0, 6)));
    }
    if (look.palm) {
        // The palms are a dark version of the near sea colour, read as silhouettes against it.
        const QColor trunk = Mix(look.seaNear, QColor(0, 0, 0), 0.75);
        // Bases at 1.02 * h sit just below the bottom edge, so the trunks rise out of the frame.
        PalmTree(p, QPointF(w * 0.1, h * 1.02), h * 0.75, trunk);
        PalmTree(p, QPointF(w * 0.2, h * 1.02), h * 0.5, trunk);
    }
    // The painter is ended before the image is passed to Grain.
    p.end();
    Grain(image, seed + 1, 3);
}

// A fixed dusk scene: sky with a low glow at the right, clouds, sea with a reflection, a headland
// on the left with strata, a grass cap, and surf at its foot.
void Bluff(QImage& image, unsigned seed)
{
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    Antialiased(p);
    const double horizon = h * 0.5;
    FillVerticalStops(p, QRectF(0, 0, w, horizon + 1),
                      {{0, QColor(30, 44, 82)}, {0.6, QColor(96, 96, 138)}, {1, QColor(228, 150, 110)}});
    // The glow is centred on the horizon at 0.78 * w, with no disc, as if the sun had just set
    // there.
    Glow(p, QPointF(w * 0.78, horizon), w * 0.3, QColor(255, 190, 120, 120));
    for (int i = 0; i < 5; ++i)
        Cloud(p, rng, QPointF(Uniform(rng, 0.4, 1.0) * w, Uniform(rng, 0.1, 0.6) * horizon),
              Uniform(rng, 0.1, 0.22) * w, QColor(200, 150, 160, 70));
    FillVertical(p, QRectF(0, horizon, w, h - horizon), QColor(70, 80, 120), QColor(18, 30, 52));
    p.setPen(QPen(QColor(255, 190, 140, 90), std::max(1.0, h / 500)));
    for (int i = 0; i < 80; ++i) {
        const double y = Uniform(rng, horizon + 3, h);
        // The reflection's spread is 0.6 of the depth below the horizon, so the lines fan out into
        // a cone towards the viewer.
        const double x = w * 0.78 + Uniform(rng, -1, 1) * (y - horizon) * 0.6;
        p.drawLine(QPointF(x - w * 0.02, y), QPointF(x + w * 0.02, y));
    }

    // The bluff: a headland from the left with a grassy top and a steep face.
    QPainterPath cliff;
    // The outline runs from the top left along the grassy top, then steps down the face to the
    // bottom edge at 0.66 * w and back along the bottom.
    cliff.moveTo(0, h * 0.22);
    cliff.cubicTo(w * 0.15, h * 0.2, w * 0.3, h * 0.24, w * 0.42, h * 0.3);
    cliff.lineTo(w * 0.46, h * 0.36);
    cliff.lineTo(w * 0.45, h * 0.45);
    cliff.lineTo(w * 0.5, h * 0.58);
    cliff.lineTo(w * 0.55, h * 0.7);
    cliff.cubicTo(w * 0.58, h * 0.8, w * 0.62, h * 0.92, w * 0.66, h);
    cliff.lineTo(0, h);
    cliff.closeSubpath();
    // The gradient runs left to right over 0.6 * w, so the face at the right is the lightest rock.
    QLinearGradient rock(0, 0, w * 0.6, 0);
    rock.setColorAt(0, QColor(40, 30, 32));
    rock.setColorAt(0.75, QColor(92, 62, 52));
    rock.setColorAt(1, QColor(140, 92, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(rock);
    p.drawPath(cliff);
    // Strata on the face.
    p.save();
    p.setClipPath(cliff);
    p.setPen(QPen(QColor(30, 20, 22, 110), std::max(1.0, h / 300)));
    for (int i = 0; i < 14; ++i) {
        const double y = h * (0.32 + i * 0.05);
        // Using i as the phase gives each stratum a different wave, and the 0.05 * h spacing
        // places them from 0.32 * h to 0.97 * h.
        p.drawPath(Ripple(w * 0.05, y, w * 0.6, h / 200, i));
    }
    p.restore();
    // The first two points repeat the cliff's top curve exactly, so the grass sits flush on the
    // rock; it then returns lower to give a band about 0.04 * h deep.
    QPainterPath grass;
    grass.moveTo(0, h * 0.22);
    grass.cubicTo(w * 0.15, h * 0.2, w * 0.3, h * 0.24, w * 0.42, h * 0.3);
    grass.lineTo(w * 0.41, h * 0.33);
    grass.cubicTo(w * 0.3, h * 0.27, w * 0.15, h * 0.24, 0, h * 0.26);
    grass.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 74, 40));
    p.drawPath(grass);
    // Surf at the foot of the cliff.
    for (int i = 0; i < 40; ++i) {
        // Each foam spot's x follows the face's lower slope: at t = 0.62 it starts at 0.55 * w, at
        // the bottom at 0.664 * w, plus up to 0.06 * w of scatter.
        const double t = Uniform(rng, 0.62, 1.0);
        const QPointF at(w * (0.55 + (t - 0.62) * 0.3) + Uniform(rng, 0, w * 0.06), h * t);
        Glow(p, at, Uniform(rng, 0.01, 0.03) * w, QColor(240, 240, 255, 110));
    }
    p.end();
    Grain(image, seed + 1, 3);
}

// Four rows of breaking waves under a stormy sky; each row is a filled sine-shaped crest with a
// gradient face, foam blobs on the peaks and faint streaks below.
void BreakersSea(QImage& image, unsigned seed)
{
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    Antialiased(p);
    // A wind-torn sky over a heavy sea.
    FillVertical(p, QRectF(0, 0, w, h * 0.3), QColor(38, 52, 74), QColor(84, 108, 130));
    for (int i = 0; i < 6; ++i)
        Cloud(p, rng, QPointF(Uniform(rng, 0, 1) * w, Uniform(rng, 0.04, 0.22) * h), Uniform(rng, 0.15, 0.3) * w,
              QColor(120, 140, 160, 90));
    FillVertical(p, QRectF(0, h * 0.3, w, h * 0.7), QColor(30, 84, 120), QColor(8, 40, 70));
    // Rows of breaking waves, far to near, each with a dark face and a foaming crest.
    const int rows = 4;
    for (int row = 0; row < rows; ++row) {
        // Row bases sit at 0.36, 0.51, 0.66 and 0.81 of the height; nearer rows are taller and
        // longer and are drawn over the farther ones.
        const double base = h * (0.36 + row * 0.15);
        const double amplitude = h * (0.025 + row * 0.018);
        const double phase = Uniform(rng, 0, 6);
        const double wavelength = w * (0.35 + row * 0.12);
        QPainterPath crest;
        crest.moveTo(0, base);
        for (int x = 0; x <= static_cast<int>(w); x += 6) {
            const double s = std::sin(phase + x / wavelength * kPi * 2);
            // Peaks are cubed and troughs shrunk to 0.3 so crests are sharp and troughs flat: s =
            // 0.5 rises 0.125 of the amplitude, while s = -0.5 sinks 0.15.
            crest.lineTo(x, base - amplitude * (s > 0 ? std::pow(s, 3) : s * 0.3));
        }
        // The crest is closed down to the bottom edge, so each row's body also hides the farther
        // rows below its crest.
        QPainterPath body = crest;
        body.lineTo(w, h);
        body.lineTo(0, h);
        body.closeSubpath();
        // Each row's gradient starts at its own highest crest, so every face is light at the top
        // and dark below.
        QLinearGradient face(0, base - amplitude, 0, base + h * 0.18);
        face.setColorAt(0, QColor(40, 130, 150));
        face.setColorAt(0.35, QColor(18, 80, 118));
        face.setColorAt(1, QColor(8, 40, 76));
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawPath(body);
        // Foam along the crest, a light sea-green: the toning for white
        // labels would make a white foam khaki.
        for (int x = 0; x <= static_cast<int>(w); x += 3) {
            const double s = std::sin(phase + x / wavelength * kPi * 2);
            // Foam is placed only where the wave is high, s of at least 0.2, so troughs stay bare.
            if (s < 0.2)
                continue;
            const double y = base - amplitude * std::pow(s, 3);
            // Blob size grows with the row: 1.5 units for the far row, 5.1 for the nearest, scaled
            // by h / 500 and a random factor.
            const double r = (1.5 + row * 1.2) * Uniform(rng, 0.6, 1.4) * h / 500;
            // Opacity follows the wave height, from 118 at s = 0.2 to 230 at the peak.
            p.setBrush(QColor(130, 206, 220, static_cast<int>(90 + 140 * s)));
            p.drawEllipse(QPointF(x, y + Uniform(rng, -r * 0.5, r * 1.5)), r * 2.2, r * 0.8);
        }
        // Setting this pen after the foam loop leaves the blobs without an outline for the first
        // row only; later rows' blobs are drawn with it.
        p.setPen(QPen(QColor(200, 236, 245, 50), std::max(1.0, h / 500)));
        for (int i = 0; i < 30; ++i)
            p.drawPath(Ripple(Uniform(rng, 0, 1) * w, base + Uniform(rng, 0.02, 0.15) * h, w * 0.08, h / 300,
                              Uniform(rng, 0, 6)));
    }
    p.end();
    Grain(image, seed + 1, 3);
}

// The shoreward half of a surf scene: bands of white water along a curving beach, a breaker
// bursting on a sand bank at the right, textured sand, a wet band, grass and foam lines.
void BreakersShore(QImage& image, unsigned seed)
{
    const double w = image.width(), h = image.height();
    Random rng(seed);
    // The spent surf running up a beach, high on the left and low on the
    // right; near the right edge the sea runs in as a narrow channel to the
    // bottom edge past a low sand bank.
    QPainterPath shore;
    // The shoreline runs from 0.645 * h on the left, drops steeply past the middle and reaches the
    // bottom edge at 0.832 * w; the open path is reused for foam and the wet band.
    shore.moveTo(0, h * 0.645);
    shore.cubicTo(w * 0.2, h * 0.64, w * 0.3, h * 0.645, w * 0.36, h * 0.67);
    shore.cubicTo(w * 0.45, h * 0.72, w * 0.5, h * 0.87, w * 0.6, h * 0.885);
    shore.cubicTo(w * 0.72, h * 0.9, w * 0.8, h * 0.89, w * 0.822, h * 0.93);
    shore.cubicTo(w * 0.83, h * 0.95, w * 0.831, h * 0.98, w * 0.832, h);
    QPainterPath bank;
    // The bank rises from the bottom edge at 0.872 * w, leaving a gap of 0.04 * w between it and
    // the shoreline for the channel.
    bank.moveTo(w * 0.872, h);
    bank.cubicTo(w * 0.876, h * 0.95, w * 0.89, h * 0.905, w * 0.93, h * 0.89);
    bank.cubicTo(w * 0.96, h * 0.88, w * 0.98, h * 0.875, w, h * 0.87);
    // Closing the shoreline through the bottom-left corner gives the sand area.
    QPainterPath beach = shore;
    beach.lineTo(0, h);
    beach.closeSubpath();
    QPainterPath bankLand = bank;
    bankLand.lineTo(w, h);
    bankLand.closeSubpath();

    // No background is filled, so the water seen between the shapes is whatever the image held
    // when passed in.
    QPainter p(&image);
    Antialiased(p);
    // White water: the broken waves rolling in ahead of the beach, drawn
    // over the toned sea where no white label stands, then the swash.
    p.setPen(Qt::NoPen);
    // Four bands of foam, each further out from the shore, smaller, fainter and sparser: 160, 130,
    // 100 and 70 tries.
    for (int band = 0; band < 4; ++band) {
        const double out = h * (0.012 + band * 0.022);
        for (int i = 0; i < 160 - band * 30; ++i) {
            const double t = Uniform(rng, 0, 1);
            const QPointF at = shore.pointAtPercent(t);
            // Points near the bottom edge are dropped, and so are periodic stretches along the
            // shore: band 0 repeats 7 times along the path and skips the first quarter of each,
            // giving gaps between patches.
            if (at.y() > h * 0.97 || std::fmod(t * (7 + band * 3), 1.0) < 0.25 + band * 0.1)
                continue;
            const double r = h * Uniform(rng, 0.003, 0.008) * (1.3 - band * 0.2);
            const int alpha = static_cast<int>(Uniform(rng, 150, 240) * (1 - band * 0.18));
            p.setBrush(QColor(250, 252, 252, alpha));
            p.drawEllipse(at + QPointF(0, -out + Uniform(rng, -r, r)), r * 3, r);
        }
    }
    // A breaker bursting on the bank at the right: a mass of white water
    // thrown up and spilling down to the channel.
    QPainterPath burst;
    // The burst starts at the bank near 0.885 * w, climbs to 0.44 * h and runs to the right edge,
    // closed back down that edge.
    burst.moveTo(w * 0.885, h * 0.9);
    burst.cubicTo(w * 0.87, h * 0.78, w * 0.875, h * 0.6, w * 0.895, h * 0.5);
    burst.cubicTo(w * 0.91, h * 0.45, w * 0.96, h * 0.43, w, h * 0.44);
    burst.lineTo(w, h * 0.88);
    burst.closeSubpath();
    QLinearGradient water(0, h * 0.44, 0, h * 0.9);
    water.setColorAt(0, QColor(246, 250, 250));
    water.setColorAt(0.5, QColor(226, 238, 240));
    water.setColorAt(1, QColor(236, 244, 244));
    p.setBrush(water);
    p.drawPath(burst);
    // Its lumpy edge and spray, and the shadows in the foam.
    for (int i = 0; i < 160; ++i) {
        // Points stop at 95% of the burst outline, short of its closing stretch.
        const double t = Uniform(rng, 0, 0.95);
        const QPointF at = burst.pointAtPercent(t);
        const double r = h * Uniform(rng, 0.008, 0.022);
        p.setBrush(QColor(244, 249, 250, static_cast<int>(Uniform(rng, 170, 250))));
        p.drawEllipse(at + QPointF(Uniform(rng, -r, r * 0.5), Uniform(rng, -r, r)), r * 1.3, r);
    }
    for (int i = 0; i < 60; ++i) {
        // Spray is pushed up and to the left of the outline, off the wave's lee edge.
        const QPointF at = burst.pointAtPercent(Uniform(rng, 0.1, 0.9)) + QPointF(-Uniform(rng, 0, w * 0.03), -Uniform(rng, 0, h * 0.04));
        const double r = h * Uniform(rng, 0.002, 0.005);
        p.setBrush(QColor(240, 246, 248, static_cast<int>(Uniform(rng, 110, 220))));
        p.drawEllipse(at, r, r);
    }
    // The shadows are clipped to the burst so none spill onto the sea or sand.
    p.save();
    p.setClipPath(burst);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(Uniform(rng, 0.88, 1.0) * w, Uniform(rng, 0.47, 0.88) * h);
        p.setBrush(QColor(190, 212, 220, static_cast<int>(Uniform(rng, 40, 90))));
        p.drawEllipse(at, h * Uniform(rng, 0.01, 0.03), h * Uniform(rng, 0.004, 0.01));
    }
    p.restore();
    // Foam along the bank is drawn up and left of each point, above the bank's water edge.
    for (int i = 0; i < 90; ++i) {
        const QPointF at = bank.pointAtPercent(Uniform(rng, 0.05, 1));
        const double r = h * Uniform(rng, 0.004, 0.01);
        p.setBrush(QColor(248, 252, 252, static_cast<int>(Uniform(rng, 120, 220))));
        p.drawEllipse(at + QPointF(-r, -r * 1.5), r * 2, r);
    }

    // Sand: wet and darker by the water, dry and pale up the beach, with
    // a mottle of drifts, ripples and specks so it reads as sand.
    QImage sand(image.size(), QImage::Format_ARGB32_Premultiplied);
    // The noise seed is derived from the scene seed but differs from it, so the sand pattern does
    // not mirror the other seeded layers.
    const Noise noise(seed * 7 + 1);
    for (int y = 0; y < sand.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sand.scanLine(y));
        for (int x = 0; x < sand.width(); ++x) {
            // drift is stretched wider than tall, so the drifts form horizontal streaks across the
            // beach.
            const double drift = noise.Fractal(x / (w * 0.08), y / (h * 0.03), 4);
            const double fine = noise.At(x / 2.5, y / 2.5);
            // depth is 0 above 0.62 * h and reaches 1 at the bottom; at 0.81 * h it is 0.5, so the
            // sand darkens towards the viewer.
            const double depth = std::clamp((y - h * 0.62) / (h * 0.38), 0.0, 1.0);
            QColor c = Mix(QColor(232, 220, 190), QColor(216, 196, 154), depth * 0.7 + drift * 0.3);
            // Only drift above 0.55 darkens further, capped at half: drift 0.8 gives a 0.375
            // blend.
            c = Mix(c, QColor(196, 176, 138), std::clamp((drift - 0.55) * 1.5, 0.0, 0.5));
            // Fine noise lightens or darkens by at most a quarter, making speckle.
            c = Mix(c, fine > 0.5 ? QColor(244, 236, 214) : QColor(200, 182, 146), std::abs(fine - 0.5) * 0.5);
            // rgb() is fully opaque, so the premultiplied format stores these values unchanged.
            line[x] = c.rgb();
        }
    }
    {
        // This painter lives only in this block, so it is finished before the sand image is used
        // as a brush.
        QPainter s(&sand);
        Antialiased(s);
        s.setBrush(Qt::NoBrush);
        // Ripples the tide left, light on one side and shadowed on the other.
        for (int i = 0; i < 120; ++i) {
            const double x = Uniform(rng, -0.1, 1) * w, y = Uniform(rng, 0.64, 1) * h;
            const double len = Uniform(rng, 0.04, 0.12) * w, amp = h / 350, ph = Uniform(rng, 0, 6);
            s.setPen(QPen(QColor(176, 154, 116, 110), std::max(1.0, h / 450)));
            s.drawPath(Ripple(x, y, len, amp, ph));
            s.setPen(QPen(QColor(250, 244, 226, 120), std::max(1.0, h / 600)));
            // Each ripple is drawn twice, a dark line and a light one slightly above, so it reads
            // as lit on top and shadowed below.
            s.drawPath(Ripple(x, y - std::max(1.5, h / 400), len, amp, ph));
        }
    }
    p.setPen(Qt::NoPen);
    // The sand image has the image's size, so the untransformed brush lines each sand pixel up
    // with the pixel it fills.
    p.setBrush(QBrush(sand));
    p.drawPath(beach);
    p.drawPath(bankLand);
    // The wet band the last wave left, darker by the water.
    p.setBrush(Qt::NoBrush);
    p.save();
    // The stroke is clipped to the land, so only the half of it on the sand side shows.
    p.setClipPath(beach);
    p.setPen(QPen(QColor(170, 154, 120, 90), h * 0.035));
    p.drawPath(shore);
    p.restore();
    p.save();
    p.setClipPath(bankLand);
    p.setPen(QPen(QColor(170, 154, 120, 90), h * 0.03));
    p.drawPath(bank);
    p.restore();
    // Marram grass on the bank.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 40; ++i) {
        // Roots sit 0.012 * h below the bank line, on the land, and only on its right 55%.
        const QPointF root = bank.pointAtPercent(Uniform(rng, 0.45, 1)) + QPointF(0, h * 0.012);
        // Lean ranges from -0.5 to 0.9, so most blades bend right.
        const double lean = Uniform(rng, -0.5, 0.9), tall = h * Uniform(rng, 0.02, 0.04);
        QPainterPath blade(root);
        blade.quadTo(root + QPointF(lean * tall * 0.3, -tall * 0.7), root + QPointF(lean * tall, -tall));
        p.setPen(QPen(QColor(110, 124, 80, 220), std::max(1.0, h / 500)));
        p.drawPath(blade);
    }
    // Lace of foam along the water's edges.
    for (int i = 0; i < 3; ++i) {
        // Three lines on each edge, each fainter and thinner; the shore lines sit 0.002, 0.008 and
        // 0.014 of h below the shoreline.
        p.setPen(QPen(QColor(255, 255, 255, 220 - i * 50), h / (160 + i * 80)));
        p.drawPath(shore.translated(0, h * 0.006 * (i + 1) - h * 0.004));
        p.drawPath(bank.translated(w * 0.004 * (i + 1), h * 0.002 * i));
    }
    p.end();
    // The painter is ended before the image goes to Grain.
    Grain(image, seed + 1, 2);
}

// Five overlapping dune ridges under a sky; warm picks warmer sky and sand colours, and each ridge
// gets a shaded lee side and faint ripples.
void Dunes(QImage& image, bool warm, unsigned seed)
{
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    Antialiased(p);
    FillVertical(p, QRectF(0, 0, w, h * 0.45), warm ? QColor(170, 205, 235) : QColor(150, 200, 240),
                 warm ? QColor(250, 236, 214) : QColor(235, 242, 250));
    Glow(p, QPointF(w * 0.2, h * 0.12), w * 0.12, QColor(255, 255, 235, 200));
    const QColor light = warm ? QColor(246, 214, 160) : QColor(244, 224, 186);
    const QColor shade = warm ? QColor(206, 150, 96) : QColor(212, 176, 130);
    for (int layer = 0; layer < 5; ++layer) {
        // Bases run from 0.32 * h to 0.84 * h; later, nearer ridges are drawn over the ones
        // behind.
        const double base = h * (0.32 + layer * 0.13);
        // Each ridge's crest lies somewhere between 15% and 85% of the width.
        const double crestX = Uniform(rng, 0.15, 0.85) * w;
        const double height = h * (0.1 + layer * 0.02);
        QPainterPath dune;
        dune.moveTo(0, base);
        dune.cubicTo(crestX * 0.5, base - height * 0.3, crestX - w * 0.1, base - height, crestX, base - height);
        dune.cubicTo(crestX + w * 0.12, base - height, w * 0.85, base - height * 0.1, w, base + h * 0.02);
        dune.lineTo(w, h);
        dune.lineTo(0, h);
        dune.closeSubpath();
        // Paleness falls from 0.35 on the farthest ridge to 0.07 on the nearest, so distant dunes
        // look hazier.
        const double fade = 0.35 - layer * 0.07;
        QLinearGradient g(0, base - height, 0, h);
        g.setColorAt(0, Mix(light, QColor(250, 245, 235), fade));
        g.setColorAt(1, Mix(shade, light, 0.4));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(dune);
        // The lee side in shadow, right of the crest.
        QPainterPath lee;
        // The lee shape's top edge repeats the ridge's right-hand curve exactly, then returns
        // below it, so the shadow fits under the crest.
        lee.moveTo(crestX, base - height);
        lee.cubicTo(crestX + w * 0.12, base - height, w * 0.85, base - height * 0.1, w, base + h * 0.02);
        lee.lineTo(w, base + h * 0.1);
        lee.cubicTo(w * 0.8, base + h * 0.04, crestX + w * 0.05, base - height * 0.2, crestX, base - height);
        p.setBrush(WithAlpha(shade, 110));
        p.drawPath(lee);
        p.setPen(QPen(WithAlpha(shade, 70), std::max(1.0, h / 600)));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 14; ++i)
            p.drawPath(Ripple(Uniform(rng, -0.1, 0.9) * w, base + Uniform(rng, 0.01, 0.12) * h, w * 0.18, h / 250,
                              Uniform(rng, 0, 6)));
    }
    p.end();
    Grain(image, seed + 1, 3);
}

// A fixed red dusk: a banded sky with dark streaks, a large sun half sunk at the horizon, two
// island silhouettes and a glittering path on the water.
void Sunset(QImage& image, unsigned seed)
{
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    Antialiased(p);
    // The horizon sits at 58% of the height.
    const double horizon = h * 0.58;
    FillVerticalStops(
        p, QRectF(0, 0, w, horizon + 1),
        {{0, QColor(38, 20, 70)}, {0.45, QColor(150, 40, 96)}, {0.8, QColor(214, 52, 72)}, {1, QColor(236, 70, 60)}});
    for (int i = 0; i < 6; ++i) {
        const QPointF at(Uniform(rng, 0, 1) * w, Uniform(rng, 0.25, 0.8) * horizon);
        QPainterPath streak;
        streak.addEllipse(at, Uniform(rng, 0.12, 0.3) * w, h * Uniform(rng, 0.008, 0.02));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 30, 70, 120));
        p.drawPath(streak);
    }
    const QPointF sun(w * 0.5, horizon);
    // Deep reds and oranges keep their colour in the dusk the white labels need.
    Glow(p, sun, w * 0.35, QColor(255, 80, 40, 120));
    p.setBrush(QColor(255, 118, 24));
    // The full disc is drawn, then the sea fill below the horizon covers its lower half, so the
    // sun appears half set.
    p.drawEllipse(sun, w * 0.07, w * 0.07);
    FillVertical(p, QRectF(0, horizon, w, h - horizon), QColor(70, 30, 60), QColor(14, 8, 26));
    // Islands on the horizon.
    p.setBrush(QColor(30, 14, 36));
    // Two separate subpaths, each closed when filled: a hill on the left and a longer ridge at the
    // right edge.
    QPainterPath islands;
    islands.moveTo(0, horizon);
    islands.cubicTo(w * 0.05, horizon - h * 0.06, w * 0.16, horizon - h * 0.05, w * 0.24, horizon);
    islands.moveTo(w * 0.72, horizon);
    islands.cubicTo(w * 0.78, horizon - h * 0.03, w * 0.9, horizon - h * 0.045, w, horizon - h * 0.02);
    islands.lineTo(w, horizon);
    p.drawPath(islands);
    // The sun's path on the water.
    for (int i = 0; i < 160; ++i) {
        // The power 1.3 clusters the glitter towards the horizon, where it is also narrowest and
        // most opaque.
        const double t = std::pow(Uniform(rng, 0, 1), 1.3);
        const double y = horizon + 2 + t * (h - horizon);
        const double spread = w * (0.03 + t * 0.12);
        const double x = sun.x() + Uniform(rng, -1, 1) * spread;
        // Alpha falls from 200 at the horizon to 80 at the bottom edge.
        p.setPen(QPen(QColor(255, 110, 40, static_cast<int>(200 - t * 120)), std::max(1.0, h / 350)));
        p.drawLine(QPointF(x - spread * 0.25, y), QPointF(x + spread * 0.25, y));
    }
    p.end();
    Grain(image, seed + 1, 3);
}

// A field of additive flame shapes rising from the bottom edge over a dark gradient, with embers,
// then a per-pixel pass that caps green and blue against red.
void Fire(QImage& image, unsigned seed)
{
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    Antialiased(p);
    FillVertical(p, QRectF(0, 0, w, h), QColor(8, 2, 2), QColor(40, 8, 4));
    // Plus adds each shape's colour to what is below, so overlapping flames brighten instead of
    // covering each other.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < 140; ++i) {
        const double x = Uniform(rng, -0.05, 1.05) * w;
        // Flames are tallest mid-image: the sine factor is 0.6 at the edges and 1 at the centre.
        const double height = h * Uniform(rng, 0.25, 0.75) * (0.6 + 0.4 * std::sin(x / w * kPi));
        const double width = height * Uniform(rng, 0.12, 0.25);
        const double lean = Uniform(rng, -0.15, 0.15) * height;
        QPainterPath flame;
        flame.moveTo(x - width, h);
        flame.cubicTo(x - width, h - height * 0.5, x + lean - width * 0.2, h - height * 0.8, x + lean, h - height);
        flame.cubicTo(x + lean + width * 0.2, h - height * 0.8, x + width, h - height * 0.5, x + width, h);
        flame.closeSubpath();
        // The gradient fades to full transparency at the tip, so each flame thins out as it rises.
        QLinearGradient g(0, h, 0, h - height);
        g.setColorAt(0, QColor(120, 60, 10, 90));
        g.setColorAt(0.4, QColor(110, 30, 5, 70));
        g.setColorAt(1, QColor(60, 5, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(flame);
    }
    for (int i = 0; i < 120; ++i) {
        // Squaring the draw bunches embers towards the bottom; none rise above 10% of the height
        // from the top.
        const QPointF at(Uniform(rng, 0, 1) * w, h - std::pow(Uniform(rng, 0, 1), 2) * h * 0.9);
        Glow(p, at, Uniform(rng, 1.0, 3.0) * h / 500, QColor(255, 160, 60, 200));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.end();
    // Where flames pile up they stay orange-red, never yellow: a yellow
    // dimmed for white labels turns olive.
    PerPixel(image, [&image](int x, int y) {
        const QRgb c = image.pixel(x, y);
        const int r = qRed(c);
        // Green is capped at 0.4 of red and blue at a sixth: a pile-up of (255, 230, 200) becomes
        // (255, 102, 42).
        return qRgb(r, std::min(qGreen(c), r * 2 / 5), std::min(qBlue(c), r / 6));
    });
    Grain(image, seed + 1, 2);
}

// A dark grey gradient with fine horizontal streaks, computed per pixel from Noise with a slight
// blue lift.
void Gray(QImage& image, unsigned seed)
{
    const Noise noise(seed);
    const double w = image.width(), h = image.height();
    PerPixel(image, [&](int x, int y) {
        const double streak = noise.Fractal(x / 300.0, y / 3.0, 3);
        // The shade is 78 at the top centre, falls by 34 towards the bottom and by up to 5 towards
        // the side edges, and streaks add up to 8 either way.
        const double shade = 78 - 34 * (double(y) / h) - 10 * std::abs(x / w - 0.5) + (streak - 0.5) * 16;
        const int v = std::clamp(static_cast<int>(shade), 0, 255);
        return qRgb(v, v, std::min(255, v + 5));
    });
}

// Overlapping sine waves mapped through a purple-blue colour ramp; no randomness is used, only a
// phase taken from the seed.
void Plasma(QImage& image, unsigned seed)
{
    const double w = image.width(), h = image.height();
    // The phase is seed % 7, so only seven different patterns exist for a given image size.
    const double phase = seed % 7;
    PerPixel(image, [&](int x, int y) {
        const double u = x / w * 6, v = y / h * 4;
        const double value = std::sin(u + phase) + std::sin(v * 1.3 + phase * 0.5) + std::sin((u + v) * 0.8) +
            std::sin(std::sqrt((u - 3) * (u - 3) + (v - 2) * (v - 2)) * 2.2);
        // The four sines sum to between -4 and 4, which this maps to 0..1; the sine after it
        // cycles the ramp back and forth one and a half times.
        const double t = (value + 4) / 8;
        return Ramp(
            0.5 + 0.5 * std::sin(t * kPi * 3),
            {QColor(16, 6, 48), QColor(70, 20, 120), QColor(150, 40, 150), QColor(40, 90, 180), QColor(20, 20, 80)});
    });
}

// Wood grain from warped horizontal rings and fine fibre noise, blended between two red-browns,
// then darkened at the edges with Vignette.
void CherryWood(QImage& image, unsigned seed)
{
    const Noise noise(seed);
    PerPixel(image, [&](int x, int y) {
        const double warp = noise.Fractal(x / 400.0, y / 90.0, 4) * 14;
        // The ring term repeats every 44 pixels in y, and the noise warp shifts it by up to 14
        // half-periods so the rings wander.
        const double rings = 0.5 + 0.5 * std::sin((y / 22.0 + warp) * kPi);
        const double fibre = noise.Fractal(x / 40.0, y / 1.5, 2);
        const double t = std::clamp(rings * 0.7 + fibre * 0.3, 0.0, 1.0);
        return Mix(QColor(72, 20, 14), QColor(140, 56, 34), t).rgb();
    });
    // The painter is released when the function returns, after Vignette.
    QPainter p(&image);
    Vignette(p, image.size(), QColor(20, 4, 2, 150));
}

// An off-white paper tone with fine fibre noise and a faint grey Vignette.
void WhitePaper(QImage& image, unsigned seed)
{
    const Noise noise(seed);
    PerPixel(image, [&](int x, int y) {
        const double fibre = noise.Fractal(x / 6.0, y / 6.0, 2);
        // Values stay within 5 of 246, so the texture is barely visible.
        const int v = std::clamp(static_cast<int>(246 + (fibre - 0.5) * 10), 0, 255);
        return qRgb(v, v, std::min(255, v + 2));
    });
    QPainter p(&image);
    Vignette(p, image.size(), QColor(200, 200, 206, 45));
}

// A woven blue cloth: crossing thread patterns in x and y bent by noise, plus slubs, blended
// between two blues and darkened with Vignette.
void BlueLinen(QImage& image, unsigned seed)
{
    const Noise noise(seed);
    PerPixel(image, [&](int x, int y) {
        // sin(x * pi / 2) repeats every 4 pixels, one thread pair, and the noise term bends each
        // thread slightly.
        const double warp = 0.5 + 0.5 * std::sin(x * kPi / 2.0 + noise.At(x / 9.0, y / 60.0) * 3);
        const double weft = 0.5 + 0.5 * std::sin(y * kPi / 2.0 + noise.At(x / 60.0, y / 9.0) * 3);
        const double slub = noise.Fractal(x / 80.0, y / 4.0, 3);
        // Warp and weft each weigh 0.35 and slubs 0.3, so the weave pattern dominates.
        const double t = std::clamp(0.35 * warp + 0.35 * weft + 0.3 * slub, 0.0, 1.0);
        return Mix(QColor(36, 64, 112), QColor(70, 100, 146), t).rgb();
    });
    QPainter p(&image);
    Vignette(p, image.size(), QColor(10, 20, 50, 120));
}

// A pale sky with clouds over three rows of green hills, each carrying simple apple trees with
// trunk, canopy and five red apples.
void Orchard(QImage& image, unsigned seed)
{
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    Antialiased(p);
    FillVertical(p, QRectF(0, 0, w, h), QColor(226, 242, 250), QColor(246, 250, 238));
    for (int i = 0; i < 4; ++i)
        Cloud(p, rng, QPointF(Uniform(rng, 0, 1) * w, Uniform(rng, 0.05, 0.3) * h), Uniform(rng, 0.15, 0.3) * w,
              QColor(255, 255, 255, 200));
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        // Hills start at 0.58, 0.72 and 0.86 of the height; nearer ones are greener and drawn
        // later.
        const double base = h * (0.58 + layer * 0.14);
        hill.moveTo(0, base);
        hill.cubicTo(w * 0.3, base - h * 0.12, w * 0.6, base + h * 0.06, w, base - h * 0.05);
        hill.lineTo(w, h);
        hill.lineTo(0, h);
        hill.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(QColor(214, 234, 180), QColor(170, 210, 130), layer / 2.0));
        p.drawPath(hill);
        // Apple trees along the hill.
        for (int t = 0; t < 5 + layer * 2; ++t) {
            // Each row holds 5, 7 or 9 trees, and tree size grows with the row.
            const double x = Uniform(rng, 0.02, 0.98) * w;
            const double size = h * (0.04 + layer * 0.025);
            // The ground line is the hill base lifted by 0.02 * h, plus a gentle sine bump that
            // peaks mid-width.
            const double ground = base - h * 0.05 + std::sin(x / w * kPi) * h * 0.02 + h * 0.03;
            p.setBrush(QColor(140, 110, 80));
            p.drawRect(QRectF(x - size * 0.08, ground - size, size * 0.16, size));
            p.setBrush(Mix(QColor(150, 200, 110), QColor(110, 170, 80), layer / 2.0));
            p.drawEllipse(QPointF(x, ground - size * 1.3), size * 0.8, size * 0.65);
            p.setBrush(QColor(220, 60, 50));
            for (int a = 0; a < 5; ++a)
                p.drawEllipse(
                    QPointF(x + Uniform(rng, -0.55, 0.55) * size, ground - size * 1.3 + Uniform(rng, -0.4, 0.4) * size),
                    size * 0.07, size * 0.07);
        }
    }
    p.end();
    Grain(image, seed + 1, 2);
}

// A pale brindled background with soft brown streaks; withEmblem adds a faint winding line across
// the lower right.
void Brindle(QImage& image, bool withEmblem, unsigned seed)
{
    const Noise noise(seed);
    const double w = image.width(), h = image.height();
    PerPixel(image, [&](int x, int y) {
        // A large-scale noise value warps the stripe coordinate so the stripes bend instead of
        // running straight.
        const double stripe = noise.Fractal(x / 35.0 + noise.At(x / 200.0, y / 200.0) * 3, y / 400.0, 3);
        // The sixth power keeps streaks thin: only where the sine is near plus or minus 1 does the
        // value rise much.
        const double streak = std::pow(std::abs(std::sin(stripe * kPi * 4)), 6);
        const double light = 0.9 - 0.08 * (double(y) / h);
        // The blend is about 0.06 at the top and 0.11 at the bottom before streaks, which add up
        // to 0.5.
        return Mix(QColor(250, 244, 230), QColor(214, 190, 150), streak * 0.5 + (1 - light) * 0.6).rgb();
    });
    // Without the emblem the texture alone is the result and no painter is opened.
    if (!withEmblem)
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint winding way across the lower right.
    QPainterPath way;
    way.moveTo(w * 0.55, h);
    way.cubicTo(w * 0.6, h * 0.8, w * 0.9, h * 0.85, w * 0.85, h * 0.62);
    way.cubicTo(w * 0.82, h * 0.5, w * 0.95, h * 0.45, w, h * 0.42);
    p.setPen(QPen(QColor(190, 160, 120, 90), h * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(way);
}

// A night scene: a starry sky, a pale crescent moon with a glow, three layers of wavy hills, a
// pale path winding up and six lit windows.
void NightWay(QImage& image, unsigned seed)
{
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    Antialiased(p);
    FillVerticalStops(
        p, QRectF(0, 0, w, h),
        {{0, QColor(4, 8, 28)}, {0.55, QColor(16, 32, 74)}, {0.7, QColor(40, 56, 104)}, {1, QColor(8, 14, 30)}});
    // The star count follows the image area: 1000 by 600 gives 240.
    Stars(p, rng, QRectF(0, 0, w, h * 0.62), static_cast<int>(w * h / 2500), QColor(255, 255, 240));
    const QPointF moon(w * 0.8, h * 0.18);
    Glow(p, moon, w * 0.12, QColor(220, 230, 255, 70));
    // A cold moon: a warm white turns olive in the toning for white labels.
    p.setBrush(QColor(220, 230, 255));
    p.drawPath(Crescent(moon, w * 0.035));
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills;
        // Hill bases sit at 0.6, 0.72 and 0.84 of the height; each layer uses a different sine
        // frequency and phase and is darker than the one behind.
        const double base = h * (0.6 + layer * 0.12);
        hills.moveTo(0, base);
        for (int x = 0; x <= static_cast<int>(w); x += 10)
            hills.lineTo(x, base - h * 0.05 * (1 + std::sin(x / w * kPi * (2 + layer) + layer * 1.7)));
        hills.lineTo(w, h);
        hills.lineTo(0, h);
        hills.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(QColor(30, 40, 80), QColor(6, 10, 22), layer / 2.0));
        p.drawPath(hills);
    }
    // The way: a pale path winding up into the hills.
    QPainterPath way;
    way.moveTo(w * 0.35, h);
    way.cubicTo(w * 0.45, h * 0.9, w * 0.25, h * 0.82, w * 0.42, h * 0.76);
    way.cubicTo(w * 0.55, h * 0.72, w * 0.5, h * 0.68, w * 0.58, h * 0.65);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 100, 140, 160), h * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(way);
    // A few lit windows far off.
    for (int i = 0; i < 6; ++i)
        Glow(p, QPointF(w * (0.6 + i * 0.015), h * (0.66 - (i % 2) * 0.01)), h * 0.008, QColor(255, 210, 120, 230));
    // The painter is ended before the image goes to Grain.
    p.end();
    Grain(image, seed + 1, 2);
}

// Fills the whole image with wash and draws a rounded frame inset from the edges; no seed or
// random draw is used.
void CardWash(QImage& image, const QColor& wash, const QColor& frame)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), wash);
    // The inset scales with the width but never drops below 3: width 600 gives inset 5, pen width
    // 1.5 and corner radius 10.
    const double inset = std::max(3.0, image.width() / 120.0);
    p.setPen(QPen(frame, std::max(1.0, image.width() / 400.0)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(image.rect()).adjusted(inset, inset, -inset, -inset), inset * 2, inset * 2);
}

} // namespace artwork
