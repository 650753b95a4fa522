/*
 * Draws the pictures that carry the program's name or stand for a window. These are a splash scene
 * and an About emblem that both set the name over a dusk coast with a lighthouse, a daytime
 * lighthouse on rocks, a title banner with an open book and a word, and a round option button.
 * Private helpers build fonts and turn text into centred paths drawn with a shadow, gradient fill
 * and outline. Other helpers paint a banded lighthouse with an optional beam and shape seeded rock
 * outlines. Each public function paints over the caller's image in place, with sizes scaled to it.
 */
#include "title_art.h"

#include "drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace artwork {
namespace {

const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kSans = QStringLiteral("DejaVu Sans");

QFont Font(const QString& family, double pixels, int weight = QFont::Bold)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(pixels));
    // The weight arrives as an int so callers can pass QFont weights, defaulting to bold.
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Text as a path, centred on a point, so it can be outlined and filled.
QPainterPath TextPath(const QString& text, const QFont& font, const QPointF& centre)
{
    QPainterPath path;
    // The text is laid at the origin with its baseline at y=0, then its ink box is moved so that
    // box's centre lands on the point. Centring therefore goes by the drawn glyphs, not the
    // baseline.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    return path.translated(centre - box.center());
}

void TitleText(QPainter& p, const QString& text, const QFont& font, const QPointF& centre, const QColor& top,
               const QColor& bottom, const QColor& outline)
{
    const QPainterPath path = TextPath(text, font, centre);
    const QRectF box = path.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is offset in proportion to the text height. A box 100 px tall casts its shadow 4
    // px right and 6 px down.
    p.drawPath(path.translated(box.height() * 0.04, box.height() * 0.06));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    // The outline is a fortieth of the text height, but never thinner than 1 px.
    p.setPen(QPen(outline, std::max(1.0, box.height() / 40)));
    p.setBrush(fill);
    p.drawPath(path);
}

void LighthouseAt(QPainter& p, const QPointF& foot, double height, bool beam, const QColor& sky)
{
    // The tower tapers from a base 20% of its height wide to a top 12% wide.
    const double baseWidth = height * 0.2, topWidth = height * 0.12;
    const double top = foot.y() - height;
    QPainterPath tower;
    tower.moveTo(foot.x() - baseWidth / 2, foot.y());
    tower.lineTo(foot.x() - topWidth / 2, top);
    tower.lineTo(foot.x() + topWidth / 2, top);
    tower.lineTo(foot.x() + baseWidth / 2, foot.y());
    tower.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 236, 226));
    p.drawPath(tower);
    // Red bands.
    p.save();
    // Clipping to the tower keeps the bands, which are drawn twice the base width, and the side
    // shading inside the tapered outline. The restore then drops the clip.
    p.setClipPath(tower);
    p.setBrush(QColor(190, 40, 40));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(foot.x() - baseWidth, top + height * (0.15 + i * 0.28), baseWidth * 2, height * 0.12));
    QLinearGradient shade(foot.x() - baseWidth / 2, 0, foot.x() + baseWidth / 2, 0);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 90));
    // The shade goes from clear on the left to darker on the right, giving the tower a lit side.
    p.fillRect(tower.boundingRect(), shade);
    p.restore();
    // Gallery, lantern and roof.
    const double lantern = height * 0.1;
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(QRectF(foot.x() - topWidth * 0.75, top - height * 0.02, topWidth * 1.5, height * 0.025));
    p.setBrush(QColor(255, 236, 160));
    p.drawRect(QRectF(foot.x() - topWidth * 0.4, top - height * 0.02 - lantern, topWidth * 0.8, lantern));
    QPainterPath roof;
    roof.moveTo(foot.x() - topWidth * 0.55, top - height * 0.02 - lantern);
    roof.lineTo(foot.x(), top - height * 0.02 - lantern * 1.7);
    roof.lineTo(foot.x() + topWidth * 0.55, top - height * 0.02 - lantern);
    roof.closeSubpath();
    p.setBrush(QColor(40, 40, 48));
    p.drawPath(roof);
    const QPointF light(foot.x(), top - height * 0.02 - lantern / 2);
    Glow(p, light, height * 0.25, QColor(255, 230, 150, 160));
    if (beam) {
        QPainterPath ray;
        ray.moveTo(light);
        // The beam is a triangle reaching 3.2 tower heights to the left. It fades to the sky
        // colour at zero alpha, so its far end melts into the sky.
        ray.lineTo(light + QPointF(-height * 3.2, -height * 0.55));
        ray.lineTo(light + QPointF(-height * 3.2, height * 0.05));
        ray.closeSubpath();
        QLinearGradient g(light, light + QPointF(-height * 3.2, 0));
        g.setColorAt(0, QColor(255, 240, 190, 110));
        g.setColorAt(1, WithAlpha(sky, 0));
        p.setBrush(g);
        p.drawPath(ray);
    }
}

QPainterPath Rocks(Random& rng, double left, double right, double top, double bottom)
{
    QPainterPath rocks;
    rocks.moveTo(left, bottom);
    // Ten points trace a sine arch from left to right. Each point's height is scaled by a random
    // 75% to 100%, and the arch meets the bottom at both ends.
    const int steps = 9;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double bump = std::sin(t * 3.14159) * (bottom - top);
        rocks.lineTo(left + (right - left) * t, bottom - bump * Uniform(rng, 0.75, 1.0));
    }
    rocks.lineTo(right, bottom);
    rocks.closeSubpath();
    return rocks;
}

} // namespace

void SplashPicture(QImage& image)
{
    // A fixed seed makes the splash identical on every run. Every draw that takes rng consumes
    // values from it, so reordering those calls changes the picture.
    Random rng(2012);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = h * 0.72;
    const QColor skyTop(10, 14, 40);
    FillVerticalStops(
        p, QRectF(0, 0, w, horizon + 1),
        {{0, skyTop}, {0.5, QColor(40, 46, 100)}, {0.85, QColor(170, 90, 110)}, {1, QColor(250, 170, 100)}});
    Stars(p, rng, QRectF(0, 0, w, h * 0.4), 260, QColor(255, 255, 240));
    FillVertical(p, QRectF(0, horizon, w, h - horizon), QColor(60, 50, 90), QColor(8, 12, 30));
    p.setPen(QPen(QColor(255, 190, 120, 110), 1.5));
    // These are streaks of reflected light whose sideways spread grows with depth below the
    // horizon. At 100 px below it, x falls within 120 px either side of 30% of the width.
    for (int i = 0; i < 120; ++i) {
        const double y = Uniform(rng, horizon + 2, h);
        const double x = w * 0.3 + Uniform(rng, -1, 1) * (y - horizon) * 1.2;
        p.drawLine(QPointF(x - 14, y), QPointF(x + 14, y));
    }
    // Headland and lighthouse on the right, its beam sweeping over the title.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 12, 24));
    QPainterPath headland;
    headland.moveTo(w * 0.66, h);
    headland.cubicTo(w * 0.7, horizon + h * 0.02, w * 0.72, horizon - h * 0.01, w * 0.76, horizon - h * 0.05);
    headland.cubicTo(w * 0.8, h * 0.62, w * 0.92, h * 0.6, w, h * 0.61);
    headland.lineTo(w, h);
    headland.closeSubpath();
    p.drawPath(headland);
    // The foot sits at 61.5% of the height, on the headland's upper edge.
    LighthouseAt(p, QPointF(w * 0.87, h * 0.615), h * 0.27, true, skyTop);

    TitleText(p, QStringLiteral("Zeltmark"), Font(kSerif, h * 0.2), QPointF(w * 0.42, h * 0.3), QColor(255, 240, 190),
              QColor(226, 160, 60), QColor(60, 30, 10));
    const QPainterPath subtitle = TextPath(QStringLiteral("Question Bank Study Program"),
                                           Font(kSans, h * 0.04, QFont::DemiBold), QPointF(w * 0.42, h * 0.445));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 230, 255));
    p.drawPath(subtitle);
    const QPainterPath version = TextPath(QStringLiteral("Version 4.0  \u00b7  Level 1"),
                                          Font(kSans, h * 0.032, QFont::Normal), QPointF(w * 0.42, h * 0.5));
    p.setBrush(QColor(200, 200, 230));
    p.drawPath(version);
    // The painter is ended before the image is handed to Grain with its own fixed seed.
    p.end();
    Grain(image, 2013, 2);
}

void AboutPicture(QImage& image)
{
    // A fixed seed keeps the stars and the rock outline the same on every run.
    Random rng(1106);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    FillVerticalStops(
        p, QRectF(0, 0, w, h),
        {{0, QColor(18, 24, 64)}, {0.62, QColor(70, 70, 130)}, {0.8, QColor(230, 150, 110)}, {1, QColor(30, 30, 60)}});
    Stars(p, rng, QRectF(0, 0, w, h * 0.45), 60, QColor(255, 255, 240));
    FillVertical(p, QRectF(0, h * 0.8, w, h * 0.2), QColor(50, 44, 86), QColor(10, 12, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 12, 24));
    p.drawPath(Rocks(rng, w * 0.72, w * 1.02, h * 0.68, h * 0.86));
    LighthouseAt(p, QPointF(w * 0.86, h * 0.7), h * 0.42, false, QColor(18, 24, 64));
    TitleText(p, QStringLiteral("Zeltmark"), Font(kSerif, h * 0.2), QPointF(w * 0.42, h * 0.36), QColor(255, 240, 190),
              QColor(226, 160, 60), QColor(60, 30, 10));
    const QPainterPath line = TextPath(QStringLiteral("4.0  \u00b7  Level 1"), Font(kSans, h * 0.075, QFont::DemiBold),
                                       QPointF(w * 0.42, h * 0.54));
    p.setBrush(QColor(235, 230, 255));
    p.drawPath(line);
    p.setPen(QPen(QColor(255, 220, 150), 2));
    p.setBrush(Qt::NoBrush);
    // The frame is inset 3 px so the 2 px pen lies fully inside the image.
    p.drawRoundedRect(QRectF(3, 3, w - 6, h - 6), 10, 10);
}

void Lighthouse(QImage& image, unsigned seed)
{
    Random rng(seed);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    FillVertical(p, QRectF(0, 0, w, h * 0.75), QColor(100, 150, 205), QColor(220, 232, 240));
    for (int i = 0; i < 3; ++i)
        Cloud(p, rng, QPointF(Uniform(rng, 0, 1) * w, Uniform(rng, 0.05, 0.35) * h), Uniform(rng, 0.3, 0.6) * w,
              QColor(255, 255, 255, 180));
    FillVertical(p, QRectF(0, h * 0.75, w, h * 0.25), QColor(40, 100, 150), QColor(14, 50, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 62, 58));
    p.drawPath(Rocks(rng, -w * 0.1, w * 1.1, h * 0.7, h * 0.9));
    p.setBrush(QColor(50, 44, 42));
    p.drawPath(Rocks(rng, -w * 0.2, w * 0.6, h * 0.8, h * 1.0));
    for (int i = 0; i < 30; ++i)
        Glow(p, QPointF(Uniform(rng, 0, 1) * w, Uniform(rng, 0.86, 0.98) * h), Uniform(rng, 3, 8),
             QColor(255, 255, 255, 150));
    LighthouseAt(p, QPointF(w * 0.52, h * 0.76), h * 0.58, false, QColor(100, 150, 205));
    p.end();
    // The grain is seeded with seed+1, so its random stream differs from the scene's.
    Grain(image, seed + 1, 2);
}

void Banner(QImage& image, const QString& word, unsigned seed)
{
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    FillVertical(p, QRectF(0, 0, w, h), QColor(26, 52, 96), QColor(12, 26, 56));
    p.setPen(QPen(QColor(220, 190, 120), std::max(1.0, h / 30)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), h * 0.15, h * 0.15);
    // An open book on the left.
    const double bookSize = h * 0.55;
    // The book is centred 0.6 heights from the left, and the word's area begins at 1.15 heights,
    // clear of the book.
    const QPointF book(h * 0.6, h / 2);
    p.setPen(QPen(QColor(60, 40, 20), 1));
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(book + QPointF(0, -bookSize * 0.35));
        page.quadTo(book + QPointF(side * bookSize * 0.3, -bookSize * 0.5),
                    book + QPointF(side * bookSize * 0.55, -bookSize * 0.38));
        page.lineTo(book + QPointF(side * bookSize * 0.55, bookSize * 0.4));
        page.quadTo(book + QPointF(side * bookSize * 0.3, bookSize * 0.28), book + QPointF(0, bookSize * 0.42));
        page.closeSubpath();
        p.setBrush(QColor(250, 244, 226));
        p.drawPath(page);
    }
    const QRectF textArea(h * 1.15, 0, w - h * 1.3, h);
    QFont font(kSerif);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(h * 0.5));
    // The font starts at half the banner height and loses one pixel at a time until the word fits
    // the text area's width, stopping at 6 px even if the word still overflows.
    while (QFontMetricsF(font).horizontalAdvance(word) > textArea.width() && font.pixelSize() > 6)
        font.setPixelSize(font.pixelSize() - 1);
    TitleText(p, word, font, textArea.center(), QColor(255, 246, 214), QColor(230, 190, 110), QColor(50, 30, 10));
    (void)seed;
}

void OptionButton(QImage& image, bool on)
{
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(255, 255, 255));
    const QPointF centre(w / 2, h / 2);
    // The radius leaves 1.5 px of margin so the 1.2 px outline is not cut off at the image edge.
    const double r = std::min(w, h) / 2 - 1.5;
    // The gradient centre is shifted up and left with a radius of 1.6r, lighting the button from
    // the top left.
    QRadialGradient face(centre - QPointF(r * 0.3, r * 0.3), r * 1.6);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(200, 204, 212));
    p.setPen(QPen(QColor(110, 114, 124), 1.2));
    p.setBrush(face);
    p.drawEllipse(centre, r, r);
    if (on) {
        QRadialGradient dot(centre - QPointF(r * 0.15, r * 0.15), r * 0.6);
        dot.setColorAt(0, QColor(120, 180, 255));
        dot.setColorAt(1, QColor(20, 80, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        // The on dot is half the button's radius.
        p.drawEllipse(centre, r * 0.5, r * 0.5);
    }
}

} // namespace artwork
