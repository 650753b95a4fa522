// What a modal window's showing costs for taking in the input the X server
// gave before it: a handler that takes it in, against one that does nothing.
// Runs on an X server (DISPLAY), as the program does: xvfb-run ./bench_held_input
#include "framework/dispatch.h"
#include "framework/held_input.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_HandlerAlone(benchmark::State& state)
{
    for (auto _ : state)
        fw::Dispatch([] {});
}
BENCHMARK(BM_HandlerAlone)->Unit(benchmark::kMicrosecond);

void BM_HandlerTakingInTheInputGivenSoFar(benchmark::State& state)
{
    for (auto _ : state)
        fw::Dispatch([] { fw::TakeInputGivenSoFar(); });
}
BENCHMARK(BM_HandlerTakingInTheInputGivenSoFar)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    fw::HoldInputWhileHandlersRun();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
