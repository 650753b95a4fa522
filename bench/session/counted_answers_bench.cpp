// One answered question (a pick in "Bypass Answer Button", which presses the
// Answer step: counted and stored, one transaction) when the session has
// already counted 10, 6,000, 20,000 or 100,000 questions. The session is the
// user's last one, resumed from the hub ("Resume Test"): its counts in the
// settings row and its answered questions' keys in KeptMark, as leaving a
// test stores them. Each answer is on a question the session has not counted
// yet, reached with ">Next>" outside the measurement.
#include "bench/support/program_bench.h"
#include "bench/support/selected_rows.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/database.h"
#include "framework/event_loop_yield.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/sandbox.h"
#include "testwindow/frm_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;
using bench_support::Script;

constexpr int kMostCounted = 100000;
constexpr int kAnswers = 200; // answers measured at each size
constexpr int kQuestions = kMostCounted + kAnswers + 1;
const QString kChapter = QStringLiteral("Big");

// The bank as the last session left it: its first `counted` questions
// answered rightly, the settings row naming the session.
bool StoreTheLastSession(int counted)
{
    db::Database bank;
    if (!bank.Connect(bench_support::RunningSandbox().Claim()))
        return false;
    const QString n = QString::number(counted);
    // The kept marks as the session wrote them, written around the program's
    // connection, which lets only a running test write them.
    return test_support::AsAnotherProgram(bank.DatabaseFile(), QStringLiteral("DELETE FROM KeptMark")) &&
        test_support::AsAnotherProgram(bank.DatabaseFile(),
                                       QStringLiteral("INSERT INTO KeptMark (\"Key\") SELECT ID FROM Questions "
                                                      "WHERE CAST(QNUM AS INTEGER) <= ?"),
                                       {counted}) &&
        bank.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = ?, Total = ?, Correct = ?, Incorrect = '0', "
                                       "Count = ?, Score = '100'"),
                        {kChapter, QString::number(counted + 1), n, n});
}

// Resume Test on the hub, its question answered Yes.
frmMain* Resume()
{
    Script().AnswerYes();
    fw::Win<frmContents>().cmdReLoad->Push();
    return fw::IsOpen<frmMain>() ? &fw::Win<frmMain>() : nullptr;
}

void AnswerAfterCounted(benchmark::State& state)
{
    const int counted = int(state.range(0));
    CloseTheTest();
    if (!StoreTheLastSession(counted)) {
        state.SkipWithError("the last session could not be stored");
        return;
    }
    frmMain* resumed = Resume();
    if (!resumed || resumed->Right().Value() != counted) {
        state.SkipWithError("the session was not resumed with its counts");
        CloseTheTest();
        return;
    }
    frmMain& w = *resumed;
    w.ShowPosition(counted + 1);
    bool first = true;
    for (auto _ : state) {
        if (!first) {
            state.PauseTiming();
            w.cmdNext->Push();
            // The card's options are cleared by a timer once the move is over.
            QElapsedTimer cleared;
            cleared.start();
            while (w.optB->Value() && cleared.elapsed() < 2000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            state.ResumeTiming();
        }
        first = false;
        w.optB->SetValue(true); // the right answer
    }
    // Each measured pick counted once, right.
    state.counters["counted_before"] = counted;
    state.counters["counted_by_the_picks"] = w.Right().Value() - counted;
    CloseTheTest();
}

// As the program runs for a user: its walks yield to the event loop, timers
// keep real time.
void ArrangeTheBank(const QString&)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
    fw::timers::UseVirtualTime(false);
}

BENCHMARK(AnswerAfterCounted)
    ->Unit(benchmark::kMillisecond)
    ->Arg(10)
    ->Arg(6000)
    ->Arg(20000)
    ->Arg(kMostCounted)
    ->Iterations(kAnswers)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    test_support::BankBuilder bank;
    bank.Chapter(kChapter, kQuestions).Marks(kQuestions).Setting("state", "Bypass Answer Button");
    return bench_support::RunOnBank(argc, argv, bank, ArrangeTheBank);
}
