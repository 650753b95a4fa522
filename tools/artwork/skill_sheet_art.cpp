/*
 * Paints a printable skill sheet onto the caller's image with one QPainter. It lays down a white
 * page, a coloured head band with two fixed labels, the wrapped title, and a line for the
 * candidate and the examiner. Then comes a table of the given steps, each worth one possible point
 * and given an empty box, followed by a total and a closing note. Every position, font size and
 * pen width is a fraction of the image's width or height, so one call fills a sheet of any size.
 */
#include "skill_sheet_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace artwork {
namespace {

QFont Font(double pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The pixel size is truncated to whole pixels, so at a height of 1000 the title font of 0.032
    // becomes 32 px.
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    return font;
}

} // namespace

// Laid out in proportion to the picture, so the sheet reads as well at any size.
void SkillSheet(QImage& image, const QString& title, const QStringList& steps)
{
    const double w = image.width(), h = image.height();
    const double margin = w * 0.06;
    const QColor ink(25, 30, 40), rule(150, 160, 175), band(32, 70, 120);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, w, h), Qt::white);

    // Head: the band with the sheet's name, then the title.
    const QRectF head(0, 0, w, h * 0.05);
    p.fillRect(head, band);
    p.setPen(Qt::white);
    p.setFont(Font(h * 0.022, true));
    p.drawText(head.adjusted(margin, 0, -margin, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Practical Skills Examination"));
    p.drawText(head.adjusted(margin, 0, -margin, 0), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Skill Sheet"));

    p.setPen(ink);
    p.setFont(Font(h * 0.032, true));
    const QRectF titleArea(margin, h * 0.07, w - 2 * margin, h * 0.11);
    p.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);

    p.setFont(Font(h * 0.017, false));
    const double lineY = h * 0.2;
    p.drawText(QRectF(margin, lineY - h * 0.025, w, h * 0.025), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Candidate: ______________________   Examiner: ______________________"));

    // The steps, each with the point it may earn and a box for the examiner.
    const double tableTop = h * 0.23;
    const double pointsX = w - margin - w * 0.26;
    const double awardedX = w - margin - w * 0.12;
    // Row height is at most 5.5% of the height, and it shrinks when the header plus all the steps
    // would overrun 66% of the height. At h=1000 with 5 steps, 660/6=110 is capped to 55. With 20
    // steps, 660/21 gives rows of about 31.4 px.
    const double rowHeight = std::min(h * 0.055, (h * 0.66) / std::max<qsizetype>(1, steps.size() + 1));
    p.setFont(Font(h * 0.016, true));
    p.drawText(QRectF(margin, tableTop, pointsX - margin, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Step"));
    p.drawText(QRectF(pointsX, tableTop, awardedX - pointsX, rowHeight), Qt::AlignCenter, QStringLiteral("Possible"));
    p.drawText(QRectF(awardedX, tableTop, w - margin - awardedX, rowHeight), Qt::AlignCenter,
               QStringLiteral("Awarded"));
    p.setPen(QPen(rule, std::max(1.0, h / 700)));
    p.drawLine(QPointF(margin, tableTop + rowHeight), QPointF(w - margin, tableTop + rowHeight));

    // The body font is capped at 42% of the row height so step text still fits when many steps
    // shrink the rows.
    p.setFont(Font(std::min(h * 0.019, rowHeight * 0.42), false));
    double y = tableTop + rowHeight;
    for (int i = 0; i < steps.size(); ++i) {
        const QRectF row(margin, y, w - 2 * margin, rowHeight);
        // Every second row is shaded, and the fill comes before the text so the text stays on top.
        if (i % 2 == 1)
            p.fillRect(row, QColor(238, 242, 248));
        p.setPen(ink);
        p.drawText(QRectF(margin + w * 0.01, y, pointsX - margin - w * 0.02, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QStringLiteral("%1.  %2").arg(i + 1).arg(steps[i]));
        p.drawText(QRectF(pointsX, y, awardedX - pointsX, rowHeight), Qt::AlignCenter, QStringLiteral("1"));
        p.setPen(QPen(rule, std::max(1.0, h / 900)));
        const double box = rowHeight * 0.6;
        // The box is centred in the Awarded column and is 60% of the row height on each side.
        p.drawRect(QRectF(awardedX + (w - margin - awardedX - box) / 2, y + (rowHeight - box) / 2, box, box));
        y += rowHeight;
    }
    p.setPen(QPen(rule, std::max(1.0, h / 700)));
    p.drawLine(QPointF(margin, y), QPointF(w - margin, y));

    p.setPen(ink);
    p.setFont(Font(h * 0.018, true));
    p.drawText(QRectF(margin, y, pointsX - margin, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Total"));
    // The possible total equals the step count because each row offers exactly one point.
    p.drawText(QRectF(pointsX, y, awardedX - pointsX, rowHeight), Qt::AlignCenter, QString::number(steps.size()));

    p.setFont(Font(h * 0.015, false));
    p.setPen(QColor(90, 95, 105));
    p.drawText(QRectF(margin, h * 0.93, w - 2 * margin, h * 0.05), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("A step left out, or done in an order that harms the patient, fails the station."));
}

} // namespace artwork
