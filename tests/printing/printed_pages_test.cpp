// The page frame on the recording printer, whose fixed metrics make a line
// at size s exactly s + 2 points high: at body size 10 a line is 12 points,
// and the lowest a text may reach on a 756-point page is the footer's top, 720.
#include "framework/controls_text.h"
#include "framework/recording_services.h"
#include "printcentre/printed_pages.h"

#include <gtest/gtest.h>

namespace {

using printing::PrintedPages;

// Each test gets recording services and a job opened through the printer dialog. `counter_`
// receives the page numbers, and `title_` supplies the head's title.
class PrintedPagesTest : public ::testing::Test {
protected:
    // services_ is declared before job_, so the recording services exist when the dialog opens the
    // job, and the job is destroyed before them.
    PrintedPagesTest() : services_(fw::UseRecordingServices()), job_(fw::OpenPrinterDialog()) {}

    printing::PageLook Look()
    {
        printing::PageLook look;
        // The title is a lambda over title_, so changing title_ between pages changes the next
        // head, as the first test does.
        look.title = [this] { return title_; };
        look.titleColor = QColor(255, 0, 0);
        look.textColor = QColor(51, 51, 51);
        look.face = "Courier";
        look.bodySize = 10;
        return look;
    }

    // Tests that read the recording reset job_ first.
    const fw::RecordedJob& Recorded() const { return services_->printer.LastJob(); }

    // No text but the footer line and the page number reaches below the footer's top.
    void ExpectNothingOverTheFooter() const
    {
        for (const fw::PrintedText& t : Recorded().texts) {
            // The footer line and page number sit at kFooterY (730), below the footer's top by
            // design, so they are skipped.
            if (t.y == PrintedPages::kFooterY)
                continue;
            // '\r' separates lines inside one text. For example, a 56-line text at y 50 has its
            // last line at 50 + 55 × 12 = 710 and reaches 712, which is within 720.
            const int lines = static_cast<int>(t.text.count(QChar('\r'))) + 1;
            EXPECT_LE(t.y + (lines - 1) * 12 + 2, 720) << t.text.toStdString() << " on page " << t.page;
        }
    }

    std::unique_ptr<fw::RecordingServices> services_;
    std::unique_ptr<fw::PrintJob> job_;
    fw::TextField counter_;
    QString title_ = "Chapter One";
};

TEST_F(PrintedPagesTest, APageHeadCarriesTitleFooterAndTheNumberWrittenIntoTheCounter)
{
    PrintedPages pages(*job_, Look(), counter_);
    pages.BeginFirstPage();
    title_ = "Chapter Two";
    pages.NewPage();
    job_.reset();

    const fw::RecordedJob& job = Recorded();
    EXPECT_EQ(job.pages, 2);
    EXPECT_EQ(job.TextsOnPage(1), (QStringList{"Chapter One", "Brindleway Software", "1"}));
    EXPECT_EQ(job.TextsOnPage(2), (QStringList{"Chapter Two", "Brindleway Software", "2"}))
        << "the title is read at every head";
    EXPECT_EQ(counter_.Text(), "2");

    const fw::PrintedText& title = job.texts[0];
    const fw::PrintedText& footer = job.texts[1];
    const fw::PrintedText& number = job.texts[2];
    // The title is at (50, 20) in size 15 with no wrap. Footer and number are at y 730 in size 10.
    // The footer takes the title colour and the number takes the text colour.
    EXPECT_EQ(std::tie(title.x, title.y, title.size, title.wrapWidth), std::make_tuple(50, 20, 15.0, 0));
    EXPECT_EQ(title.color, QColor(255, 0, 0));
    EXPECT_EQ(std::tie(footer.x, footer.y, footer.size), std::make_tuple(50, 730, 10.0));
    EXPECT_EQ(footer.color, QColor(255, 0, 0));
    EXPECT_EQ(std::tie(number.x, number.y, number.size), std::make_tuple(300, 730, 10.0));
    EXPECT_EQ(number.color, QColor(51, 51, 51));
    EXPECT_EQ(title.face, "Courier");
}

TEST_F(PrintedPagesTest, AnItemBreaksWhenItsLineAndThirteenLinesReachPastTheFootersTop)
{
    // Need of a one-line item at size 10: 12 + 13 x 12 = 168; the lowest point is 720.
    struct Case {
        int y;
        int expectedPages;
    };
    // These are the two boundary cases: 552 + 168 = 720 still fits, while 553 + 168 = 721 starts
    // page 2.
    for (const Case c : {Case{552, 1}, Case{553, 2}}) {
        services_->printer.Clear();
        job_ = fw::OpenPrinterDialog();
        PrintedPages pages(*job_, Look(), counter_);
        pages.BeginFirstPage();
        pages.BodyLine("previous item");
        pages.SetY(c.y);
        // The need is measured at size 10 (12 + 13 × 12 = 168), so the size is set before
        // BreakBeforeItem.
        pages.Page().SetTextSize(10);
        pages.BreakBeforeItem("2) Next question");
        pages.BodyLine("2) Next question");
        job_.reset();
        EXPECT_EQ(Recorded().pages, c.expectedPages) << "item at y " << c.y;
        const fw::PrintedText* item = Recorded().Find("2) Next question");
        ASSERT_NE(item, nullptr);
        // After a break, the item is drawn at the body's top, y 50.
        EXPECT_EQ(item->y, c.expectedPages == 1 ? c.y : 50);
    }
}

TEST_F(PrintedPagesTest, TheLowerOfPageHeightAndFooterTopDecides)
{
    // On a page shorter than the footer's place the page's bottom is the limit.
    services_->printer.SetPageSize(576, 600);
    job_ = fw::OpenPrinterDialog();
    PrintedPages pages(*job_, Look(), counter_);
    pages.BeginFirstPage();
    pages.BodyLine("first");
    EXPECT_EQ(pages.Bottom(), 600);
    // Bottom() is 600, the lower of 600 and 720. y 433 plus the need of 168 is 601, one past it,
    // so the next item goes to page 2.
    pages.SetY(600 - 168 + 1);
    pages.Page().SetTextSize(10);
    pages.BreakBeforeItem("x");
    EXPECT_EQ(pages.PageNumber(), 2);
}

TEST_F(PrintedPagesTest, ATextTallerThanAPageIsSplitBetweenItsLines)
{
    QStringList lines;
    for (int i = 1; i <= 130; ++i)
        lines << QStringLiteral("line %1").arg(i);
    PrintedPages pages(*job_, Look(), counter_);
    pages.BreakBeforeItem(lines.join('\r'));
    pages.BodyLine(lines.join('\r'), 1);
    job_.reset();

    // 56 lines fit from 50 down to 710 (710 + 2 <= 720); 130 lines take three pages.
    EXPECT_EQ(Recorded().pages, 3);
    ExpectNothingOverTheFooter();
    QStringList drawn;
    for (const fw::PrintedText& t : Recorded().texts)
        if (t.text.startsWith("line"))
            drawn << t.text.split('\r');
    // Joining every drawn piece back gives the original list, so no line is lost or repeated at a
    // split.
    EXPECT_EQ(drawn, lines) << "every line once, in order";
    EXPECT_EQ(Recorded().TextsOnPage(2).mid(0, 3), (QStringList{"Chapter One", "Brindleway Software", "2"}));
    // Index 3 is the first body text, after the title, footer and number.
    EXPECT_EQ(Recorded().TextsOnPage(2)[3].split('\r').first(), "line 57");
}

TEST_F(PrintedPagesTest, AWrappedTextThatFitsIsDrawnWholeAtItsWrapWidth)
{
    PrintedPages pages(*job_, Look(), counter_);
    const QString text = QString("word ").repeated(200).trimmed();
    pages.BodyLine(text, 1);
    const int y = pages.Y();
    job_.reset();
    const fw::PrintedText* drawn = Recorded().Find(text);
    ASSERT_NE(drawn, nullptr);
    // Each "word " takes 5 characters of 5 points, so 18 words fit in 468 points, and 200 words
    // need 12 lines. Then 50 + 144 + the 12-point blank gives 206.
    EXPECT_EQ(std::tie(drawn->x, drawn->y, drawn->wrapWidth), std::make_tuple(50, 50, 468));
    // 200 words of 5 characters at 5 points each: 18 on a 468-point line, 12 lines, and one blank.
    EXPECT_EQ(y, 50 + 12 * 12 + 12);
}

TEST_F(PrintedPagesTest, NothingDrawnPutsOutNoPage)
{
    PrintedPages pages(*job_, Look(), counter_);
    job_.reset();
    // Without BeginFirstPage or a drawn line no page is started, so an empty printout emits
    // nothing.
    EXPECT_EQ(Recorded().pages, 0);
}

TEST(BodySize, ANumberTypedIsTheSizeAndAnythingElseTheDefault)
{
    // A leading number is taken, as "9pt" gives 9. Anything without a positive number, including
    // "0" and "-4", gives 0.
    const std::vector<std::pair<QString, double>> cases = {{"12", 12}, {"12.5", 12.5}, {"", 0},   {"abc", 0},
                                                           {"-4", 0},  {"0", 0},       {"9pt", 9}};
    for (const auto& [typed, size] : cases)
        EXPECT_DOUBLE_EQ(printing::BodySize(typed), size) << typed.toStdString();
}

} // namespace
