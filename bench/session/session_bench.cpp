// The test window on a generated bank of 20,000 questions with a Mark row
// for each position: opening it on the whole bank, one ">Next>", and one
// answered question at the first, the 15,000th and the last position: in
// "Bypass Answer Button" one click, the pick that presses the Answer step;
// in "Use Answer Button" two, the pick and the press of "Answer". And the
// first opening of a fresh process on 20,000 and 100,000 questions.
#include "chapters/chapter_queries.h"
#include "bench/support/selected_rows.h"
#include "bench/session/first_opening.h"
#include "bench/support/program_bench.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/generated_bank.h"
#include "desktop/menu_bars.h"
#include "framework/event_loop_yield.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;
using bench_support::OpenTheTest;
using bench_support::Script;

constexpr int kQuestions = 20000;
constexpr int kChapters = 40;

// The cursors, the position and the card at a position, as the moves leave them.
void StandAt(frmMain& w, int position)
{
    w.ShowPosition(position);
}

void Opening(benchmark::State& state)
{
    for (auto _ : state) {
        frmMain& w = OpenTheTest();
        benchmark::DoNotOptimize(w.txtCount->Text());
        state.PauseTiming();
        CloseTheTest();
        state.ResumeTiming();
    }
}

void Next(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    int position = 1;
    for (auto _ : state) {
        w.cmdNext->Push();
        if (++position == kQuestions) {
            state.PauseTiming();
            w.cmdFirst->Push();
            position = 1;
            state.ResumeTiming();
        }
    }
    CloseTheTest();
}

void Answered(benchmark::State& state, const QString& mode)
{
    const int position = int(state.range(0));
    frmMain& w = OpenTheTest();
    w.txtOption->SetText(mode);
    const bool pressAnswer = mode == QLatin1String("Use Answer Button");
    StandAt(w, position);
    for (auto _ : state) {
        w.optB->SetValue(true);
        if (pressAnswer)
            w.cmdAnswer2->Push();
        state.PauseTiming();
        // One mark, on this position.
        state.counters["marked"] = bench_support::Rows(w.ZelD.SQLSelect(QStringLiteral("select ID from Mark where XX = 'X'"))).RecordCount();
        state.counters["lblX"] = w.lblX->Text() == QLatin1String("X");
        // The same position again, unanswered, for the next round: a new
        // test of the chapter, in which nothing has counted.
        if (!w.StartQuestions(chapters::SelectQuestions(w.ZelD, w.Chapter()), frmMain::QuestionSet::NewTest(w.Chapter())))
            state.SkipWithError("the test could not be started again");
        if (!w.ReadMarksAfresh())
            state.SkipWithError("the marks could not be read");
        StandAt(w, position);
        w.optB->SetValue(false);
        w.txtCorrect->SetText(QStringLiteral("0"));
        w.txtIncorrect->SetText(QStringLiteral("0"));
        state.ResumeTiming();
    }
    CloseTheTest();
}

void AnsweredQuestion(benchmark::State& state)
{
    Answered(state, QStringLiteral("Bypass Answer Button"));
}

void AnsweredQuestionWithAnswerButton(benchmark::State& state)
{
    Answered(state, QStringLiteral("Use Answer Button"));
}

// The program hands control to the event loop during its walks; so does the
// measurement, unless NO_YIELD is set to see the walks' own cost.
void ChooseYielding(const QString&)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
}

void FirstOpening(benchmark::State& state)
{
    bench_session::FirstOpening(state);
}

// The first opening of a process (fonts, pictures, the first layout) costs
// ten times a steady one; the warm-up keeps it out of the figure.
BENCHMARK(Opening)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1.0);
BENCHMARK(Next)->Unit(benchmark::kMillisecond);
BENCHMARK(AnsweredQuestion)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(15000)->Arg(kQuestions)->UseRealTime();
BENCHMARK(AnsweredQuestionWithAnswerButton)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1)
    ->Arg(15000)
    ->Arg(kQuestions)
    ->UseRealTime();
BENCHMARK(FirstOpening)
    ->Unit(benchmark::kMillisecond)
    ->Arg(kQuestions)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (bench_session::IsFirstOpeningProcess(argc, argv))
        return bench_session::RunFirstOpeningProcess(argc, argv);
    // GeneratedBank gives a Mark row for every question.
    const auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    return bench_support::RunOnBank(argc, argv, bank, ChooseYielding);
}
