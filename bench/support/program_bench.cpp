/*
 * Runs every registered Google Benchmark case under a headless QApplication and a test sandbox
 * whose bank is written first, calling `arrange` with the database path in between. RunningSandbox
 * returns that sandbox, whose pointer is set before the bank is written, and is valid only while
 * RunOnBank runs.
 */
#include "bench/support/program_bench.h"

#include "tests/support/sandbox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench_support {

namespace {

test_support::Sandbox* running = nullptr;

} // namespace

test_support::Sandbox& RunningSandbox()
{
    return *running;
}

int RunOnBank(int argc, char** argv, const test_support::BankBuilder& bank,
              const std::function<void(const QString& databasePath)>& arrange)
{
    // Set before QApplication is built, because the platform is read then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test_support::Sandbox sandbox;
    running = &sandbox;
    sandbox.UseProgramFolder();
    QString error;
    if (!sandbox.WriteBank(bank, &error)) {
        std::fprintf(stderr, "cannot write the bank: %s\n", qPrintable(error));
        return 1;
    }
    if (arrange)
        arrange(sandbox.DatabasePath());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
