// One rescaling pass over a 250-control window, split into its arithmetic and
// its widget updates, and a whole resize with and without the kit beside it.
// Live resizing stays smooth while a whole pass takes well under 5 ms.
#include "framework/controls.h"
#include "tests/support/teardown_door.h"
#include "framework/recording_services.h"
#include "framework/windows.h"
#include "resizing/elastic_window.h"
#include "resizing/scaling.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kControlCount = 250;
constexpr int kDesignWidth = 1277, kDesignHeight = 765;
// The window swaps between its 1277 by 765 design size and this grown size, so rounds alternate a
// rescale with a return to design.
constexpr int kGrownWidth = 1400, kGrownHeight = 900;

// The kinds of a large window like the test window, each with a type size.
using fw::ControlKind;
const ControlKind kKinds[] = {ControlKind::PushButton, ControlKind::TextField,   ControlKind::Label,
                              ControlKind::TextArea,   ControlKind::RadioButton, ControlKind::Listbox,
                              ControlKind::CheckBox,   ControlKind::PopupMenu,   ControlKind::Label,
                              ControlKind::Canvas};

const std::vector<fw::ControlRow>& Table()
{
    // The table is built once and shared by every window and by DesignRecords. The names are
    // static and reserved because each row keeps its name's c_str, which a reallocation would
    // move.
    static std::vector<std::string> names;
    static std::vector<fw::ControlRow> table;
    if (!table.empty())
        return table;
    names.reserve(kControlCount);
    for (int i = 0; i < kControlCount; ++i) {
        names.push_back("ctl" + std::to_string(i));
        fw::ControlSettings settings;
        // Every third control gets type size 12: controls 0, 3, 6 and onward, 84 of the 250.
        if (i % 3 == 0)
            settings.size = 12;
        table.push_back({names.back().c_str(), kKinds[i % std::size(kKinds)], "window", "Text", (i * 37) % 1200,
                         (i * 23) % 700, 80, 22, settings});
    }
    return table;
}

// One template gives the elastic and plain windows the same size and controls, so the whole-resize
// benchmarks differ only in the base class and the elastic window's Event_Open.
template <class Base> class BenchWindow : public Base {
public:
    static constexpr const char* kClassName = "BenchWindow";

protected:
    void Layout() override { this->SetSize(kDesignWidth, kDesignHeight); }
    void CreateControls() override { this->AddControls(Table()); }
};

class ElasticBenchWindow : public BenchWindow<ElasticWindow> {
protected:
    void Event_Open() override { ResizeMode(0); }
};
class PlainBenchWindow : public BenchWindow<fw::Window> {};

// Each record takes its row's bounds with text size 0, not the row's type size of 12.
std::vector<ElasticWindowControl> DesignRecords()
{
    std::vector<ElasticWindowControl> records;
    for (const fw::ControlRow& tableRow : Table()) {
        ElasticWindowControl r;
        r.SetLeft(tableRow.left);
        r.SetTop(tableRow.top);
        r.SetWidth(tableRow.width);
        r.SetHeight(tableRow.height);
        r.SetTextSize(0);
        records.push_back(r);
    }
    return records;
}

// The pass's arithmetic: every record placed for the window's size.
void BM_PassArithmetic250(benchmark::State& state)
{
    const auto records = DesignRecords();
    std::vector<resizing::Placement> placed(records.size());
    bool grown = false;
    for (auto _ : state) {
        // Factors are worked out inside the timed loop, alternating grown and design each round,
        // so FactorsFor is counted along with the 250 Place calls.
        grown = !grown;
        const resizing::Factors f = grown
            ? resizing::FactorsFor(kGrownWidth, kGrownHeight, kDesignWidth, kDesignHeight, true)
            : resizing::FactorsFor(kDesignWidth, kDesignHeight, kDesignWidth, kDesignHeight, true);
        for (size_t i = 0; i < records.size(); ++i)
            placed[i] = resizing::Place(records[i], f);
        // This keeps the placed results in use, so the Place loop is not dropped.
        benchmark::DoNotOptimize(placed.data());
    }
}
BENCHMARK(BM_PassArithmetic250)->Unit(benchmark::kMicrosecond);

// The pass's widget updates: 250 shown controls moved, sized and retyped.
void BM_PassWidgetUpdates250(benchmark::State& state)
{
    auto services = fw::UseRecordingServices();
    PlainBenchWindow& w = fw::Win<PlainBenchWindow>();
    const auto records = DesignRecords();
    // Both layouts are placed before timing starts: index 0 for the grown size, index 1 for the
    // design size.
    std::vector<resizing::Placement> layouts[2];
    const resizing::Factors grown = resizing::FactorsFor(kGrownWidth, kGrownHeight, kDesignWidth, kDesignHeight, true);
    const resizing::Factors design =
        resizing::FactorsFor(kDesignWidth, kDesignHeight, kDesignWidth, kDesignHeight, true);
    for (const auto& r : records) {
        layouts[0].push_back(resizing::Place(r, grown));
        layouts[1].push_back(resizing::Place(r, design));
    }
    int which = 0;
    for (auto _ : state) {
        const auto& layout = layouts[which];
        which = 1 - which;
        for (int i = 0; i < w.ControlCount(); ++i) {
            auto* c = static_cast<fw::RectControl*>(w.ControlAt(i));
            // Layout entry i is row i of Table(), applied to control i of the window.
            const resizing::Placement& p = layout[static_cast<size_t>(i)];
            c->SetBounds(p.left, p.top, p.width, p.height);
            // Text size is set only when it differs, so a round pays for retyping just the
            // controls whose placed size changes.
            if (c->TextSize() != p.textSize)
                c->SetTextSize(p.textSize);
        }
    }
    // The window is closed and closed windows are flushed, so the next benchmark does not start
    // with this window still open.
    test_support::TeardownDoor::CloseAll();
    fw::registry::FlushClosed();
}
BENCHMARK(BM_PassWidgetUpdates250)->Unit(benchmark::kMicrosecond);

// A whole resize of the shown window, the kit's pass included or not.
template <class W> void ResizeBackAndForth(benchmark::State& state)
{
    auto services = fw::UseRecordingServices();
    W& w = fw::Win<W>();
    bool grown = false;
    for (auto _ : state) {
        // Odd rounds grow the window and even rounds return it to the design size, so every second
        // round ends where the first began.
        grown = !grown;
        if (grown)
            w.SetSize(kGrownWidth, kGrownHeight);
        else
            w.SetSize(kDesignWidth, kDesignHeight);
    }
    test_support::TeardownDoor::CloseAll();
    fw::registry::FlushClosed();
}

void BM_WholeResizeWithKit250(benchmark::State& state)
{
    ResizeBackAndForth<ElasticBenchWindow>(state);
}
BENCHMARK(BM_WholeResizeWithKit250)->Unit(benchmark::kMicrosecond);

void BM_WholeResizeWithoutKit250(benchmark::State& state)
{
    ResizeBackAndForth<PlainBenchWindow>(state);
}
BENCHMARK(BM_WholeResizeWithoutKit250)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // A platform named in the environment is kept; otherwise the offscreen one is used, so no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The offscreen platform reports what it cannot do for every window shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Debug messages are dropped as well; every other message is printed to stderr.
        if (type != QtDebugMsg && !message.startsWith(QLatin1String("This plugin does not support")))
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
