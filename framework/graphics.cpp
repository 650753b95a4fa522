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

// The last place at or before `at` where a word may be cut: the end of a
// character as users see it (a grapheme cluster: a flag, a family joined by
// zero-width joiners, an emoji with its skin tone, a letter with its marks, a
// Hangul syllable of jamo). 0 when the first character reaches past `at`.
qsizetype CutAtOrBefore(const QString& word, qsizetype at)
{
    if (at <= 0 || at >= word.size())
        return at;
    // Whether `at` is a boundary depends on what comes before it and on the
    // character after it, never on the rest of the word.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, word.constData(), std::min(word.size(), at + 2));
    clusters.setPosition(at);
    return clusters.isAtBoundary() ? at : std::max<qsizetype>(clusters.toPreviousBoundary(), 0);
}

// The end of the word's first character as users see it.
qsizetype FirstCharacterEnd(const QString& word)
{
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, word);
    return std::max<qsizetype>(clusters.toNextBoundary(), 1);
}

// The length of the longest start of `word` that fits the width: the whole
// word when it fits, else at least one character as users see it, which goes
// on a line of its own when even that is too wide. Searched by doubling, then
// halving, so that the measuring grows with a line's length, not the word's.
qsizetype FittingStart(const QString& word, int wrapWidth, const std::function<int(const QString&)>& width)
{
    const auto fits = [&](qsizetype length) { return width(word.left(length)) <= wrapWidth; };
    qsizetype good = 0; // a start that fits
    qsizetype bad = 0;  // a longer one that does not
    for (qsizetype probe = 8;; probe *= 2) {
        const qsizetype length = std::min(probe, word.size());
        if (!fits(length)) {
            bad = length;
            break;
        }
        if (length == word.size())
            return length;
        good = length;
    }
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    const qsizetype cut = CutAtOrBefore(word, good);
    return cut > 0 ? cut : FirstCharacterEnd(word);
}

} // namespace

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
                for (qsizetype cut; (cut = FittingStart(word, wrapWidth, width)) < word.size(); word = word.mid(cut))
                    lines << word.left(cut);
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

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    painter_.setPen(QPen(foreColor_, penWidth_));
    painter_.drawLine(x1, y1, x2, y2);
}

void Graphics::DrawRect(int x, int y, int w, int h)
{
    painter_.setPen(QPen(foreColor_, penWidth_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(x, y, w - 1, h - 1);
}

void Graphics::FillRect(int x, int y, int w, int h)
{
    painter_.fillRect(x, y, w, h, foreColor_);
}

void Graphics::DrawOval(int x, int y, int w, int h)
{
    painter_.setPen(QPen(foreColor_, penWidth_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(x, y, w - 1, h - 1);
}

void Graphics::FillOval(int x, int y, int w, int h)
{
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(foreColor_);
    painter_.drawEllipse(x, y, w, h);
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
