#pragma once
#include "framework/printer.h"

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

namespace fw {
class TextField;
}

namespace printing {

// How a printout's pages look. The title is read at every page head.
struct PageLook {
    std::function<QString()> title;
    int titleY = 20;
    QColor titleColor;   // title and footer line
    QColor textColor;    // page number and body text
    QString face;        // type face of everything drawn; "" keeps the page's own
    double bodySize = 0; // body text size; 0 is the page's default size
    // Whether pages have their head; without it a page is only its body,
    // which may reach the page's bottom, and the counter field is left alone.
    bool head = true;
};

// A body text and the text lines left blank after it.
struct BodyText {
    QString text;
    int blankLines = 0;
};

// The pages of one printout, on a print job (framework/printer.h), in points:
// each page's head (the title at (50, titleY) in size 15 and the title colour,
// "Brindleway Software" at (50, 730) in size 10, the page number at (300, 730)
// in the text colour), the body at x 50 wrapped at 468 going down from y 50,
// and the page breaks.
//
// A page is begun only for something drawn on it. Nothing is drawn over the
// footer or off the page: the lowest a body line may reach is the higher of
// the page's bottom and the footer's top. The page number is written into the
// counter field first and drawn from its text.
class PrintedPages {
public:
    static constexpr int kLeft = 50;
    static constexpr int kTop = 50;
    static constexpr int kWrap = 468;
    static constexpr int kFooterY = 730;
    static constexpr int kNumberX = 300;
    static constexpr int kTitleSize = 15;
    static constexpr int kFooterSize = 10;
    // Text lines kept free below an item's first line before it is begun on a page.
    static constexpr int kItemReserveLines = 13;

    PrintedPages(fw::PrintJob& job, PageLook look, fw::TextField& pageCounter);

    // The page graphics: the pen is free to set (the body calls set their own).
    fw::Graphics& Page() { return job_.Page(); }
    PageLook& Look() { return look_; }

    // Number of the page being drawn; 0 before the first head.
    int PageNumber() const { return page_; }
    // The counter as the question printouts keep it: 0 before the first
    // head, then the number the next page will take.
    int NextPageCounter() const { return page_ == 0 ? 0 : page_ + 1; }
    int Y() const { return y_; }
    void SetY(int y) { y_ = y; }

    // Draws the first page's head, numbered 1, unless a page is begun.
    void BeginFirstPage();
    // Ends the page being drawn (when one is begun) and begins the next with its head.
    void NewPage();
    // The break before an item: a new page when its first line and the
    // reserve of text lines, measured in the type current now, do not fit
    // below y. A first item starts the first page.
    void BreakBeforeItem(const QString& itemLine);
    // The break before an item of body texts, measured whole in the body
    // type: a new page when the item, or at least its first text and
    // `reserveLines` text lines, does not fit below y. An item taller than a
    // page begins a fresh one and is split there. A first item starts the
    // first page.
    void BreakBeforeItem(const std::vector<BodyText>& item, int reserveLines);
    // The height of an item's texts as BodyLine draws them, without the
    // blank lines after the last one.
    int BodyHeight(const std::vector<BodyText>& item);
    // Draws a body text at x 50 wrapped at 468 in the body type and colour,
    // then moves y down by its height and `blankLines` more text lines. A line
    // that would reach past the lowest point begins a new page before it, so
    // a text taller than a page is split between its lines.
    void BodyLine(const QString& text, int blankLines = 0);
    void BodyLines(const std::vector<BodyText>& item);
    // Draws a text at (x, y) in the pen as set, with the same care for the
    // footer; y then stands below it.
    void Block(const QString& text, int x, int y, int wrapWidth);
    // The lowest a drawn text's descent may reach on this page.
    int Bottom();
    // The body's face, size and colour on the pen (to measure in them).
    void UseBodyType();

private:
    void Head(int number);

    fw::PrintJob& job_;
    PageLook look_;
    fw::TextField& pageCounter_;
    int page_ = 0;
    int y_ = kTop;
};

// The body size a printout takes from a size typed as text: its number, or
// the page's default (0) when it is no positive number.
double BodySize(const QString& typed);

} // namespace printing
