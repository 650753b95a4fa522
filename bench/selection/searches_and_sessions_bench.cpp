// Question selection on a generated bank of 20,000 questions: a search that
// matches 2,000 of them, a random test of 500 over the bank, saving a session
// of 5,000 questions, and loading it back onto its question 4,000.
#include "bench/support/selected_rows.h"
#include "bench/support/program_bench.h"
#include "tests/support/sandbox.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/database.h"
#include "db/generated_bank.h"
#include "framework/event_loop_yield.h"
#include "framework/scripted_modal.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "selection/random_tests.h"
#include "selection/register.h"
#include "testwindow/frm_main.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;
using bench_support::OpenTheTest;
using bench_support::Script;

// Passed to GeneratedBank in main, so every benchmark here runs on the same bank.
constexpr int kQuestions = 20000;
constexpr int kChapters = 40;
// SaveSession and LoadSession both start from this random session, so the position read after a
// load can be checked against 4,000.
constexpr int kSessionQuestions = 5000;
constexpr int kSessionPosition = 4000;

// A random test of `count` questions, standing on `position`.
void LoadRandomTest(frmMain& w, int count, int position)
{
    // The count goes in through the window's input field, so it is set before CallRandomAll runs.
    w.txtInput->SetText(QString::number(count));
    selection::CallRandomAll(w);
    w.ShowPosition(position);
}

// Each iteration presses Search, types the phrase and raises KeyDown with a carriage return; the
// matches counter keeps the last result's record count.
void Search(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    for (auto _ : state) {
        w.cmdSearch->Push();
        w.txtInput->SetText(QStringLiteral("zebra crossing"));
        fw::EventArgs e;
        e.key = QString(fw::kCR);
        w.txtInput->Raise(QStringLiteral("KeyDown"), e);
        state.counters["matches"] = w.Questions().RecordCount();
    }
    CloseTheTest();
}

// Each iteration draws a fresh random 500 from the bank, replacing the set before it.
void RandomTestOfTheBank(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    for (auto _ : state) {
        w.txtInput->SetText(QStringLiteral("500"));
        selection::CallRandomAll(w);
        state.counters["questions"] = w.Questions().RecordCount();
    }
    CloseTheTest();
}

// Counting and emptying Clone are kept outside the timing, so every timed save writes into an
// empty table.
void SaveSession(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    LoadRandomTest(w, kSessionQuestions, kSessionPosition);
    for (auto _ : state) {
        w.cmdClone->Push();
        state.PauseTiming();
        state.counters["rows"] = bench_support::Rows(w.ZelD.SQLSelect(QStringLiteral("SELECT ID FROM Clone"))).RecordCount();
        w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
        state.ResumeTiming();
    }
    CloseTheTest();
}

// Saves one session, then fills txtID from the saved session's number, so every timed Load opens
// that session.
void LoadSession(benchmark::State& state)
{
    frmMain& w = OpenTheTest();
    LoadRandomTest(w, kSessionQuestions, kSessionPosition);
    w.cmdClone->Push();
    w.cmdRecall->Push();
    w.txtID->SetText(w.txtCloneNum->Text());
    for (auto _ : state) {
        // Load asks a question first; Yes is queued outside the press so the modal does not block.
        Script().AnswerYes();
        w.cmdLoad->Push();
        state.PauseTiming();
        state.counters["position"] = fw::Val(w.txtSet->Text());
        // Recall is pressed again, as before the first load, so each iteration starts from the
        // same step.
        w.cmdRecall->Push();
        state.ResumeTiming();
    }
    // Removes the saved session so it does not stay in the bank for later benchmarks of the run.
    w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
    CloseTheTest();
}

// One question in ten carries the searched words in its notes.
void MarkTheSearchedQuestions(const QString& /*databasePath*/)
{
    // Yielding stays on unless the NO_YIELD environment variable is set.
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
    db::Database bank;
    // If the connection fails, the notes stay unmarked and Search counts no matches.
    if (bank.Connect(bench_support::RunningSandbox().Claim()))
        bank.SQLExecute(QStringLiteral("UPDATE Questions SET Memo = Memo || ' zebra crossing' "
                                       "WHERE CAST(Call AS INTEGER) % 10 = 0"));
}

BENCHMARK(Search)->Unit(benchmark::kMillisecond);
BENCHMARK(RandomTestOfTheBank)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveSession)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSession)->Unit(benchmark::kMillisecond);

} // namespace

// RunOnBank gets MarkTheSearchedQuestions as its arranging step, so the notes are marked before
// any benchmark runs.
int main(int argc, char** argv)
{
    selection::Register();
    const auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    return bench_support::RunOnBank(argc, argv, bank, MarkTheSearchedQuestions);
}
