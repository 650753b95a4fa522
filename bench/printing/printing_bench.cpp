// Printing to a PDF file: the hub's test report with 1,000 wrongly answered
// questions (the list and the summary page), and the printing centre's
// questions-with-answers-and-notes list, flashcards, answer key and picture
// printout (a picture on every tenth question) of a 1,000-question chapter.
#include "bench/support/program_bench.h"
#include "tests/support/sandbox.h"
#include "contents/frm_contents.h"
#include "db/database.h"
#include "framework/event_loop_yield.h"
#include "framework/printer.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "testwindow/frm_main.h"
#include "testwindow/media_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kQuestions = 1000;

// Every job of the run goes to one PDF file, written anew each time.
struct PdfOutput {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("printout.pdf"));
    fw::PdfFilePrinter printer{path};
};

PdfOutput& Output()
{
    static PdfOutput output;
    return output;
}

void TestReport(benchmark::State& state)
{
    fw::SetPrinterService(&Output().printer);
    frmContents& hub = fw::Win<frmContents>();
    for (auto _ : state) {
        hub.txtN->SetText(QStringLiteral("1000"));
        hub.chkQuestions->SetValue(true);
        hub.cmdPrint->Push();
    }
    state.counters["questions"] = fw::Win<frmMain>().Questions().RecordCount();
    state.counters["pdf_kB"] = double(QFileInfo(Output().path).size()) / 1024;
}

void QuestionList(benchmark::State& state)
{
    fw::SetPrinterService(&Output().printer);
    fw::Win<frmMain>().cmdBuild->Push();
    frmBuild& centre = fw::Win<frmBuild>();
    for (auto _ : state)
        centre.PrintAnswersAndNotes();
    state.counters["questions"] = fw::Win<frmMain>().Questions().RecordCount();
    state.counters["pdf_kB"] = double(QFileInfo(Output().path).size()) / 1024;
}

// One press of a printing centre's button over the 1,000 questions.
void PressInTheCentre(benchmark::State& state, fw::PushButton* frmBuild::*button)
{
    fw::SetPrinterService(&Output().printer);
    fw::Win<frmMain>().cmdBuild->Push();
    frmBuild& centre = fw::Win<frmBuild>();
    for (auto _ : state)
        (centre.*button)->Push();
    state.counters["questions"] = fw::Win<frmMain>().Questions().RecordCount();
    state.counters["pdf_kB"] = double(QFileInfo(Output().path).size()) / 1024;
}

void Flashcards(benchmark::State& state)
{
    PressInTheCentre(state, &frmBuild::cmdFlash1);
}

void AnswerKey(benchmark::State& state)
{
    PressInTheCentre(state, &frmBuild::cmdAnswers);
}

void PicturePrintout(benchmark::State& state)
{
    PressInTheCentre(state, &frmBuild::cmdPrintPictures);
}

const QString kPictureName = QStringLiteral("bench_printout_picture.png");

// A photograph-sized picture with something on it to compress.
void WritePicture()
{
    QImage picture(1200, 800, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int i = 0; i < 40; ++i)
        painter.fillRect(i * 30, (i * 53) % 700, 30, 100, QColor::fromHsv((i * 9) % 360, 160, 200));
    painter.end();
    const QString path = media_paths::PicturePath(kPictureName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    picture.save(path);
}

// Every question of the one chapter remembered as answered wrongly, the last
// session on that chapter.
void Arrange(const QString& /*databasePath*/)
{
    db::Database bank;
    bank.Connect(bench_support::RunningSandbox().Claim());
    bank.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X', Snoop = 'A'"));
    bank.SQLExecute(QStringLiteral("UPDATE Settings1 SET Chapter = 'Printed', Correct = '10', Incorrect = '990'"));
    WritePicture();
    bank.SQLExecute(QStringLiteral("UPDATE Questions SET Picture = ? WHERE ID % 10 = 0"), {kPictureName});
    // The program hands control to the event loop during its walks; so does
    // the measurement, unless NO_YIELD is set to see the walks' own cost.
    fw::SetYieldEnabled(qEnvironmentVariableIsEmpty("NO_YIELD"));
}

BENCHMARK(TestReport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(QuestionList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Flashcards)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AnswerKey)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PicturePrintout)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    test_support::BankBuilder bank;
    bank.Chapter(QStringLiteral("Printed"), kQuestions);
    return bench_support::RunOnBank(argc, argv, bank, Arrange);
}
