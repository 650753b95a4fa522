#pragma once
#include "framework/control.h"

#include <QImage>

namespace fw {

// Drawing surface; also a panel that holds other controls. Paint is raised
// with a Graphics over the canvas after its backdrop is drawn.
class Canvas : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::Canvas;
    QImage Backdrop() const { return backdrop_; }
    void SetBackdrop(const QImage& picture);
    bool ShowsText() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* content) override;
    // Draws the canvas; returns true when a subclass painted it all itself.
    virtual bool PaintContent(class Graphics& g);

private:
    QImage backdrop_;
};

// Shows one picture.
class ImageWell : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::ImageWell;
    QImage Image() const { return image_; }
    void SetImage(const QImage& picture);
    bool ShowsText() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    QImage image_;
};

// A filled, framed rectangle; its fill colour is state the program reads.
class Rectangle : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::Rectangle;
    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color)
    {
        fill_ = color;
        Refresh();
    }
    QColor BorderColor() const { return border_; }
    void SetBorderColor(const QColor& color)
    {
        border_ = color;
        Refresh();
    }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w)
    {
        borderWidth_ = w;
        Refresh();
    }
    bool ShowsText() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    QColor fill_ = QColor(255, 255, 255);
    QColor border_ = QColor(0, 0, 0);
    int borderWidth_ = 1;
};

// A line between two points in window coordinates.
class Line : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::Line;
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void SetPoints(int x1, int y1, int x2, int y2);
    QColor BorderColor() const { return color_; }
    void SetBorderColor(const QColor& color)
    {
        color_ = color;
        Refresh();
    }
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int w)
    {
        width_ = w;
        SetPoints(x1_, y1_, x2_, y2_);
    }
    bool ShowsText() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int width_ = 1;
    QColor color_ = QColor(0, 0, 0);
};

// Progress bar; values out of range are clamped, never an error.
class ProgressBar : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::ProgressBar;
    int Maximum() const { return maximum_; }
    void SetMaximum(int maximum);
    int Value() const { return value_; }
    void SetValue(int value);
    bool ShowsText() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    void Apply();
    int maximum_ = 100;
    int value_ = 0;
};

// Busy indicator that spins while shown.
class ProgressWheel : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::ProgressWheel;
    bool ShowsText() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    int phase_ = 0;
};

} // namespace fw
