/*
 * Hands each paint event, with a painter on the widget, to its stored function; none paints
 * nothing.
 */
#include "framework/painted_widget.h"

#include <QPainter>

namespace fw {

PaintedWidget::PaintedWidget(QWidget* parent, PaintFn paint) : QWidget(parent), paint_(std::move(paint)) {}

void PaintedWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (paint_)
        paint_(painter, event);
}

} // namespace fw
