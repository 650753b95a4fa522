/*
 * Lays a printout's text onto the print job's pages. A page is begun only when a break or a block
 * first needs it, and each page gets its head. Block splits wrapped lines across pages so none
 * reaches below Bottom. Callers measure with BreakBeforeItem and BodyHeight, then draw with
 * BodyLine or Block. y_ carries the drawing position between these calls, and page_ counts pages,
 * with 0 meaning none begun.
 */
#include "printcentre/printed_pages.h"

#include "framework/controls_text.h"
#include "framework/text.h"

#include <algorithm>

namespace printing {

namespace {
const QString kFooter = QStringLiteral("Brindleway Software");
} // namespace

PrintedPages::PrintedPages(fw::PrintJob& job, PageLook look, fw::TextField& pageCounter)
    : job_(job),
      look_(std::move(look)),
      pageCounter_(pageCounter)
{}

void PrintedPages::Head(int number)
{
    fw::Graphics& g = Page();
    if (!look_.head)
        return;
    if (!look_.face.isEmpty())
        g.SetTextFont(look_.face);
    g.SetTextSize(kTitleSize);
    g.SetForeColor(look_.titleColor);
    const QString title = look_.title ? look_.title() : QString();
    if (!title.isEmpty())
        g.DrawString(title, kLeft, look_.titleY, 0);
    g.SetTextSize(kFooterSize);
    g.DrawString(kFooter, kLeft, kFooterY, 0);
    g.SetForeColor(look_.textColor);
    // The number passes through the counter field and is drawn from its text, so page 3 prints as
    // "3".
    pageCounter_.SetText(fw::Format(number, QStringLiteral("0")));
    g.DrawString(pageCounter_.Text(), kNumberX, kFooterY, 0);
}

void PrintedPages::BeginFirstPage()
{
    if (page_ != 0)
        return;
    page_ = 1;
    y_ = kTop;
    Head(page_);
}

void PrintedPages::NewPage()
{
    // Before any page exists, NewPage only begins the first one, so no empty page precedes it.
    if (page_ == 0) {
        BeginFirstPage();
        return;
    }
    job_.NextPage();
    ++page_;
    y_ = kTop;
    Head(page_);
}

int PrintedPages::Bottom()
{
    fw::Graphics& g = Page();
    if (!look_.head)
        return g.Height();
    // The caller's size is saved and restored, so measuring the footer's ascent leaves the pen as
    // it was.
    const double size = g.TextSize();
    g.SetTextSize(kFooterSize);
    const int footerTop = kFooterY - g.TextAscent();
    g.SetTextSize(size);
    return std::min(g.Height(), footerTop);
}

void PrintedPages::BreakBeforeItem(const QString& itemLine)
{
    if (page_ == 0) {
        BeginFirstPage();
        return;
    }
    fw::Graphics& g = Page();
    // If TextHeight is 14, the reserve adds 13 × 14 = 182 to the height of the item's first line.
    const int need = g.StringHeight(itemLine, kWrap) + kItemReserveLines * g.TextHeight();
    // A fresh page has no more room than the next one would.
    if (y_ > kTop && Bottom() < y_ + need)
        NewPage();
}

void PrintedPages::BreakBeforeItem(const std::vector<BodyText>& item, int reserveLines)
{
    if (item.empty())
        return;
    if (page_ == 0) {
        BeginFirstPage();
        return;
    }
    const int whole = BodyHeight(item);
    fw::Graphics& g = Page();
    const int reserve = g.StringHeight(item.front().text, kWrap) + reserveLines * g.TextHeight();
    // A short item still needs the reserve's room, and a tall one needs its whole height. At the
    // top of a page no break is made, since a fresh page would give no more room.
    if (y_ > kTop && Bottom() < y_ + std::max(whole, reserve))
        NewPage();
}

int PrintedPages::BodyHeight(const std::vector<BodyText>& item)
{
    UseBodyType();
    fw::Graphics& g = Page();
    int height = 0;
    for (std::size_t i = 0; i < item.size(); ++i) {
        height += g.StringHeight(item[i].text, kWrap);
        // Texts 30 and 20 high, with 2 blank lines after the first and a text height of 12, give
        // 30 + 24 + 20 = 74.
        if (i + 1 < item.size())
            height += item[i].blankLines * g.TextHeight();
    }
    return height;
}

void PrintedPages::BodyLines(const std::vector<BodyText>& item)
{
    for (const BodyText& line : item)
        BodyLine(line.text, line.blankLines);
}

void PrintedPages::UseBodyType()
{
    fw::Graphics& g = Page();
    if (!look_.face.isEmpty())
        g.SetTextFont(look_.face);
    g.SetTextSize(look_.bodySize);
    if (look_.textColor.isValid())
        g.SetForeColor(look_.textColor);
}

void PrintedPages::BodyLine(const QString& text, int blankLines)
{
    UseBodyType();
    Block(text, kLeft, y_, kWrap);
    y_ += blankLines * Page().TextHeight();
}

void PrintedPages::Block(const QString& text, int x, int y, int wrapWidth)
{
    fw::Graphics& g = Page();
    // Block begins the first page itself, so a caller may draw without a break first.
    if (page_ == 0)
        BeginFirstPage();
    // The pen of the text, put back after a page head has changed it.
    const QString face = g.TextFont();
    const double size = g.TextSize();
    const QColor color = g.ForeColor();

    y_ = y;
    QStringList lines = g.WrappedLines(text, wrapWidth);
    bool split = false;
    while (!lines.isEmpty()) {
        const int lineHeight = g.TextHeight();
        // The descent is subtracted, so a line whose top is at most room keeps its descent above
        // the lowest point.
        const int room = Bottom() - g.TextDescent();
        int fitting = 0;
        while (fitting < lines.size() && y_ + fitting * lineHeight <= room)
            ++fitting;
        // A line that fits no page still goes on a fresh one.
        if (fitting == 0 && y_ <= kTop)
            fitting = 1;
        if (fitting > 0) {
            // The text as given when it fits whole; else the lines that fit,
            // which wrap to themselves again.
            const bool whole = !split && fitting == lines.size();
            g.DrawString(whole ? text : lines.mid(0, fitting).join(QChar('\r')), x, y_, wrapWidth);
            // Once split, later chunks are drawn from the remaining lines, because the whole text
            // would repeat what is already on the page.
            split = split || !whole;
            y_ += fitting * lineHeight;
            lines = lines.mid(fitting);
        }
        if (lines.isEmpty())
            break;
        NewPage();
        g.SetTextFont(face);
        g.SetTextSize(size);
        g.SetForeColor(color);
    }
}

double BodySize(const QString& typed)
{
    // A size of "0" or "-5" gives 0, the page's default size.
    const double size = fw::Val(typed);
    return size > 0 ? size : 0;
}

} // namespace printing
