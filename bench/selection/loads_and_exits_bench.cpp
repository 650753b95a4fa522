// A saved session of a whole generated bank loaded in the saved sessions
// panel, and the test's Exit after it: the session as saved, and the same
// with every copy but two answered (the Exit then keeps their keys); and the
// first Load Chapter of a chapter beside a saved session of the whole bank;
// and the answered session as an earlier version saved it, without keys;
// the answered session saved again ("CL") once loaded; and a session written
// into the bank before the process first opens it, as this version saves it
// or as an earlier version did (BENCH_WRITTEN_BEFORE=keyed or earlier): the
// first opening, which names the earlier version's copies, and its load.
// Each load's own time (load_ms) and the process's peak resident size
// (peak_MB, VmHWM) are counters: run one benchmark a process to compare them.
// BENCH_QUESTIONS sets the bank's size (20,000 by default; chapters of 500,
// 1,000 from 100,000 on), BENCH_COPIES=0 leaves the saved session out of the
// Load Chapter. One iteration each, so that a process can be timed from
// outside or counted by callgrind: the click on the panel's Load and the
// File > Exit after it each run inside a function of its own (ClickLoad,
// ChooseExit), whole, and nothing else does (the clean-up's Exit does not).
// Every feature is registered as the program registers it at start-up.
#include "bench/support/program_bench.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/generated_bank.h"
#include "framework/event_loop_yield.h"
#include "framework/windows.h"
#include "selection/earlier_sessions.h"
#include "testwindow/frm_main.h"
#include "bench/support/selected_rows.h"
#include "tests/support/database_files.h"
#include "tests/support/sandbox.h"

#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using bench_support::CloseTheTest;
using bench_support::OpenTheTest;
using bench_support::Script;

// The mark of an answered copy, as a save writes it.
const QString kAnswered = QStringLiteral("X");

int Questions()
{
    const int size = qEnvironmentVariableIntValue("BENCH_QUESTIONS");
    return size > 0 ? size : 20000;
}

int Chapters()
{
    return Questions() >= 100000 ? Questions() / 1000 : Questions() / 500;
}

// Whether the copies keep their keys as this version saves them, or none
// (as an earlier version saved them: matched to the bank by their texts).
enum class Keys { kSaved, kNone };

// The whole bank saved as a session, `answered` of its copies marked
// answered; the panel open on it.
frmMain& SavedSessionOnThePanel(int answered, Keys keys)
{
    frmMain& w = OpenTheTest();
    w.cmdClone->Push();
    w.ZelD.SQLExecute(QStringLiteral("UPDATE Clone SET XX = ? WHERE rowid IN (SELECT rowid FROM Clone LIMIT ?)"),
                      {kAnswered, answered});
    // What the save records of them, where the bank keeps a record (a tree
    // from before it has no such table, and the statements fail).
    w.ZelD.SQLExecute(QStringLiteral("DELETE FROM CloneCounted"));
    if (keys == Keys::kSaved)
        w.ZelD.SQLExecute(QStringLiteral("INSERT INTO CloneCounted (Bookmark, Keys) SELECT ?, group_concat(Clone, ' ') "
                                         "FROM (SELECT Clone FROM Clone WHERE XX = ? ORDER BY rowid)"),
                          {w.txtCloneNum->Text(), kAnswered});
    if (keys == Keys::kNone)
        w.ZelD.SQLExecute(QStringLiteral("UPDATE Clone SET Clone = '', LastKey = '', Answered = ''"));
    w.cmdRecall->Push();
    w.txtID->SetText(w.txtCloneNum->Text());
    return w;
}

[[gnu::noinline]] void ClickLoad(frmMain& w)
{
    w.cmdLoad->Push();
}

[[gnu::noinline]] void ClickClone(frmMain& w)
{
    w.cmdClone->Push();
}

[[gnu::noinline]] frmMain& OpenFirst()
{
    return OpenTheTest();
}

[[gnu::noinline]] void ChooseExit(frmMain& w)
{
    w.ChooseMenu(TestWindowMenu::FileExit);
}

// The process's peak resident size (VmHWM), in MB; 0 where it cannot be read.
double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Starts the peak resident size again from the size now, so that a step's
// peak is not hidden by what came before it (the bank written in-process).
void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Runs `step` with the benchmark's clock going (paused before and after):
// its own time, in milliseconds.
template <class Step> qint64 TimedStep(benchmark::State& state, Step&& step)
{
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    step();
    const qint64 ms = timer.elapsed();
    state.PauseTiming();
    return ms;
}

void LoadAndExit(benchmark::State& state, int answered, Keys keys = Keys::kSaved)
{
    for (auto _ : state) {
        state.PauseTiming();
        frmMain& w = SavedSessionOnThePanel(answered, keys);
        Script().AnswerYes();
        state.counters["load_ms"] = double(TimedStep(state, [&] { ClickLoad(w); }));
        state.counters["peak_MB"] = PeakMegabytes();
        state.counters["loaded"] = w.Questions().RecordCount();
        state.ResumeTiming();
        ChooseExit(w);
        state.PauseTiming();
        fw::registry::FlushClosed();
        OpenTheTest().ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
        CloseTheTest();
        state.ResumeTiming();
    }
}

void LoadASavedSessionAndExit(benchmark::State& state)
{
    LoadAndExit(state, 0);
}

void LoadAnAnsweredSessionAndExit(benchmark::State& state)
{
    LoadAndExit(state, Questions() - 2);
}

// The same session as an earlier version saved it: no copy keeps its key.
void LoadAKeylessAnsweredSessionAndExit(benchmark::State& state)
{
    LoadAndExit(state, Questions() - 2, Keys::kNone);
}

// The answered session loaded, then saved again with CL: every copy and the
// record of the 19,998 questions it counted.
void LoadAnAnsweredSessionAndSave(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        frmMain& w = SavedSessionOnThePanel(Questions() - 2, Keys::kSaved);
        Script().AnswerYes();
        ClickLoad(w);
        Script().ClearRecord();
        state.counters["save_ms"] = double(TimedStep(state, [&] { ClickClone(w); }));
        state.counters["saved"] = bench_support::Rows(w.ZelD.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Clone")))
                                      .IdxField(1)
                                      .StringValue()
                                      .toDouble();
        CloseTheTest();
        OpenTheTest().ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
        CloseTheTest();
        state.ResumeTiming();
    }
}

// The whole bank as one session written into the file before the process
// opens it (BENCH_WRITTEN_BEFORE, see main): every copy but two answered.
// The first opening, which names an earlier version's copies, and the load.
void OpenAndLoadASessionWrittenBefore(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        frmMain* opened = nullptr;
        ResetPeak();
        state.counters["open_ms"] = double(TimedStep(state, [&] { opened = &OpenFirst(); }));
        state.counters["open_peak_MB"] = PeakMegabytes();
        frmMain& w = *opened;
        w.cmdRecall->Push();
        w.txtID->SetText(QStringLiteral("1"));
        Script().AnswerYes();
        state.counters["load_ms"] = double(TimedStep(state, [&] { ClickLoad(w); }));
        state.counters["peak_MB"] = PeakMegabytes();
        state.counters["counted"] = w.ScoreBox().answered.toDouble();
        CloseTheTest();
        state.ResumeTiming();
    }
}

// Load Chapter of a chapter in the middle of the bank, the whole bank saved
// as a session beside it (each copy naming its question's key, as a save
// writes them); the first Load Chapter of the chapter in the process.
void LoadChapterBesideASavedSession(benchmark::State& state)
{
    const QString chapter = QStringLiteral("Chapter %1").arg(Chapters() / 2);
    if (qEnvironmentVariable("BENCH_COPIES") != QLatin1String("0")) {
        frmMain& w = OpenTheTest(QStringLiteral("Chapter 1"));
        w.ZelD.SQLExecute(QStringLiteral(
            "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX) "
            "SELECT Question, Answer, QNUM, Call, A, B, C, D, Chapter, ID, '1', '' FROM Questions ORDER BY ID"));
        CloseTheTest();
    }
    for (auto _ : state) {
        frmContents& hub = fw::Win<frmContents>();
        hub.ChooseChapter(chapter);
        hub.cmdLoadChapter->Push();
        state.PauseTiming();
        state.counters["chapter"] = fw::Win<frmMain>().Questions().RecordCount();
        CloseTheTest();
        state.ResumeTiming();
    }
}

// BENCH_WRITTEN_BEFORE=keyed: the whole bank as session 1 as this version
// saves it (keys and the record of what it counted); =earlier: as an earlier
// version saved it (no keys, the bank without the record's table);
// =unmatched: the same, its chapter since deleted, so that no copy matches a
// question. Every copy but two answered, the score box 19,998 right.
// BENCH_SESSIONS=N writes N such sessions (1 to N), the earlier version's
// for `earlier` and `unmatched`.
void WriteSessionBefore(const QString& path, const QString& how)
{
    const QString copies = QStringLiteral(
        "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX, \"Right\", Wrong, "
        "Score, Answered, MarkLast, LastKey) SELECT Question, Answer, QNUM, Call, A, B, C, D, %4, %1, '%5', CASE "
        "WHEN _rowid_ > 2 THEN 'X' ELSE '' END, '%2', '0', '100', %3, '1', '' FROM Questions ORDER BY _rowid_;");
    const QString right = QString::number(Questions() - 2);
    const QString chapter =
        how == QLatin1String("unmatched") ? QStringLiteral("'Gone ' || Chapter") : QStringLiteral("Chapter");
    if (how == QLatin1String("keyed")) {
        test_support::AsAnotherProgram(
            path, copies.arg(QStringLiteral("ID"), right, QStringLiteral("'") + right + QStringLiteral("'"), chapter,
                             QStringLiteral("1")) +
                QStringLiteral("DELETE FROM CloneCounted; INSERT INTO CloneCounted (Bookmark, Keys) SELECT '1', "
                               "group_concat(Clone, ' ') FROM (SELECT Clone FROM Clone WHERE XX = 'X' ORDER BY "
                               "rowid);"));
    } else if (how == QLatin1String("earlier") || how == QLatin1String("unmatched")) {
        const int sessions = std::max(1, qEnvironmentVariableIntValue("BENCH_SESSIONS"));
        QString sql;
        for (int session = 1; session <= sessions; ++session)
            sql += copies.arg(QStringLiteral("''"), right, QStringLiteral("''"), chapter, QString::number(session));
        test_support::AsAnotherProgram(path, sql + QStringLiteral("DROP TABLE IF EXISTS CloneCounted;"));
    }
}

void YieldAsTheProgramDoes(const QString& path)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
    // The earlier version's bank opened as the program opens it.
    bench_support::RunningSandbox().NameEarlierSessionsWith(&selection::NameEarlierSessions);
    WriteSessionBefore(path, qEnvironmentVariable("BENCH_WRITTEN_BEFORE"));
}

BENCHMARK(LoadASavedSessionAndExit)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(LoadAnAnsweredSessionAndExit)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(LoadAKeylessAnsweredSessionAndExit)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(LoadAnAnsweredSessionAndSave)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(OpenAndLoadASessionWrittenBefore)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(LoadChapterBesideASavedSession)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    const auto bank = test_support::BankBuilder(db::GeneratedBank(Questions(), Chapters()));
    return bench_support::RunOnBank(argc, argv, bank, YieldAsTheProgramDoes);
}
