#pragma once
#include "framework/graphics.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

// One print job. Its pages are drawn on Page(), a fw::Graphics whose units
// are points (72 to the inch) from the top left of the page's printable area,
// so that x 50 or a footer at y 730 lands on a Letter or A4 sheet where a
// printout places it; Width() and Height() are the printable area's. Text is
// measured with the font and device it is drawn with, a text's y is the base
// line of its first line, and CR in a text begins a new line. The pen (face,
// size, colour) carries over from one page to the next.
// The first page begins with the first use of Page() (or NextPage), so a job
// that never draws puts out no sheet.
class PrintJob {
public:
    virtual ~PrintJob() = default; // completes the job
    virtual Graphics& Page() = 0;
    // Ends the current page and begins a new one.
    virtual void NextPage() = 0;
};

// Where print jobs come from: the system's printer dialog, or a test's printer.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    virtual std::unique_ptr<PrintJob> OpenPrinterDialog() = 0;
};

// Shows the printer dialog (no page setup, no parent window) and returns the
// job on the chosen printer, or nullptr when the user cancels. With no printer
// installed the dialog offers printing to a PDF file.
[[nodiscard]] std::unique_ptr<PrintJob> OpenPrinterDialog();

// Replaces the printer service; returns the one it replaced (nullptr when that
// was the real one). nullptr restores the real one.
PrinterService* SetPrinterService(PrinterService* service);

// Prints into a PDF file without asking, on Letter paper (tests read it back
// with pdftotext; benchmarks time real output).
class PdfFilePrinter : public PrinterService {
public:
    explicit PdfFilePrinter(QString path) : path_(std::move(path)) {}
    std::unique_ptr<PrintJob> OpenPrinterDialog() override;

private:
    QString path_;
};

// A text drawn on a recorded page, with the pen it was drawn with.
struct PrintedText {
    int page = 1; // from 1 within its job
    QString text;
    int x = 0;
    int y = 0;
    int wrapWidth = 0;
    QString face;
    double size = 0;
    QColor color;
};

// A picture drawn on a recorded page: where, and in what size.
struct PrintedPicture {
    int page = 1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QSize pictureSize; // the picture's own size
};

// Everything one recorded job drew.
struct RecordedJob {
    int pages = 0;          // sheets put out: 0 until the page is first used
    bool completed = false; // the job has ended
    std::vector<PrintedText> texts;
    std::vector<PrintedPicture> pictures;

    // The texts of one page, in drawing order.
    QStringList TextsOnPage(int page) const;
    // The first text drawn that equals `text`; nullptr when none.
    const PrintedText* Find(const QString& text) const;
};

// The printer of the tests: its dialog is answered by the script (accepted
// unless a cancel is queued), every job's pages, texts and pictures are
// recorded, and text is measured with fixed metrics instead of a font's, so
// that page breaks can be worked out by hand. At size s (0 and below: 12)
// every character is s/2 wide (a text's width rounded up), a line is s + 2
// high, and its ascent is s and its descent 2. The page is Letter's printable
// area with quarter-inch margins, 576 x 756, unless set otherwise.
class RecordingPrinter : public PrinterService {
public:
    std::unique_ptr<PrintJob> OpenPrinterDialog() override;

    // The next dialog is cancelled (each call cancels one more).
    void AnswerCancel() { ++cancels_; }
    void SetPageSize(int width, int height) { pageSize_ = QSize(width, height); }
    // Runs after every text drawn: what the user does while a printout runs.
    void WhileDrawing(std::function<void()> action) { whileDrawing_ = std::move(action); }

    int DialogsShown() const { return dialogs_; }
    const std::vector<RecordedJob>& Jobs() const { return *jobs_; }
    // The last job; throws std::logic_error when none was printed.
    const RecordedJob& LastJob() const;
    void Clear();

private:
    int cancels_ = 0;
    int dialogs_ = 0;
    QSize pageSize_{576, 756};
    std::function<void()> whileDrawing_;
    // Shared with the jobs, which may outlive a cleared record.
    std::shared_ptr<std::vector<RecordedJob>> jobs_ = std::make_shared<std::vector<RecordedJob>>();
};

} // namespace fw
