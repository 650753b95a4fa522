// Saving the whole of a generated bank of 100,000 questions as a session,
// loading it back onto its question 80,000, and opening the test window on
// the whole bank beside it.
#include "bench/support/selected_rows.h"
#include "bench/support/program_bench.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/generated_bank.h"
#include "framework/dispatch.h"
#include "framework/event_loop_yield.h"
#include "framework/scripted_modal.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "selection/register.h"
#include "testwindow/frm_main.h"
#include "tests/support/sandbox.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;
using bench_support::OpenTheTest;
using bench_support::Script;

constexpr int kQuestions = 100000;
constexpr int kChapters = 100;
constexpr int kPosition = 80000;

// The whole bank in the test window, on the position the session keeps.
frmMain& OpenOnThePosition()
{
    frmMain& w = OpenTheTest();
    w.ShowPosition(kPosition);
    return w;
}

void SaveTheWholeBank(benchmark::State& state)
{
    frmMain& w = OpenOnThePosition();
    for (auto _ : state) {
        w.cmdClone->Push();
        state.PauseTiming();
        state.counters["rows"] = bench_support::Rows(w.ZelD.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Clone"))).IdxField(1).StringValue().toInt();
        w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
        state.ResumeTiming();
    }
    CloseTheTest();
}

void LoadTheWholeBank(benchmark::State& state)
{
    frmMain& w = OpenOnThePosition();
    w.cmdClone->Push();
    w.cmdRecall->Push();
    w.txtID->SetText(w.txtCloneNum->Text());
    for (auto _ : state) {
        Script().AnswerYes();
        w.cmdLoad->Push();
        state.PauseTiming();
        state.counters["position"] = fw::Val(w.txtSet->Text());
        state.counters["rows"] = w.Questions().RecordCount();
        w.cmdRecall->Push();
        state.ResumeTiming();
    }
    w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
    CloseTheTest();
}

// The test window opened on the whole bank beside a saved session of all of
// it: every opening checks the keys the bank names, the copies' among them.
void OpeningBesideTheWholeBankSession(benchmark::State& state)
{
    OpenOnThePosition().cmdClone->Push();
    CloseTheTest();
    for (auto _ : state) {
        frmMain& w = OpenTheTest();
        state.PauseTiming();
        state.counters["rows"] = w.Questions().RecordCount();
        CloseTheTest();
        state.ResumeTiming();
    }
    OpenTheTest().ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
    CloseTheTest();
}

// The hub opened on the bank claimed afresh, as the program starts: its
// connection is the bank's first opening of the run, and reads every page.
// Out of line, so that callgrind counts it alone.
[[gnu::noinline]] frmContents& OpenTheHubOfANewRun()
{
    return fw::Win<frmContents>();
}

// What the session's record of what it counted names: nothing (no copy
// answered before the save), or every copy's key, as the save writes them.
enum class Record { kEmpty, kEveryKey };

// The first opening of a run beside the same session.
void FirstOpenings(benchmark::State& state, Record record)
{
    frmMain& w = OpenOnThePosition();
    w.cmdClone->Push();
    if (record == Record::kEveryKey)
        w.ZelD.SQLExecute(QStringLiteral("UPDATE CloneCounted SET Keys = (SELECT group_concat(Clone, ' ') FROM "
                                         "(SELECT Clone FROM Clone ORDER BY CAST(Clone AS INTEGER)))"));
    state.counters["record_bytes"] =
        bench_support::Rows(w.ZelD.SQLSelect(QStringLiteral("SELECT COALESCE(SUM(length(Keys)), 0) FROM CloneCounted")))
            .IdxField(1)
            .StringValue()
            .toInt();
    CloseTheTest();
    test_support::Sandbox& sandbox = bench_support::RunningSandbox();
    for (auto _ : state) {
        state.PauseTiming();
        test_support::Sandbox::CloseAllWindows();
        fw::ResetQuit();
        sandbox.UseDocumentsFolder(sandbox.DocumentsFolder());
        state.ResumeTiming();
        frmContents& hub = OpenTheHubOfANewRun();
        state.PauseTiming();
        state.counters["connected"] = hub.ZelD.IsConnected() ? 1 : 0;
        state.ResumeTiming();
    }
    frmMain& cleaned = OpenTheTest();
    cleaned.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
    cleaned.ZelD.SQLExecute(QStringLiteral("DELETE FROM CloneCounted"));
    CloseTheTest();
}

void FirstOpeningBesideTheWholeBankSession(benchmark::State& state)
{
    FirstOpenings(state, Record::kEmpty);
}

// The same, the session's record naming all 100,000 keys: as though its test
// had counted the whole bank.
void FirstOpeningBesideTheWholeBankSessionCounted(benchmark::State& state)
{
    FirstOpenings(state, Record::kEveryKey);
}

void YieldAsTheProgramDoes(const QString&)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
}

BENCHMARK(SaveTheWholeBank)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadTheWholeBank)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OpeningBesideTheWholeBankSession)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstOpeningBesideTheWholeBankSession)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstOpeningBesideTheWholeBankSessionCounted)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    selection::Register();
    const auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    return bench_support::RunOnBank(argc, argv, bank, YieldAsTheProgramDoes);
}
