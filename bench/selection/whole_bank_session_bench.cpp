// Saving the whole of a generated bank of 100,000 questions as a session,
// and loading it back onto its question 80,000.
#include "bench/support/program_bench.h"
#include "contents/frm_contents.h"
#include "db/generated_bank.h"
#include "framework/event_loop_yield.h"
#include "framework/scripted_modal.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "selection/register.h"
#include "testwindow/frm_main.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kQuestions = 100000;
constexpr int kChapters = 100;
constexpr int kPosition = 80000;

frmMain& OpenOnTheWholeBank()
{
    frmContents& hub = fw::Win<frmContents>();
    hub.txtK->SetText(QStringLiteral("All"));
    hub.txtChapter->SetText(QStringLiteral("All"));
    frmMain& w = fw::Win<frmMain>();
    w.ShowPosition(kPosition);
    return w;
}

void CloseTheTest()
{
    if (fw::IsOpen<frmMain>())
        fw::Win<frmMain>().ChooseMenu(QStringLiteral("FileExit"));
    fw::registry::FlushClosed();
}

fw::ScriptedModal& Script()
{
    return dynamic_cast<fw::ScriptedModal&>(fw::Modal());
}

void SaveTheWholeBank(benchmark::State& state)
{
    frmMain& w = OpenOnTheWholeBank();
    for (auto _ : state) {
        w.cmdClone->Push();
        state.PauseTiming();
        state.counters["rows"] = w.ZelD.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Clone")).IdxField(1).StringValue().toInt();
        w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
        state.ResumeTiming();
    }
    CloseTheTest();
}

void LoadTheWholeBank(benchmark::State& state)
{
    frmMain& w = OpenOnTheWholeBank();
    w.cmdClone->Push();
    w.cmdRecall->Push();
    w.txtID->SetText(w.txtCloneNum->Text());
    for (auto _ : state) {
        Script().AnswerYes();
        w.cmdLoad->Push();
        state.PauseTiming();
        state.counters["position"] = fw::Val(w.txtSet->Text());
        state.counters["rows"] = w.rs.RecordCount();
        w.cmdRecall->Push();
        state.ResumeTiming();
    }
    w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
    CloseTheTest();
}

void YieldAsTheProgramDoes(const QString&)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
}

BENCHMARK(SaveTheWholeBank)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadTheWholeBank)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    selection::Register();
    const auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    return bench_support::RunOnBank(argc, argv, bank, YieldAsTheProgramDoes);
}
