// Building a window of 250 controls from its table, and a full show/hide pass.
#include "framework/controls.h"
#include "tests/support/teardown_door.h"
#include "framework/recording_services.h"
#include "framework/windows.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using fw::ControlKind;
const ControlKind kKinds[] = {ControlKind::PushButton,  ControlKind::TextField, ControlKind::Label,
                              ControlKind::GroupBox,    ControlKind::Canvas,    ControlKind::TextArea,
                              ControlKind::RadioButton, ControlKind::Listbox,   ControlKind::CheckBox,
                              ControlKind::ProgressBar};

std::vector<fw::ControlRow> MakeTable(int count)
{
    // Each row keeps only its name's c_str, so the strings live in this static vector. The reserve
    // stops push_back from reallocating and moving strings whose pointers are already in rows.
    static std::vector<std::string> names;
    names.clear();
    names.reserve(static_cast<size_t>(count));
    std::vector<fw::ControlRow> table;
    for (int i = 0; i < count; ++i) {
        names.push_back("ctl" + std::to_string(i));
        const ControlKind kind = kKinds[i % std::size(kKinds)];
        // Every tenth control is a group box holding the next nine.
        const char* inside = (i % 10 == 0) ? "window" : nullptr;
        // Controls are 80 by 22 and scattered over a 1200 by 700 area: control 40 sits at left
        // 1480 % 1200 = 280, top 920 % 700 = 220.
        table.push_back({names.back().c_str(), kind, inside, "Text", (i * 37) % 1200, (i * 23) % 700, 80, 22});
    }
    // Second pass: each control not placed in the window goes inside the first control of its
    // group of ten, so ctl23 goes inside ctl20.
    for (int i = 0; i < count; ++i)
        if (!table[static_cast<size_t>(i)].inside)
            table[static_cast<size_t>(i)].inside = names[static_cast<size_t>(i - i % 10)].c_str();
    return table;
}

class BenchWindow : public fw::Window {
public:
    static constexpr const char* kClassName = "BenchWindow";
    // CreateControls reads this, so a benchmark must point it at a table that outlives the window
    // before building one.
    static inline const std::vector<fw::ControlRow>* table = nullptr;

protected:
    void Layout() override
    {
        SetSize(1277, 765);
        SetVisibleOnOpen(false);
    }
    void CreateControls() override { AddControls(*table); }
};

void BM_BuildWindow250(benchmark::State& state)
{
    auto services = fw::UseRecordingServices();
    const auto table = MakeTable(250);
    BenchWindow::table = &table;
    for (auto _ : state) {
        BenchWindow& w = fw::Win<BenchWindow>();
        benchmark::DoNotOptimize(w.ControlCount());
        // The teardown runs untimed, so a round counts only building the window through Win and
        // reading its control count.
        state.PauseTiming();
        test_support::TeardownDoor::CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildWindow250)->Unit(benchmark::kMillisecond);

void BM_ShowHidePass250(benchmark::State& state)
{
    auto services = fw::UseRecordingServices();
    const auto table = MakeTable(250);
    BenchWindow::table = &table;
    BenchWindow& w = fw::Win<BenchWindow>();
    w.Show();
    // A round hides every control and then shows them all again, so each round starts from the
    // same shown state.
    for (auto _ : state) {
        for (int i = 0; i < w.ControlCount(); ++i)
            static_cast<fw::RectControl*>(w.ControlAt(i))->SetVisible(false);
        for (int i = 0; i < w.ControlCount(); ++i)
            static_cast<fw::RectControl*>(w.ControlAt(i))->SetVisible(true);
    }
    test_support::TeardownDoor::CloseAll();
}
BENCHMARK(BM_ShowHidePass250)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
