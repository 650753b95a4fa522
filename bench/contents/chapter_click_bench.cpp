// A click on a chapter of the hub, as the program runs it: the window shown,
// yields and timers on, the click given to the window as the window system
// gives it. The bank has one chapter of 20,000 or 100,000 questions, one in
// a hundred wrongly answered; each round clicks "Find All", then the
// chapter. Measured from the press of the mouse to the moment the panel's
// figures, then the list of wrong questions, are drawn as they end (the
// first paint that shows the final text, and the final rows).
//
// Offscreen unless QT_QPA_PLATFORM says otherwise, for example under Xvfb:
//   QT_QPA_PLATFORM=xcb xvfb-run -s "-screen 0 1700x1200x24" build-release/bench/contents/bench_chapter_click
#include "contents/frm_contents.h"
#include "db/bank_claim.h"
#include "db/bank_writer.h"
#include "db/database.h"
#include "db/generated_bank.h"
#include "db/installer.h"
#include "framework/event_loop_yield.h"
#include "framework/folders.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "tests/support/sandbox.h"
#include "tests/support/user_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {

namespace user = test_support::user;

double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Documents holding a bank of `questions` in one chapter, one question in 20
// answered and one in 100 answered wrongly; written once per size.
QString DocumentsWithBank(int questions)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[questions];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        const QString path = db::QuestionDatabasePath(folder->path());
        QDir().mkpath(QFileInfo(path).path());
        QString error;
        if (!db::WriteNewDatabase(path, db::GeneratedBank(questions, 1), &error))
            std::fprintf(stderr, "cannot write the bank: %s\n", qPrintable(error));
        db::ClaimAttempt claimed = db::ClaimBank(path);
        if (!claimed.claim)
            std::fprintf(stderr, "cannot claim the bank\n");
        db::Database bank;
        if (claimed.claim)
            bank.Connect(*claimed.claim);
        bank.SQLExecute(QStringLiteral("UPDATE Questions SET Remember = 'X' WHERE ID % 20 = 0"));
        bank.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID % 100 = 0"));
    }
    return folder->path();
}

// What the panel and the list showed at each of their paints, and when.
class Paints : public QObject {
public:
    Paints(frmContents& hub, const QElapsedTimer& clock) : hub_(hub), clock_(clock) {}

    struct Paint {
        double ms;
        QString text; // the panel's, for a paint of the panel
        int rows;     // the list's, for a paint of the list
    };
    std::vector<Paint> panel, list;

    // The first paint that showed what the panel, or the list, holds now.
    double FirstFinalPanel() const
    {
        for (const Paint& p : panel)
            if (p.text == hub_.staCount->Text())
                return p.ms;
        return -1;
    }
    double FirstFinalList() const
    {
        for (const Paint& p : list)
            if (p.rows == hub_.List2->ListCount())
                return p.ms;
        return -1;
    }
    bool Done() const { return FirstFinalPanel() >= 0 && FirstFinalList() >= 0; }
    // Ended by the paint that completes the drawing.
    QEventLoop* waiting = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const double now = clock_.nsecsElapsed() / 1e6;
        if (watched == hub_.staCount->Widget())
            panel.push_back({now, hub_.staCount->Text(), 0});
        auto* view = qobject_cast<QAbstractItemView*>(hub_.List2->Widget());
        if (view && watched == view->viewport())
            list.push_back({now, QString(), hub_.List2->ListCount()});
        if (waiting && Done())
            waiting->quit();
        return false;
    }

private:
    frmContents& hub_;
    const QElapsedTimer& clock_;
};

struct Click {
    double figuresMs = -1;
    double drawnMs = -1;
    double processorMs = 0;
};

// A press and release of the mouse at a point of a control, as the window
// system hands it over, and the events that follow run until the panel and
// the list have drawn what they hold (or 60 s went by).
Click ClickAndWait(frmContents& hub, fw::RectControl* control, QPoint at)
{
    QWidget* widget = control->Widget();
    QWidget* top = widget->window();
    const QPoint onWindow = widget->mapTo(top, at);
    QApplication::processEvents();

    QElapsedTimer clock;
    Paints paints(hub, clock);
    qApp->installEventFilter(&paints);
    const double processorStart = ProcessorMs();
    clock.start();
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow);
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, onWindow);
    if (!paints.Done()) {
        QEventLoop waiting;
        paints.waiting = &waiting;
        QTimer::singleShot(60000, &waiting, &QEventLoop::quit);
        waiting.exec();
        paints.waiting = nullptr;
    }
    Click click;
    click.processorMs = ProcessorMs() - processorStart;
    qApp->removeEventFilter(&paints);
    click.figuresMs = paints.FirstFinalPanel();
    click.drawnMs = std::max(click.figuresMs, paints.FirstFinalList());
    return click;
}

frmContents& HubOn(int questions)
{
    const QString documents = DocumentsWithBank(questions);
    if (fw::DocumentsFolder() != documents) {
        test_support::Sandbox::CloseAllWindows();
        fw::ResetQuit();
        fw::SetDocumentsFolder(documents);
    }
    frmContents& hub = fw::Win<frmContents>();
    user::Activate(hub);
    return hub;
}

void Report(benchmark::State& state, const std::vector<Click>& clicks, int listed)
{
    double figures = 0, processor = 0;
    for (const Click& c : clicks) {
        figures += c.figuresMs;
        processor += c.processorMs;
    }
    const double n = std::max<std::size_t>(1, clicks.size());
    state.counters["figures_ms"] = figures / n;
    state.counters["cpu_ms"] = processor / n;
    state.counters["listed"] = listed;
}

// "Find All", then the chapter's row: the chapter's click is measured.
void ChapterClick(benchmark::State& state)
{
    frmContents& hub = HubOn(int(state.range(0)));
    std::vector<Click> clicks;
    for (auto _ : state) {
        ClickAndWait(hub, hub.Reset, user::Centre(hub.Reset));
        const Click click = ClickAndWait(hub, hub.List1, user::RowCentre(hub.List1, 0));
        if (hub.txtK->Text() != QLatin1String("Chapter 1") || click.drawnMs < 0) {
            state.SkipWithError("the chapter's figures were never drawn");
            break;
        }
        state.SetIterationTime(click.drawnMs / 1e3);
        clicks.push_back(click);
    }
    Report(state, clicks, hub.List2->ListCount() / 2);
}

// The chapter's row, then "Find All": the whole bank's click is measured.
void FindAllClick(benchmark::State& state)
{
    frmContents& hub = HubOn(int(state.range(0)));
    std::vector<Click> clicks;
    for (auto _ : state) {
        ClickAndWait(hub, hub.List1, user::RowCentre(hub.List1, 0));
        const Click click = ClickAndWait(hub, hub.Reset, user::Centre(hub.Reset));
        if (hub.txtK->Text() != QLatin1String("All") || click.drawnMs < 0) {
            state.SkipWithError("the bank's figures were never drawn");
            break;
        }
        state.SetIterationTime(click.drawnMs / 1e3);
        clicks.push_back(click);
    }
    Report(state, clicks, hub.List2->ListCount() / 2);
}

BENCHMARK(ChapterClick)->Unit(benchmark::kMillisecond)->Arg(20000)->Arg(100000)->UseManualTime()->Iterations(5);
BENCHMARK(FindAllClick)->Unit(benchmark::kMillisecond)->Arg(20000)->Arg(100000)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test_support::Sandbox sandbox;
    sandbox.UseProgramFolder();
    // As the program runs: loops yield, timers keep real time.
    fw::SetYieldEnabled(true);
    fw::timers::UseVirtualTime(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
