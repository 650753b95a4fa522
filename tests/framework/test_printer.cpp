// Print jobs: the printer dialog's stand-ins, page units in points, text
// measured as drawn, CR as a line break, and a real PDF read back.
#include "tests/support/child_end.h"

#include "framework/printer.h"
#include "framework/recording_services.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs pdftotext with its arguments on a file; its output.
QString PdfToText(const QStringList& arguments, const QString& pdf)
{
    // Runs pdftotext with "-" as the output, so the text comes back on standard output. A failed
    // start, a wait that doesn't end, or a nonzero exit gives an empty string.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments + QStringList{pdf, QStringLiteral("-")});
    if (!test_support::WaitForEnd(process) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word and its box as pdftotext -bbox reports it. The expectations below treat y as growing
// downward from the top of the sheet.
struct WordBox {
    QString word;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Every word of the PDF with its box in points from the sheet's corner.
std::vector<WordBox> WordBoxes(const QString& pdf)
{
    std::vector<WordBox> words;
    // With -bbox the output is HTML with one word element per word. The pattern captures the four
    // coordinates in groups 1 to 4 and the text in group 5.
    const QString html = PdfToText({QStringLiteral("-bbox")}, pdf);
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Group 5 holds the text, so it goes first into the WordBox, followed by xMin, yMin, xMax
        // and yMax.
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

// Returns the first word with exactly this text, or nullptr when there is none.
const WordBox* FindWord(const std::vector<WordBox>& words, const QString& text)
{
    for (const WordBox& w : words)
        if (w.word == text)
            return &w;
    return nullptr;
}

TEST(RecordingPrinter, RecordsPagesAndTextsWithThePenAndMeasuresWithFixedMetrics)
{
    // The recording services stay in place for as long as services lives.
    const auto services = fw::UseRecordingServices();
    auto job = fw::OpenPrinterDialog();
    ASSERT_NE(job, nullptr);
    fw::Graphics& g = job->Page();
    // The printable area is a Letter sheet less a quarter inch on each side: 612 - 36 = 576 by 792
    // - 36 = 756 points.
    EXPECT_EQ(g.Width(), 576);
    EXPECT_EQ(g.Height(), 756);

    g.SetTextFont("Courier");
    g.SetTextSize(10);
    g.SetForeColor(QColor(255, 0, 0));
    // The expected heights are 1.2 times the point size: 10 gives 12 here, and 12.5 gives 15
    // below. Each character of "abcde" is 5 points wide at size 10.
    EXPECT_EQ(g.TextHeight(), 12);
    EXPECT_EQ(g.StringWidth("abcde"), 25);
    // Wrapping at blanks, and CR beginning a line of its own.
    EXPECT_EQ(g.StringHeight("aaaa bbbb", 20), 24);
    EXPECT_EQ(g.StringHeight("aaaa bbbb", 0), 12);
    EXPECT_EQ(g.StringHeight("one\rtwo\rthree", 0), 36);
    g.DrawString("Title", 50, 20, 0);
    job->NextPage();
    g.SetTextSize(12.5);
    EXPECT_EQ(g.TextHeight(), 15);
    g.DrawString("Body", 50, 50, 468);
    // Ending the job marks it completed in the recording.
    job.reset();

    const fw::RecordedJob& recorded = services->printer.LastJob();
    EXPECT_TRUE(recorded.completed);
    EXPECT_EQ(recorded.pages, 2);
    // Pages are counted from 1.
    EXPECT_EQ(recorded.TextsOnPage(1), QStringList{"Title"});
    const fw::PrintedText* body = recorded.Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->page, 2);
    EXPECT_EQ(body->face, "Courier");
    EXPECT_DOUBLE_EQ(body->size, 12.5);
    EXPECT_EQ(body->color, QColor(255, 0, 0)) << "the pen carries over to the next page";
    EXPECT_EQ(body->wrapWidth, 468);
}

TEST(RecordingPrinter, ACancelledDialogGivesNoJob)
{
    const auto services = fw::UseRecordingServices();
    // Only the next dialog is answered with cancel.
    services->printer.AnswerCancel();
    EXPECT_EQ(fw::OpenPrinterDialog(), nullptr);
    // The job returned here is dropped at the end of the statement, so it ends without drawing
    // anything.
    EXPECT_NE(fw::OpenPrinterDialog(), nullptr) << "one cancel answers one dialog";
    EXPECT_EQ(services->printer.DialogsShown(), 2);
    // The cancelled dialog made no job; only the second one did.
    ASSERT_EQ(services->printer.Jobs().size(), 1u);
    EXPECT_EQ(services->printer.LastJob().pages, 0) << "a job that draws nothing puts out no sheet";
}

TEST(PdfFilePrinter, PlacesTextInPointsFromThePrintableAreaAndBreaksLinesAtCr)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    fw::PdfFilePrinter printer(pdf);
    // The previous service is put back only after the job's scope has closed, so the job ends
    // while this printer is still installed.
    fw::PrinterService* previous = fw::SetPrinterService(&printer);
    {
        auto job = fw::OpenPrinterDialog();
        ASSERT_NE(job, nullptr);
        fw::Graphics& g = job->Page();
        // Letter, a quarter inch kept on every side.
        EXPECT_EQ(g.Width(), 576);
        EXPECT_EQ(g.Height(), 756);
        // Here text is measured with the real font, so only a range is checked.
        g.SetTextSize(10);
        // Measured for the page: ten points of type take about a line of 12.
        EXPECT_GE(g.TextHeight(), 10);
        EXPECT_LE(g.TextHeight(), 15);
        g.DrawString("Footer", 50, 730, 0);
        g.DrawString("Upper\rLower", 300, 100, 0);
        job->NextPage();
        g.SetTextSize(12.5);
        g.DrawString("Second", 50, 50, 468);
    }
    fw::SetPrinterService(previous);

    ASSERT_TRUE(QFile::exists(pdf));
    // pdftotext separates pages with form feeds, and empty pieces are dropped.
    const QStringList pages = PdfToText({}, pdf).split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Footer"));
    EXPECT_TRUE(pages[1].contains("Second"));

    const std::vector<WordBox> words = WordBoxes(pdf);
    const WordBox* footer = FindWord(words, "Footer");
    const WordBox* upper = FindWord(words, "Upper");
    const WordBox* lower = FindWord(words, "Lower");
    ASSERT_TRUE(footer && upper && lower);
    // x 50 and base line 730 from the printable area, which starts 18 points in.
    EXPECT_NEAR(footer->xMin, 68, 2);
    EXPECT_GT(footer->yMax, 745);
    EXPECT_LT(footer->yMin, 748);
    EXPECT_LT(footer->yMax, 756);
    // Both words sit at 300 + 18 = 318.
    EXPECT_NEAR(upper->xMin, 318, 2);
    EXPECT_NEAR(lower->xMin, 318, 2) << "CR begins a new line at the same x";
    // Lower's top lies below Upper's bottom, with a point of slack, so CR moved the text down a
    // line.
    EXPECT_GT(lower->yMin, upper->yMax - 1);
}

} // namespace
