#pragma once
#include <QColor>
#include <QString>

class QPainter;
class QImage;

namespace fw {

// Drawing on a window, a canvas, a picture or a printed page: the pen state
// (colour, type face, size, style) is kept between calls like a plotter's.
class Graphics {
public:
    Graphics(QPainter& painter, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& color) { foreColor_ = color; }
    QString TextFont() const { return textFont_; }
    void SetTextFont(const QString& face) { textFont_ = face; }
    double TextSize() const { return textSize_; }
    void SetTextSize(double size) { textSize_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool v) { bold_ = v; }
    bool Italic() const { return italic_; }
    void SetItalic(bool v) { italic_ = v; }
    bool Underline() const { return underline_; }
    void SetUnderline(bool v) { underline_ = v; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int w) { penWidth_ = w; }

    // Text is drawn with its base line at y. With a wrap width > 0 the text
    // breaks into lines at blanks to fit that width.
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0);
    int StringWidth(const QString& text) const;
    int StringHeight(const QString& text, int wrapWidth) const;
    int TextHeight() const;
    int TextAscent() const;

    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int w, int h);
    void FillRect(int x, int y, int w, int h);
    void DrawOval(int x, int y, int w, int h);
    void FillOval(int x, int y, int w, int h);
    // Draws the picture at x, y, scaled to w x h when both are given.
    void DrawPicture(const QImage& picture, int x, int y, int w = -1, int h = -1);

    QPainter& Painter() { return painter_; }

private:
    void UseFont() const;

    QPainter& painter_;
    int width_;
    int height_;
    QColor foreColor_ = QColor(0, 0, 0);
    QString textFont_ = QStringLiteral("System");
    double textSize_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
    int penWidth_ = 1;
};

} // namespace fw
