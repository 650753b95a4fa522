/*
 * Paints the picture and shape controls and the progress indicators. Most of them draw through a
 * PaintedWidget whose callback reads the control's fields at paint time, so their setters only
 * store a value and call Refresh. The progress bar instead keeps a clamped value and maximum and
 * pushes both to a QProgressBar.
 */
#include "framework/controls_drawing.h"

#include "framework/graphics.h"
#include "framework/painted_widget.h"

#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace fw {

// ---- Canvas

QWidget* Canvas::CreateWidget(QWidget* content)
{
    return new PaintedWidget(content, [this](QPainter& painter, QPaintEvent*) {
        Graphics g(painter, Width(), Height());
        PaintContent(g);
    });
}

bool Canvas::PaintContent(Graphics& g)
{
    // The backdrop is drawn unscaled at the top-left first, so Paint handlers draw over it.
    if (!backdrop_.isNull())
        g.DrawPicture(backdrop_, 0, 0);
    EventArgs args;
    args.g = &g;
    return Raise(QStringLiteral("Paint"), args);
}

void Canvas::SetBackdrop(const QImage& picture)
{
    backdrop_ = picture;
    Refresh();
}

// ---- ImageWell

QWidget* ImageWell::CreateWidget(QWidget* content)
{
    return new PaintedWidget(content, [this](QPainter& painter, QPaintEvent*) {
        if (image_.isNull())
            return;
        // The image is scaled to fit with its shape kept, then centred. Example: a 200x100 image
        // in a 100x100 well draws as 100x50 at (0, 25).
        const QSize fitted = image_.size().scaled(Width(), Height(), Qt::KeepAspectRatio);
        const QRect target((Width() - fitted.width()) / 2, (Height() - fitted.height()) / 2, fitted.width(),
                           fitted.height());
        painter.drawImage(target, image_);
    });
}

void ImageWell::SetImage(const QImage& picture)
{
    image_ = picture;
    Refresh();
}

// ---- Rectangle

QWidget* Rectangle::CreateWidget(QWidget* content)
{
    return new PaintedWidget(content, [this](QPainter& painter, QPaintEvent*) {
        painter.fillRect(0, 0, Width(), Height(), fill_);
        if (borderWidth_ > 0) {
            painter.setPen(QPen(border_, borderWidth_));
            // A pen is centred on its path, so the frame is inset by half the pen width to stay
            // inside. Example: width 4 on a 50x30 control strokes a 46x26 rectangle at (2, 2).
            painter.drawRect(
                QRectF(borderWidth_ / 2.0, borderWidth_ / 2.0, Width() - borderWidth_, Height() - borderWidth_));
        }
    });
}

// ---- Line

QWidget* Line::CreateWidget(QWidget* content)
{
    auto* w = new PaintedWidget(content, [this](QPainter& painter, QPaintEvent*) {
        painter.setPen(QPen(color_, width_));
        // Shifts window coordinates into the widget, whose corner SetPoints placed at this same
        // origin.
        const QPoint origin(std::min(x1_, x2_) - width_, std::min(y1_, y2_) - width_);
        painter.drawLine(QPoint(x1_, y1_) - origin, QPoint(x2_, y2_) - origin);
    });
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

void Line::SetPoints(int x1, int y1, int x2, int y2)
{
    // Example: (10, 20) to (40, 5) with width 2 gives bounds at (8, 3) that are 35 by 20; the
    // painter then draws from (2, 17) to (32, 2).
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The widget covers the line's bounding box, with room for the pen.
    SetBounds(std::min(x1, x2) - width_, std::min(y1, y2) - width_, std::abs(x2 - x1) + 2 * width_ + 1,
              std::abs(y2 - y1) + 2 * width_ + 1);
    Refresh();
}

// ---- ProgressBar

QWidget* ProgressBar::CreateWidget(QWidget* content)
{
    auto* bar = new QProgressBar(content);
    bar->setTextVisible(false);
    bar->setMinimum(0);
    return bar;
}

void ProgressBar::Apply()
{
    if (auto* bar = qobject_cast<QProgressBar*>(Widget())) {
        // Qt shows a range of 0 to 0 as "busy": an empty test shows an empty bar.
        bar->setMaximum(std::max(1, maximum_));
        bar->setValue(value_);
    }
}

void ProgressBar::SetMaximum(int maximum)
{
    // A negative maximum becomes 0, and the value is clamped into the new range: lowering the
    // maximum to 50 turns a value of 80 into 50.
    maximum_ = std::max(0, maximum);
    value_ = std::clamp(value_, 0, maximum_);
    Apply();
}

void ProgressBar::SetValue(int value)
{
    value_ = std::clamp(value, 0, maximum_);
    Apply();
}

// ---- ProgressWheel

QWidget* ProgressWheel::CreateWidget(QWidget* content)
{
    auto* w = new PaintedWidget(content, [this](QPainter& painter, QPaintEvent*) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(Width() / 2.0, Height() / 2.0);
        const double radius = std::min(Width(), Height()) / 2.0 - 1;
        for (int i = 0; i < 12; ++i) {
            // Twelve spokes sit 30 degrees apart, and phase_ turns them one spoke per tick; shades
            // run from 60 at spoke 0 to 236 at spoke 11.
            const double angle = (i + phase_) * M_PI / 6;
            const int shade = 60 + ((i * 16) % 192);
            painter.setPen(QPen(QColor(shade, shade, shade), 2));
            painter.drawLine(centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.5,
                             centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
        }
    });
    // The timer is a child of the widget, so it goes with the widget. It ticks every 100 ms but
    // moves the phase only while the widget is visible.
    auto* spin = new QTimer(w);
    QObject::connect(spin, &QTimer::timeout, w, [this, w] {
        if (w->isVisible()) {
            phase_ = (phase_ + 1) % 12;
            w->update();
        }
    });
    spin->start(100);
    return w;
}

} // namespace fw
