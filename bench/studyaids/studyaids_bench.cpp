// The study aids on a generated bank of 20,000 questions in chapters of
// 1,000, with the six registry chapters added: the reading window opened on
// a 1,000-question chapter (its review text built, nothing spoken), and the
// registry exam window opened (the six high scores, average and total).
#include "bench/support/program_bench.h"
#include "contents/frm_contents.h"
#include "db/generated_bank.h"
#include "framework/event_loop_yield.h"
#include "framework/windows.h"
#include "studyaids/frm_nr.h"
#include "studyaids/frm_read.h"
#include "testwindow/frm_main.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kQuestions = 20000;
constexpr int kChapters = 20;

void ReviewTextOfAChapter(benchmark::State& state)
{
    frmContents& hub = fw::Win<frmContents>();
    hub.ChooseChapter(QStringLiteral("Chapter 1"));
    frmMain& test = *frmMain::OpenOn(hub.RequestFor(frmMain::Request::Set::kTest), frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
    for (auto _ : state) {
        frmRead& reading = fw::Win<frmRead>();
        state.PauseTiming();
        state.counters["characters"] = reading.txtRead->Text().size();
        state.counters["questions"] = test.txtN->Text().toInt();
        reading.Close();
        fw::registry::FlushClosed();
        state.ResumeTiming();
    }
    // Left as File > Exit leaves it, through the test's door.
    (void)test.LeaveForHub();
    fw::registry::FlushClosed();
}

void OpeningTheRegistryExam(benchmark::State& state)
{
    fw::Win<frmContents>();
    for (auto _ : state) {
        frmNR& exam = fw::Win<frmNR>();
        benchmark::DoNotOptimize(exam.txtTotal->Text());
        state.PauseTiming();
        exam.Close();
        fw::registry::FlushClosed();
        state.ResumeTiming();
    }
}

// The program hands control to the event loop during its walks; so does the
// measurement, unless NO_YIELD is set to see the walks' own cost.
void ChooseYielding(const QString&)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
}

BENCHMARK(ReviewTextOfAChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(OpeningTheRegistryExam)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    auto bank = test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters));
    for (const char* chapter : {"NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation",
                                "NR - Trauma", "NR - Medical And OB-Gyn", "NR - EMS Operations", "NR - All Categories"})
        bank.Chapter(QString::fromLatin1(chapter), 100);
    return bench_support::RunOnBank(argc, argv, bank, ChooseYielding);
}
