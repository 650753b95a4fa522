#include "framework/graphics.h"

#include "framework/control.h"
#include "framework/text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace fw {

Graphics::Graphics(QPainter& painter, int width, int height) : painter_(painter), width_(width), height_(height) {}

QFont Graphics::CurrentFont() const
{
    QFont font = MakeFont(textFont_, textSize_, bold_, italic_, underline_);
    // Pixel sizes are whole numbers; a size with a fraction is set in points
    // that come to that many of the device's units.
    const QPaintDevice* device = painter_.device();
    if (textSize_ > 0 && textSize_ != std::floor(textSize_) && device && device->logicalDpiY() > 0)
        font.setPointSizeF(textSize_ * 72.0 / device->logicalDpiY());
    return font;
}

void Graphics::UseFont() const
{
    painter_.setFont(CurrentFont());
}

namespace {
QFontMetrics MetricsOf(const QPainter& painter)
{
    // Measured for the device drawn on (a printer's page is not the screen).
    return painter.device() ? QFontMetrics(painter.font(), painter.device()) : QFontMetrics(painter.font());
}
} // namespace

namespace {

bool IsRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// The regional indicator whose high surrogate stands at `at`, if one does.
bool RegionalIndicatorAt(const QString& text, qsizetype at)
{
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() &&
           IsRegionalIndicator(QChar::surrogateToUcs4(text[at], text[at + 1]));
}

} // namespace

QList<qsizetype> CharacterBoundaries(const QString& text)
{
    QList<qsizetype> found;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = clusters.toNextBoundary())
        found << at;
    if (found.isEmpty() || found.back() != text.size())
        found << text.size();
    // Regional indicators make flags two by two, counted from the start of
    // their run; Qt's finder pairs them counting from an emoji before the
    // run, so inside a run the pairs are set here.
    QList<qsizetype> boundaries;
    boundaries.reserve(found.size());
    qsizetype next = 0; // into found
    for (qsizetype at = 0; at < text.size();) {
        if (!RegionalIndicatorAt(text, at)) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (RegionalIndicatorAt(text, end))
            end += 2;
        for (; next < found.size() && found[next] <= at; ++next)
            boundaries << found[next];
        for (qsizetype pair = at + 4; pair < end; pair += 4)
            boundaries << pair;
        while (next < found.size() && found[next] < end)
            ++next;
        at = end;
    }
    for (; next < found.size(); ++next)
        boundaries << found[next];
    return boundaries;
}

namespace {

// The last index of `boundaries` after `from` up to which the text from
// boundaries[from] fits the width; `from` when not even the first character
// fits. Searched by doubling, then halving, so that the measuring grows with
// a line's length, not the text's.
qsizetype LastFitting(const QString& text, const QList<qsizetype>& boundaries, qsizetype from, int wrapWidth,
                      const std::function<int(const QString&)>& width)
{
    const qsizetype last = boundaries.size() - 1;
    const auto fits = [&](qsizetype index) {
        return width(text.mid(boundaries[from], boundaries[index] - boundaries[from])) <= wrapWidth;
    };
    qsizetype good = from; // an end that fits
    qsizetype bad = from;  // a later one that does not
    for (qsizetype probe = 8;; probe *= 2) {
        const qsizetype index = std::min(from + probe, last);
        if (index == from)
            return from;
        if (!fits(index)) {
            bad = index;
            break;
        }
        if (index == last)
            return index;
        good = index;
    }
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

} // namespace

qsizetype FittingCharacters(const QString& text, int wrapWidth, const std::function<int(const QString&)>& width)
{
    const QList<qsizetype> boundaries = CharacterBoundaries(text);
    return boundaries[LastFitting(text, boundaries, 0, wrapWidth, width)];
}

QStringList WrapText(const QString& text, int wrapWidth, const std::function<int(const QString&)>& width)
{
    QStringList lines;
    const QString normalized = WithCRLineBreaks(text);
    for (const QString& paragraph : normalized.split(QChar('\r'))) {
        if (wrapWidth <= 0) {
            lines << paragraph;
            continue;
        }
        if (width(paragraph) <= wrapWidth) {
            lines << paragraph;
            continue;
        }
        // Measuring every growing line is quadratic in its length: the line's
        // width is kept as a sum of its words' widths, each off by at most one
        // point of rounding, and measured whole only when the sum is too close
        // to the wrap width to tell.
        QString line;
        int lineWidth = 0;
        int pieces = 0;
        // A word begins a line; one wider than a whole line (a web address,
        // a run of characters) is cut at the width, its last piece going on.
        const auto beginLine = [&](QString word) {
            pieces = 0;
            lineWidth = width(word);
            if (lineWidth > wrapWidth) {
                // Cut at the width, between whole characters; a character
                // wider than the line goes on a line of its own.
                const QList<qsizetype> boundaries = CharacterBoundaries(word);
                qsizetype from = 0;
                for (;;) {
                    const qsizetype to =
                        std::max(LastFitting(word, boundaries, from, wrapWidth, width), from + 1);
                    if (to == boundaries.size() - 1)
                        break;
                    lines << word.mid(boundaries[from], boundaries[to] - boundaries[from]);
                    from = to;
                }
                word = word.mid(boundaries[from]);
                lineWidth = width(word);
            }
            line = word;
        };
        for (const QString& word : paragraph.split(QChar(' '))) {
            if (line.isEmpty()) {
                beginLine(word);
                continue;
            }
            const QString candidate = line + QChar(' ') + word;
            int estimate = lineWidth + width(QChar(' ') + word);
            ++pieces;
            bool fits = estimate + pieces <= wrapWidth;
            if (!fits && estimate - pieces <= wrapWidth) {
                estimate = width(candidate);
                pieces = 0;
                fits = estimate <= wrapWidth;
            }
            if (fits) {
                line = candidate;
                lineWidth = estimate;
            } else {
                lines << line;
                beginLine(word);
            }
        }
        lines << line;
    }
    return lines;
}

QStringList Graphics::WrappedLines(const QString& text, int wrapWidth) const
{
    UseFont();
    const QFontMetrics metrics = MetricsOf(painter_);
    return WrapText(text, wrapWidth, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
}

void Graphics::DrawString(const QString& text, int x, int y, int wrapWidth)
{
    UseFont();
    painter_.setPen(foreColor_);
    const QFontMetrics metrics = MetricsOf(painter_);
    int baseline = y;
    for (const QString& line :
         WrapText(text, wrapWidth, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); })) {
        painter_.drawText(x, baseline, line);
        baseline += metrics.height();
    }
}

int Graphics::StringWidth(const QString& text) const
{
    UseFont();
    return MetricsOf(painter_).horizontalAdvance(text);
}

int Graphics::StringHeight(const QString& text, int wrapWidth) const
{
    return static_cast<int>(WrappedLines(text, wrapWidth).size()) * TextHeight();
}

int Graphics::TextHeight() const
{
    UseFont();
    return MetricsOf(painter_).height();
}

int Graphics::TextAscent() const
{
    UseFont();
    return MetricsOf(painter_).ascent();
}

int Graphics::TextDescent() const
{
    UseFont();
    return MetricsOf(painter_).descent();
}

void Graphics::FillRect(int x, int y, int w, int h)
{
    painter_.fillRect(x, y, w, h, foreColor_);
}

void Graphics::DrawPicture(const QImage& picture, int x, int y, int w, int h)
{
    if (picture.isNull())
        return;
    if (w < 0 || h < 0)
        painter_.drawImage(QPoint(x, y), picture);
    else
        painter_.drawImage(QRect(x, y, w, h), picture);
}

} // namespace fw
