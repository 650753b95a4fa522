#pragma once
#include <QWidget>
#include <functional>

class QPainter;

namespace fw {

// A plain widget that draws itself through a callback (canvases, arrows,
// rectangles, lines).
class PaintedWidget : public QWidget {
public:
    using PaintFn = std::function<void(QPainter&, QPaintEvent*)>;
    PaintedWidget(QWidget* parent, PaintFn paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintFn paint_;
};

} // namespace fw
