#include "framework/graphics.h"

#include "framework/control.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace fw {

Graphics::Graphics(QPainter& painter, int width, int height) : painter_(painter), width_(width), height_(height) {}

void Graphics::UseFont() const
{
    painter_.setFont(MakeFont(textFont_, textSize_, bold_, italic_, underline_));
}

namespace {
QStringList WrapLines(const QFontMetrics& metrics, const QString& text, int wrapWidth)
{
    QStringList lines;
    const QString normalized =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(QChar('\n'), QChar('\r'));
    for (const QString& paragraph : normalized.split(QChar('\r'))) {
        if (wrapWidth <= 0) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(QChar(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QChar(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > wrapWidth) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines << line;
    }
    return lines;
}
} // namespace

void Graphics::DrawString(const QString& text, int x, int y, int wrapWidth)
{
    UseFont();
    painter_.setPen(foreColor_);
    const QFontMetrics metrics(painter_.font());
    int baseline = y;
    for (const QString& line : WrapLines(metrics, text, wrapWidth)) {
        painter_.drawText(x, baseline, line);
        baseline += metrics.height();
    }
}

int Graphics::StringWidth(const QString& text) const
{
    UseFont();
    return QFontMetrics(painter_.font()).horizontalAdvance(text);
}

int Graphics::StringHeight(const QString& text, int wrapWidth) const
{
    UseFont();
    const QFontMetrics metrics(painter_.font());
    return static_cast<int>(WrapLines(metrics, text, wrapWidth).size()) * metrics.height();
}

int Graphics::TextHeight() const
{
    UseFont();
    return QFontMetrics(painter_.font()).height();
}

int Graphics::TextAscent() const
{
    UseFont();
    return QFontMetrics(painter_.font()).ascent();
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
