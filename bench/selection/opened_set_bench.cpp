// The hub's Resume Test beside its Load Chapter of the same chapter, on a
// generated bank of 20,000 questions in 40 chapters: the test window opened
// on the last session (the whole bank, left at position 15,000; one chapter
// of 500, left at its 300th question), the hub's chosen chapter being the
// whole bank, as the hub chooses after a session of the whole bank. Each
// iteration is one press of the hub's button, from the closed test window to
// the question on the card; the window is left again outside the timing.
#include "bench/support/program_bench.h"
#include "bench/support/selected_rows.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/database.h"
#include "db/generated_bank.h"
#include "framework/event_loop_yield.h"
#include "framework/windows.h"
#include "selection/register.h"
#include "testwindow/frm_main.h"
#include "tests/support/sandbox.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;
using bench_support::Script;

constexpr int kQuestions = 20000;
constexpr int kChapters = 40;
constexpr int kResumedPosition = 15000;
const QString kChapter = QStringLiteral("Chapter 7");
constexpr int kResumedInChapter = 300;

// The whole bank's Call at position 15,000, found once by Arrange.
QString wholeBankCall;

db::Database& Bank()
{
    static db::Database database;
    if (!database.IsConnected() && !database.Connect(bench_support::RunningSandbox().Claim()))
        qFatal("cannot open the benchmark's bank");
    return database;
}

// The last session, as Exit stores it: its chapter and question, nothing
// answered, no question kept.
void StoreLastSession(const QString& chapter, const QString& total)
{
    Bank().SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = ?, Total = ?, Correct = '0', Incorrect = '0', "
                                     "Count = '0', Score = '0'"),
                      {chapter, total});
    Bank().SQLExecute(QStringLiteral("DELETE FROM KeptMark"));
}

// One press of a hub button per iteration, the hub's choice `chosen` and
// the last session set before it; the question it opens on checked after.
void PressOnTheHub(benchmark::State& state, fw::PushButton* frmContents::*button, const QString& chosen,
                   const QString& sessionChapter, const QString& sessionTotal)
{
    frmContents& hub = fw::Win<frmContents>();
    hub.Show();
    int loaded = 0;
    int position = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StoreLastSession(sessionChapter, sessionTotal);
        hub.ChooseChapter(chosen);
        Script().ClearRecord();
        Script().AnswerYes(); // Resume Test asks; Load Chapter does not
        state.ResumeTiming();

        (hub.*button)->Push();

        state.PauseTiming();
        if (!fw::IsOpen<frmMain>())
            qFatal("the test window did not open");
        loaded = fw::Win<frmMain>().LoadedCount();
        position = fw::Win<frmMain>().CardPosition();
        CloseTheTest();
        Script().ClearRecord();
        state.ResumeTiming();
    }
    state.counters["questions"] = loaded;
    state.counters["position"] = position;
}

void ResumeTheWholeBank(benchmark::State& state)
{
    PressOnTheHub(state, &frmContents::cmdReLoad, QStringLiteral("All"), QStringLiteral("All"), wholeBankCall);
}

void LoadChapterOfTheWholeBank(benchmark::State& state)
{
    PressOnTheHub(state, &frmContents::cmdLoadChapter, QStringLiteral("All"), QStringLiteral("All"),
                  wholeBankCall);
}

void ResumeAChapterBesideTheWholeBank(benchmark::State& state)
{
    PressOnTheHub(state, &frmContents::cmdReLoad, QStringLiteral("All"), kChapter,
                  QString::number(kResumedInChapter));
}

void LoadChapterOfThatChapter(benchmark::State& state)
{
    PressOnTheHub(state, &frmContents::cmdLoadChapter, kChapter, kChapter, QString::number(kResumedInChapter));
}

void Arrange(const QString& /*databasePath*/)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
    wholeBankCall = bench_support::Rows(Bank().SQLSelect(
                                            QStringLiteral("SELECT Call FROM Questions ORDER BY rowid LIMIT 1 OFFSET ?"),
                                            {kResumedPosition - 1}))
                        .IdxField(1)
                        .StringValue();
    // The first opening of the process loads the skins' pictures and the
    // fonts: done here, so that no benchmark run first pays for it.
    frmContents& hub = fw::Win<frmContents>();
    hub.Show();
    hub.ChooseChapter(kChapter);
    hub.cmdLoadChapter->Push();
    CloseTheTest();
}

BENCHMARK(ResumeTheWholeBank)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadChapterOfTheWholeBank)->Unit(benchmark::kMillisecond);
BENCHMARK(ResumeAChapterBesideTheWholeBank)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadChapterOfThatChapter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    selection::Register();
    const auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    return bench_support::RunOnBank(argc, argv, bank, Arrange);
}
