// Saving a new question in a generated bank of 100,000 questions in 100
// chapters of 1,000 beside a saved session of 100,000 copies (each naming its
// question's key, as a save writes them): the key the new question takes must
// not cost a walk over the copies.
#include "bench/support/program_bench.h"
#include "bench/support/window_steps.h"
#include "contents/frm_contents.h"
#include "db/generated_bank.h"
#include "editing/register.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

#include <benchmark/benchmark.h>

namespace {

using bench_support::CloseTheTest;

constexpr int kQuestions = 100000;
constexpr int kChapters = 100;
const QString kChapter = QStringLiteral("Chapter 50");

// Every question copied into saved session 1, its key in the copy.
void SaveTheWholeBankAsASession(db::Database& database)
{
    database.SQLExecute(QStringLiteral("DELETE FROM Clone"));
    database.SQLExecute(QStringLiteral(
        "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX) "
        "SELECT Question, Answer, QNUM, Call, A, B, C, D, Chapter, ID, '1', '' FROM Questions ORDER BY ID"));
}

void SaveNewQuestionBesideASession(benchmark::State& state)
{
    // Load Chapter on the hub: a test of the chapter's 1,000 questions.
    frmContents& hub = fw::Win<frmContents>();
    hub.ChooseChapter(kChapter);
    hub.cmdLoadChapter->Push();
    frmMain& w = fw::Win<frmMain>();
    SaveTheWholeBankAsASession(w.ZelD);
    w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions);
    for (auto _ : state) {
        w.cmdNew->Push();
        w.txtQuestion->SetText(QStringLiteral("A question added while measuring"));
        w.txtA->SetText(QStringLiteral("Its option A"));
        w.txtAnswer->SetText(QStringLiteral("A"));
        w.cmdSave->Push();
        state.PauseTiming();
        // The chapter back at 1,000 questions for the next round.
        w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE ID = (SELECT MAX(ID) FROM Questions)"));
        state.ResumeTiming();
    }
    state.counters["chapter"] = w.Questions().RecordCount();
    w.ZelD.SQLExecute(QStringLiteral("DELETE FROM Clone"));
    CloseTheTest();
}

BENCHMARK(SaveNewQuestionBesideASession)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    editing::Register();
    const auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    return bench_support::RunOnBank(argc, argv, bank);
}
