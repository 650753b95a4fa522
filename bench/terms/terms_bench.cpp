// The terminology library on a glossary of 20,000 terms: opening it (list
// filled and sorted), a keystroke in its search field, opening the
// vocabulary test builder beside it, and the glossary printed to a PDF file.
#include "bench/support/program_bench.h"
#include "framework/event_loop_yield.h"
#include "framework/events.h"
#include "framework/printer.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "terms/frm_terms.h"
#include "terms/frm_vocab.h"
#include "terms/register.h"
#include "tests/support/bank_builder.h"
#include "tests/support/sandbox.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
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

// Every term, in order, with the printing centre's settings, to a real PDF file.
void GlossaryToPdf(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("glossary.pdf"));
    fw::PdfFilePrinter pdf(path);
    fw::PrinterService* previous = fw::SetPrinterService(&pdf);
    frmBuild& centre = fw::Win<frmBuild>();
    for (auto _ : state)
        centre.cmdGlossary->Push();
    fw::SetPrinterService(previous);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    test_support::Sandbox::CloseAllWindows();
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
BENCHMARK(GlossaryToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The printing centre's term buttons, as start-up adds them.
    terms::Register();
    return bench_support::RunOnBank(argc, argv, Glossary(), ChooseYielding);
}
