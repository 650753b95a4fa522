// The hub on a generated bank of 20,000 questions in 40 chapters: its
// opening, a statistics refresh (cmdGet) and a chapter change in the list.
#include "bench/support/program_bench.h"
#include "contents/frm_contents.h"
#include "db/database.h"
#include "db/generated_bank.h"
#include "desktop/menu_bars.h"
#include "framework/windows.h"
#include "tests/support/sandbox.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kQuestions = 20000;
constexpr int kChapters = 40;

// A few hundred questions answered and some of them wrongly, so the list of
// wrong answers has rows.
void MarkAnswered(const QString& databasePath)
{
    db::Database bank;
    bank.Connect(databasePath);
    bank.SQLExecute(QStringLiteral("UPDATE Questions SET Remember = 'X' WHERE ID % 20 = 0"));
    bank.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID % 100 = 0"));
}

void Opening(benchmark::State& state)
{
    for (auto _ : state) {
        frmContents& hub = fw::Win<frmContents>();
        benchmark::DoNotOptimize(hub.List1->ListCount());
        state.PauseTiming();
        test_support::Sandbox::CloseAllWindows();
        state.ResumeTiming();
    }
}

void StatisticsOfTheBank(benchmark::State& state)
{
    frmContents& hub = fw::Win<frmContents>();
    hub.txtK->SetText(QStringLiteral("All"));
    for (auto _ : state)
        hub.cmdGet->Push();
    state.counters["wrong"] = hub.txtN->Text().toInt();
}

void StatisticsOfAChapter(benchmark::State& state)
{
    frmContents& hub = fw::Win<frmContents>();
    hub.txtK->SetText(QStringLiteral("Chapter 7"));
    for (auto _ : state)
        hub.cmdGet->Push();
}

void ChapterChange(benchmark::State& state)
{
    frmContents& hub = fw::Win<frmContents>();
    int row = 0;
    for (auto _ : state) {
        hub.List1->SetListIndex(row);
        row = (row + 1) % hub.List1->ListCount();
    }
}

BENCHMARK(Opening)->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsOfTheBank)->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsOfAChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(ChapterChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench_support::RunOnBank(argc, argv, db::GeneratedBank(kQuestions, kChapters), MarkAnswered);
}
