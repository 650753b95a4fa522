// The terminology library on a glossary of 20,000 terms: opening it (list
// filled and sorted), a keystroke in its search field, and opening the
// vocabulary test builder beside it.
#include "bench/support/program_bench.h"
#include "framework/event_loop_yield.h"
#include "framework/events.h"
#include "framework/windows.h"
#include "terms/frm_terms.h"
#include "terms/frm_vocab.h"
#include "tests/support/bank_builder.h"
#include "tests/support/sandbox.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr int kTerms = 20000;

test_support::BankBuilder Glossary()
{
    test_support::BankBuilder bank;
    bank.Chapter(QStringLiteral("Glossary"), 1);
    // Stored out of alphabetical order, so the sort has work to do.
    for (int i = 0; i < kTerms; ++i) {
        const int n = (i * 7919) % kTerms;
        bank.Term(QStringLiteral("Term %1").arg(n, 5, 10, QChar('0')),
                  QStringLiteral("The definition of term %1, a sentence of ordinary length.").arg(n),
                  QStringLiteral("Glossary"));
    }
    return bank;
}

void LibraryOpening(benchmark::State& state)
{
    for (auto _ : state) {
        frmTerms& library = fw::Win<frmTerms>();
        benchmark::DoNotOptimize(library.List1->ListCount());
        state.PauseTiming();
        test_support::Sandbox::CloseAllWindows();
        state.ResumeTiming();
    }
}

// Each keystroke searches the whole glossary.
void SearchKeystroke(benchmark::State& state)
{
    frmTerms& library = fw::Win<frmTerms>();
    int n = 0;
    for (auto _ : state) {
        library.txtSearch->SetText(QStringLiteral("term 1%1%").arg(n++ % 1000, 3, 10, QChar('0')));
        fw::EventArgs key;
        library.txtSearch->Raise(QStringLiteral("KeyUp"), key);
        benchmark::DoNotOptimize(library.txtTerm->Text());
    }
    test_support::Sandbox::CloseAllWindows();
}

void BuilderOpening(benchmark::State& state)
{
    for (auto _ : state) {
        frmVocab& builder = fw::Win<frmVocab>();
        benchmark::DoNotOptimize(builder.List1->ListCount());
        state.PauseTiming();
        test_support::Sandbox::CloseAllWindows();
        state.ResumeTiming();
    }
}

// The windows hand control to the event loop once per listed row; so does
// the measurement, unless NO_YIELD is set to see the fills' own cost.
void ChooseYielding(const QString&)
{
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
}

BENCHMARK(LibraryOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BuilderOpening)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench_support::RunOnBank(argc, argv, Glossary(), ChooseYielding);
}
