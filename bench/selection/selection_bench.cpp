// The test window's loaders and clears on a generated bank of 20,000
// questions, 5,000 of them answered wrongly: the drill of every wrongly
// answered question, a shuffle of the bank, a resume to the question at
// position 15,000, and the memory panel's whole-bank clear.
#include "bench/support/selected_rows.h"
#include "bench/support/program_bench.h"
#include "tests/support/sandbox.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/database.h"
#include "db/generated_bank.h"
#include "framework/event_loop_yield.h"
#include "framework/scripted_modal.h"
#include "framework/windows.h"
#include "selection/register.h"
#include "testwindow/frm_main.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;
using bench_support::OpenTheTest;
using bench_support::Script;

constexpr int kQuestions = 20000;
constexpr int kChapters = 40;
constexpr int kResumedPosition = 15000;

// The sandbox answers the program's questions from its script.
void AnswerYes()
{
    if (auto* script = dynamic_cast<fw::ScriptedModal*>(&fw::Modal())) {
        script->AnswerYes();
        script->ClearRecord();
    }
}

void WrongAnswersOfTheBank(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    for (auto _ : state)
        w.ChooseMenu(TestWindowMenu::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase);
    state.counters["questions"] = w.Questions().RecordCount();
}

void ShuffleTheBank(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    for (auto _ : state)
        w.ChooseMenu(TestWindowMenu::QuestionsRamdomizeQuestions);
    state.counters["questions"] = w.Questions().RecordCount();
}

// The same set in stored order: the read that shuffling adds its sort to.
void OrderTheBank(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    for (auto _ : state)
        w.ChooseMenu(TestWindowMenu::QuestionsOrderQuestions);
    state.counters["questions"] = w.Questions().RecordCount();
}

void ResumeAtPosition15000(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    for (auto _ : state) {
        state.PauseTiming();
        AnswerYes();
        state.ResumeTiming();
        w.cmdResume->Push();
    }
    state.counters["position"] = w.txtSet->Text().toInt();
}

void ClearTheQuestionMemoryOfTheBank(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    for (auto _ : state) {
        state.PauseTiming();
        AnswerYes();
        state.ResumeTiming();
        w.cmdClearMemory->Push();
    }
}

// Every fourth question answered wrongly, and a session of the bank left at
// the question in position 15,000.
void Arrange(const QString& /*databasePath*/)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
    db::Database database;
    if (!database.Connect(bench_support::RunningSandbox().Claim()))
        qFatal("cannot open the benchmark's bank");
    database.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE rowid % 4 = 0"));
    const QString call = bench_support::Rows(database.SQLSelect(
                                                 QStringLiteral("SELECT Call FROM Questions ORDER BY rowid LIMIT 1 OFFSET ?"),
                                                 {kResumedPosition - 1}))
                             .IdxField(1)
                             .StringValue();
    database.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = 'All', Total = ?"), {call});
}

BENCHMARK(WrongAnswersOfTheBank)->Unit(benchmark::kMillisecond);
BENCHMARK(ShuffleTheBank)->Unit(benchmark::kMillisecond);
BENCHMARK(OrderTheBank)->Unit(benchmark::kMillisecond);
BENCHMARK(ResumeAtPosition15000)->Unit(benchmark::kMillisecond);
// Last: it empties the memory the drill reads.
BENCHMARK(ClearTheQuestionMemoryOfTheBank)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    selection::Register();
    // GeneratedBank gives a Mark row for every question.
    const auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    return bench_support::RunOnBank(argc, argv, bank, Arrange);
}
