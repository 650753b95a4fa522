// Update and Delete on a test window of 20,000 questions: a generated bank
// of one chapter (BENCH_QUESTIONS sets its size) opened with Load Chapter, a
// question in the middle of the window edited and Updated, or Deleted (the
// chapter numbered again, the card on the question that followed). Each
// click runs inside a function of its own (ClickUpdate, ClickDelete), the
// handlers the button runs as a user's click runs them, so that callgrind
// counts the whole click and nothing else (--toggle-collect='*ClickDelete*').
// A fixed number of clicks a process; Delete does not put its question back,
// so the window holds one question fewer after each. Every feature is
// registered as the program registers it at start-up.
#include "bench/support/program_bench.h"
#include "bench/support/window_steps.h"
#include "db/generated_bank.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;
using bench_support::OpenTheTest;
using bench_support::Script;

constexpr int kClicks = 5;

int Questions()
{
    const int size = qEnvironmentVariableIntValue("BENCH_QUESTIONS");
    return size > 0 ? size : 20000;
}

frmMain& OpenUnlocked()
{
    frmMain& w = OpenTheTest(QStringLiteral("Chapter 1"));
    w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions);
    return w;
}

[[gnu::noinline]] void ClickUpdate(frmMain& w)
{
    w.cmdSave2->Push();
}

[[gnu::noinline]] void ClickDelete(frmMain& w)
{
    w.cmdDelete->Push();
}

void UpdateInALargeWindow(benchmark::State& state)
{
    frmMain& w = OpenUnlocked();
    state.counters["window"] = w.Questions().RecordCount();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.ShowPosition(w.Questions().RecordCount() / 2);
        w.txtA->SetText(QStringLiteral("Option A, edited %1").arg(++round));
        state.ResumeTiming();
        ClickUpdate(w);
    }
    state.counters["position"] = w.CardPosition();
    CloseTheTest();
}

void DeleteInALargeWindow(benchmark::State& state)
{
    frmMain& w = OpenUnlocked();
    state.counters["window"] = w.Questions().RecordCount();
    for (auto _ : state) {
        state.PauseTiming();
        Script().AnswerYes();
        w.ShowPosition(w.Questions().RecordCount() / 2);
        state.ResumeTiming();
        ClickDelete(w);
    }
    state.counters["left"] = w.Questions().RecordCount();
    CloseTheTest();
}

BENCHMARK(UpdateInALargeWindow)->Unit(benchmark::kMillisecond)->Iterations(kClicks);
BENCHMARK(DeleteInALargeWindow)->Unit(benchmark::kMillisecond)->Iterations(kClicks);

} // namespace

int main(int argc, char** argv)
{
    const auto bank = test_support::BankBuilder(db::GeneratedBank(Questions(), 1));
    return bench_support::RunOnBank(argc, argv, bank);
}
