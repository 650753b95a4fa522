/*
 * Times the test window's first opening in a process of its own. The benchmark starts its own
 * executable again with a flag and a bank file. That child copies the bank into a sandbox, picks
 * the chapter on the hub, presses Load Chapter, and prints five figures: wall time, processor
 * time, questions loaded, and when the window was shown and its question first drawn. The parent
 * reads that line, reports the wall time as the iteration's time, and averages the rest as
 * counters. Each bank size is written only once per run.
 */
#include "bench/session/first_opening.h"

#include "contents/frm_contents.h"
#include "db/bank_writer.h"
#include "db/generated_bank.h"
#include "framework/windows.h"
#include "tests/support/sandbox.h"
#include "testwindow/frm_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>

namespace bench_session {
namespace {

// The child's argv[1]; argv[2] carries the bank file's path.
constexpr const char* kFlag = "--first-opening-of";

// Processor time of the whole process, all threads, in milliseconds: 2 s and 500,000,000 ns give
// 2,500 ms.
double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A bank of `questions` in one chapter, written once per size for the run.
QString BankFile(int questions)
{
    // The static map keeps each temporary folder, and so its bank file, alive until the process
    // ends, so every iteration and repeat of a size reuses one file.
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[questions];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        QString error;
        // A failed write is only reported; the path is still returned, the child's copy then fails
        // with exit code 2, and the benchmark is skipped.
        if (!db::WriteNewDatabase(folder->filePath(QStringLiteral("bank.mdb")),
                                  db::GeneratedBank(questions, 1), &error))
            std::fprintf(stderr, "cannot write the bank: %s\n", qPrintable(error));
    }
    return folder->filePath(QStringLiteral("bank.mdb"));
}

// When the test window is first shown, and when its question field first
// begins to draw, after the start of the wall clock.
class FirstDrawing : public QObject {
public:
    // Holds a reference, so the timer must outlive the filter; both times stay -1 until their
    // event is seen.
    explicit FirstDrawing(const QElapsedTimer& wall) : wall_(wall) {}
    double shownMs = -1;
    double drawnMs = -1;

protected:
    // Always returns false, so no event is swallowed. Events before wall.start() are ignored
    // because the timer is still invalid, and only the first Show and first Paint are recorded.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !wall_.isValid())
            return false;
        const double now = wall_.nsecsElapsed() / 1e6;
        if (event->type() == QEvent::Show && shownMs < 0 && widget->isWindow() &&
            widget->objectName() == QLatin1String("frmMain"))
            shownMs = now;
        else if (event->type() == QEvent::Paint && drawnMs < 0 && widget->objectName() == QLatin1String("txtQuestion") &&
                 widget->window()->objectName() == QLatin1String("frmMain"))
            drawnMs = now;
        return false;
    }

private:
    const QElapsedTimer& wall_;
};

} // namespace

// Exactly the flag and one path, as FirstOpening passes them.
bool IsFirstOpeningProcess(int argc, char** argv)
{
    return argc == 3 && std::strcmp(argv[1], kFlag) == 0;
}

int RunFirstOpeningProcess(int argc, char** argv)
{
    // Set before QApplication exists, so the child needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test_support::Sandbox sandbox;
    sandbox.UseProgramFolder();
    // QFile::copy does not overwrite, so the folder must exist and the copy must succeed;
    // otherwise the child exits with 2.
    QDir().mkpath(QFileInfo(sandbox.DatabasePath()).path());
    if (!QFile::copy(QString::fromLocal8Bit(argv[2]), sandbox.DatabasePath()))
        return 2;
    frmContents& hub = fw::Win<frmContents>();
    // The chapter is picked and its events run before the clocks start, so only the press is
    // timed.
    hub.List1->SetListIndex(0); // the bank's one chapter
    QApplication::processEvents();

    QElapsedTimer wall;
    FirstDrawing drawing(wall);
    // Installed on the application, so it sees every widget's events.
    app.installEventFilter(&drawing);
    const double processorStart = ProcessorMs();
    wall.start();
    hub.cmdLoadChapter->Push();
    QApplication::processEvents(); // the test window drawn
    const double wallMs = wall.nsecsElapsed() / 1e6;
    const double processorMs = ProcessorMs() - processorStart;

    // Code 3 if the window did not open on position 1 with a question, so the parent skips rather
    // than timing a failed load.
    if (!fw::IsOpen<frmMain>() || fw::Win<frmMain>().txtSet->Text() != QLatin1String("1") ||
        fw::Win<frmMain>().txtQuestion->Text().isEmpty())
        return 3;
    // The shown and drawn times print as -1 if their event never came.
    std::printf("%f %f %d %f %f\n", wallMs, processorMs, fw::Win<frmMain>().LoadedCount(), drawing.shownMs,
                drawing.drawnMs);
    return 0;
}

void FirstOpening(benchmark::State& state)
{
    const QString bank = BankFile(int(state.range(0)));
    double processorMs = 0, shownMs = 0, drawnMs = 0;
    int loaded = 0;
    for (auto _ : state) {
        QProcess opening;
        // Runs this same executable, which takes the child path through IsFirstOpeningProcess.
        opening.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFlag), bank});
        // A two-minute limit; a hang or non-zero exit skips the benchmark and stops the loop.
        if (!opening.waitForFinished(120000) || opening.exitCode() != 0) {
            state.SkipWithError("the opening process failed");
            break;
        }
        // Only the last line is read, so other output printed before the figures does no harm.
        const QList<QByteArray> lines = opening.readAllStandardOutput().trimmed().split('\n');
        const QList<QByteArray> figures = lines.last().split(' ');
        if (figures.size() != 5) {
            state.SkipWithError("the opening process printed no figures");
            break;
        }
        // Milliseconds to seconds: 1,234.5 ms becomes 1.2345 s.
        state.SetIterationTime(figures[0].toDouble() / 1e3);
        processorMs += figures[1].toDouble();
        loaded = figures[2].toInt();
        shownMs += figures[3].toDouble();
        drawnMs += figures[4].toDouble();
    }
    // The sums are divided by the iteration count: runs of 40, 42 and 44 ms report 42.
    state.counters["cpu_ms"] = benchmark::Counter(processorMs, benchmark::Counter::kAvgIterations);
    // The test window shown, then its first question drawn: between the two
    // it stands on the screen without its question.
    state.counters["shown_ms"] = benchmark::Counter(shownMs, benchmark::Counter::kAvgIterations);
    state.counters["drawn_ms"] = benchmark::Counter(drawnMs, benchmark::Counter::kAvgIterations);
    // Taken from the last iteration only.
    state.counters["loaded"] = loaded;
}

} // namespace bench_session
