#include "framework/printer.h"

#include "framework/held_input.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fw {

namespace {

PrinterService* g_service = nullptr;

// Points everywhere: a printout's coordinates are points from the printable
// area's corner, which keeps a quarter inch from the paper's edges (the
// printer's own minimum when it needs more).
constexpr int kPointsPerInch = 72;
constexpr double kMarginPoints = 18;

// Qt's PDF writer compresses every page through a zlib stream of its own,
// some 270 KB made and freed a page. Where that block ends up at the top of
// the heap, the allocator hands its pages back to the system at each free
// and the next page takes them all again as page faults, which instruction
// counts do not show (on 250 flashcards, some 7,000 faults a printout). The
// heap keeps what the allocator's own adaptive limits would reach at most.
void KeepPageBuffers()
{
#if defined(__GLIBC__)
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)kept;
#endif
}

class QtPrintJob : public PrintJob {
public:
    explicit QtPrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
    {
        KeepPageBuffers();
        printer_->setPageMargins(QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                                 QPageLayout::Point);
        printer_->setResolution(kPointsPerInch);
    }

    ~QtPrintJob() override
    {
        graphics_.reset();
        if (painter_.isActive())
            painter_.end();
    }

    // Painting begins with the first use of the page, so that a job that
    // draws nothing puts out no sheet.
    Graphics& Page() override
    {
        if (!graphics_) {
            painter_.begin(printer_.get());
            graphics_ = std::make_unique<Graphics>(painter_, printer_->width(), printer_->height());
        }
        return *graphics_;
    }

    void NextPage() override
    {
        Page();
        printer_->newPage();
    }

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    std::unique_ptr<Graphics> graphics_;
};

// The painter a recording page never paints with, made before the page's
// Graphics base, which needs one.
struct IdlePainter {
    IdlePainter() : image(1, 1, QImage::Format_ARGB32), painter(&image) {}
    QImage image;
    QPainter painter;
};

class RecordingPage : private IdlePainter, public Graphics {
public:
    RecordingPage(QSize size, std::shared_ptr<std::vector<RecordedJob>> jobs, std::size_t job,
                  std::function<void()> whileDrawing)
        : Graphics(IdlePainter::painter, size.width(), size.height()),
          jobs_(std::move(jobs)),
          job_(job),
          whileDrawing_(std::move(whileDrawing))
    {}

    RecordedJob& Job() { return (*jobs_)[job_]; }

    void DrawString(const QString& text, int x, int y, int wrapWidth) override
    {
        Job().texts.push_back({Job().pages, text, x, y, wrapWidth, TextFont(), TextSize(), ForeColor()});
        if (whileDrawing_)
            whileDrawing_();
    }

    int StringWidth(const QString& text) const override
    {
        return static_cast<int>(std::ceil(text.size() * Size() / 2.0));
    }

    QStringList WrappedLines(const QString& text, int wrapWidth) const override
    {
        return WrapText(text, wrapWidth, [this](const QString& s) { return StringWidth(s); });
    }

    int TextHeight() const override { return TextAscent() + TextDescent(); }
    int TextAscent() const override { return static_cast<int>(std::ceil(Size())); }
    int TextDescent() const override { return 2; }

    void DrawPicture(const QImage& picture, int x, int y, int w, int h) override
    {
        if (picture.isNull())
            return;
        const int width = w < 0 || h < 0 ? picture.width() : w;
        const int height = w < 0 || h < 0 ? picture.height() : h;
        Job().pictures.push_back({Job().pages, x, y, width, height, picture.size()});
    }

private:
    double Size() const { return TextSize() > 0 ? TextSize() : 12.0; }

    std::shared_ptr<std::vector<RecordedJob>> jobs_;
    std::size_t job_;
    std::function<void()> whileDrawing_;
};

class RecordingJob : public PrintJob {
public:
    RecordingJob(QSize size, std::shared_ptr<std::vector<RecordedJob>> jobs, std::function<void()> whileDrawing)
        : page_(size, jobs, jobs->size(), std::move(whileDrawing))
    {
        jobs->push_back({});
    }
    ~RecordingJob() override { page_.Job().completed = true; }

    Graphics& Page() override
    {
        if (page_.Job().pages == 0)
            page_.Job().pages = 1;
        return page_;
    }
    void NextPage() override
    {
        Page();
        ++page_.Job().pages;
    }

private:
    RecordingPage page_;
};

} // namespace

std::unique_ptr<PrintJob> OpenPrinterDialog()
{
    if (g_service)
        return g_service->OpenPrinterDialog();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    TakeInputGivenSoFar();
    QPrintDialog dialog(printer.get(), nullptr);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtPrintJob>(std::move(printer));
}

PrinterService* SetPrinterService(PrinterService* service)
{
    PrinterService* previous = g_service;
    g_service = service;
    return previous;
}

std::unique_ptr<PrintJob> PdfFilePrinter::OpenPrinterDialog()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path_);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return std::make_unique<QtPrintJob>(std::move(printer));
}

QStringList RecordedJob::TextsOnPage(int page) const
{
    QStringList result;
    for (const PrintedText& t : texts)
        if (t.page == page)
            result << t.text;
    return result;
}

const PrintedText* RecordedJob::Find(const QString& text) const
{
    for (const PrintedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

std::unique_ptr<PrintJob> RecordingPrinter::OpenPrinterDialog()
{
    ++dialogs_;
    if (cancels_ > 0) {
        --cancels_;
        return nullptr;
    }
    return std::make_unique<RecordingJob>(pageSize_, jobs_, whileDrawing_);
}

const RecordedJob& RecordingPrinter::LastJob() const
{
    if (jobs_->empty())
        throw std::logic_error("nothing was printed");
    return jobs_->back();
}

void RecordingPrinter::Clear()
{
    jobs_ = std::make_shared<std::vector<RecordedJob>>();
    dialogs_ = 0;
    cancels_ = 0;
}

} // namespace fw
