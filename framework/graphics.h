#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QImage;
class QFont;

namespace fw {

// The lines a text takes: CR (and LF) begin a new line; with a wrap width > 0
// each line breaks at blanks so that it fits that width as `width` measures
// it, and a word wider than the whole width begins a line and is cut where
// the width ends, so nothing reaches past it, between two characters as
// users see them (grapheme clusters).
QStringList WrapText(const QString& text, int wrapWidth, const std::function<int(const QString&)>& width);

// The places where a text may be cut between two characters as users see
// them (grapheme clusters: a flag, a family joined by zero-width joiners, an
// emoji with its skin tone, a letter with its marks): 0, each character's
// end, and so the text's length last.
QList<qsizetype> CharacterBoundaries(const QString& text);

// The length of the longest start of the text made of whole characters
// whose `width` is at most `wrapWidth`; 0 when not even the first fits.
qsizetype FittingCharacters(const QString& text, int wrapWidth, const std::function<int(const QString&)>& width);

// Drawing on a window, a canvas, a picture or a printed page: the pen state
// (colour, type face, size, style) is kept between calls like a plotter's.
// Text is measured with the font and device it is drawn with; a size with a
// fraction (12.5) is kept. The text calls and DrawPicture are virtual so that
// a recording page (framework/printer.h) can stand in for a real one.
class Graphics {
public:
    Graphics(QPainter& painter, int width, int height);
    virtual ~Graphics() = default;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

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

    // Text is drawn with its base line at y. With a wrap width > 0 the text
    // breaks into lines to fit that width (WrapText).
    virtual void DrawString(const QString& text, int x, int y, int wrapWidth = 0);
    virtual int StringWidth(const QString& text) const;
    // Height of the text as DrawString lays it out: its lines x TextHeight.
    int StringHeight(const QString& text, int wrapWidth) const;
    // The lines DrawString draws the text in.
    virtual QStringList WrappedLines(const QString& text, int wrapWidth) const;
    virtual int TextHeight() const;
    virtual int TextAscent() const;
    virtual int TextDescent() const;

    void FillRect(int x, int y, int w, int h);
    // Draws the picture at x, y, scaled to w x h when both are given.
    virtual void DrawPicture(const QImage& picture, int x, int y, int w = -1, int h = -1);

    QPainter& Painter() { return painter_; }

protected:
    // The pen's font, made for the painter's device.
    QFont CurrentFont() const;

private:
    void UseFont() const;

    QPainter& painter_;
    int width_;
    int height_;
    QColor foreColor_ = QColor(0, 0, 0);
    QString textFont_ = QStringLiteral("System");
    double textSize_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
};

} // namespace fw
