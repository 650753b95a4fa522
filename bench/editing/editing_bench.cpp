// Question editing on a generated bank of 20,000 questions in 40 chapters of
// 500: saving a new question, updating one, deleting one with the numbering
// of its chapter, and numbering the whole bank.
#include "bench/support/program_bench.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/generated_bank.h"
#include "editing/register.h"
#include "framework/scripted_modal.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;
using bench_support::OpenTheTest;
using bench_support::Script;

constexpr int kQuestions = 20000;
constexpr int kChapters = 40;
const QString kChapter = QStringLiteral("Chapter 20");

frmMain& OpenOn(const QString& chapter)
{
    frmMain& w = OpenTheTest(chapter);
    w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions);
    return w;
}

void SaveNewQuestion(benchmark::State& state)
{
    frmMain& w = OpenOn(kChapter);
    for (auto _ : state) {
        w.cmdNew->Push();
        w.txtQuestion->SetText(QStringLiteral("A question added while measuring"));
        w.txtA->SetText(QStringLiteral("Its option A"));
        w.txtAnswer->SetText(QStringLiteral("A"));
        w.cmdSave->Push();
        state.PauseTiming();
        // The chapter back at 500 questions for the next round.
        w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ID = (SELECT MAX(ID) FROM Questions)"));
        state.ResumeTiming();
    }
    state.counters["chapter"] = w.Questions().RecordCount();
    CloseTheTest();
}

void UpdateQuestion(benchmark::State& state)
{
    frmMain& w = OpenOn(kChapter);
    w.ShowPosition(250);
    int round = 0;
    for (auto _ : state) {
        w.txtA->SetText(QStringLiteral("Option A, edited %1").arg(++round));
        w.cmdSave2->Push();
    }
    state.counters["position"] = w.txtSet->Text().toInt();
    CloseTheTest();
}

void DeleteQuestion(benchmark::State& state)
{
    fw::ScriptedModal modal;
    frmMain& w = OpenOn(kChapter);
    for (auto _ : state) {
        state.PauseTiming();
        modal.AnswerYes();
        w.ShowPosition(250);
        state.ResumeTiming();
        w.cmdDelete->Push();
        state.PauseTiming();
        // One question more at the chapter's end keeps the chapter at 500;
        // the window, which reads its own rows again, holds one fewer a round.
        w.ZelD.SQLExecute(QStringLiteral("INSERT INTO Questions (Question, Answer, Chapter, QNUM, Call) "
                                         "VALUES ('Put back', 'A', ?, '500', '0')"),
                          {kChapter});
        state.ResumeTiming();
    }
    state.counters["chapter"] = w.Questions().RecordCount();
    CloseTheTest();
}

void RenumberTheBank(benchmark::State& state)
{
    frmMain& w = OpenOn(QStringLiteral("All"));
    for (auto _ : state) {
        state.PauseTiming();
        // Every number wrong, so every row is written.
        w.ZelD.SQLExecute(QStringLiteral("UPDATE Questions SET Call = ''"));
        state.ResumeTiming();
        w.ChooseMenu(TestWindowMenu::RenumberDatabase);
    }
    state.counters["bank"] = w.Questions().RecordCount();
    CloseTheTest();
}

BENCHMARK(SaveNewQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(RenumberTheBank)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    editing::Register();
    const auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    return bench_support::RunOnBank(argc, argv, bank);
}
