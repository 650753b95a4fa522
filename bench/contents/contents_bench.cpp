// The hub on a generated bank of 20,000 questions in 40 chapters: its
// opening, a statistics refresh (cmdGet) of the bank and of a chapter, the
// whole bank's tally beside the statement it had before, and a chapter
// change in the list. Then, on a bank of one 20,000-question
// chapter, renaming that chapter as the user does it.
#include "bankstats/question_counts.h"
#include "bench/support/selected_rows.h"
#include "bench/support/program_bench.h"
#include "contents/frm_contents.h"
#include "db/bank_writer.h"
#include "db/database.h"
#include "db/generated_bank.h"
#include "db/installer.h"
#include "desktop/menu_bars.h"
#include "framework/dialogs.h"
#include "framework/folders.h"
#include "framework/scripted_modal.h"
#include "framework/windows.h"
#include "tests/support/sandbox.h"
#include "testwindow/frm_main.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kQuestions = 20000;
constexpr int kChapters = 40;

QString g_chaptersFolder;   // Documents holding the bank of 40 chapters
QString g_oneChapterFolder; // Documents holding the bank of one chapter, for renaming

// A few hundred questions answered and some of them wrongly, so the list of
// wrong answers has rows.
void MarkAnswered(const QString& /*databasePath*/)
{
    g_chaptersFolder = fw::DocumentsFolder();
    db::Database bank;
    bank.Connect(bench_support::RunningSandbox().Claim());
    bank.SQLExecute(QStringLiteral("UPDATE Questions SET Remember = 'X' WHERE ID % 20 = 0"));
    bank.SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID % 100 = 0"));
}

// Closing the hub by hand ends the program; the run goes on past that.
void CloseTheHub()
{
    test_support::Sandbox::CloseAllWindows();
    fw::ResetQuit();
}

// The hub open on the bank in `documents`.
frmContents& HubOn(const QString& documents)
{
    if (fw::DocumentsFolder() != documents) {
        CloseTheHub();
        bench_support::RunningSandbox().UseDocumentsFolder(documents);
    }
    return fw::Win<frmContents>();
}

void Opening(benchmark::State& state)
{
    bench_support::RunningSandbox().UseDocumentsFolder(g_chaptersFolder);
    for (auto _ : state) {
        frmContents& hub = fw::Win<frmContents>();
        benchmark::DoNotOptimize(hub.List1->ListCount());
        state.PauseTiming();
        CloseTheHub();
        state.ResumeTiming();
    }
}

// The hidden button every test's end presses; the counters show that it counted.
void Statistics(benchmark::State& state, const QString& chosen)
{
    frmContents& hub = HubOn(g_chaptersFolder);
    hub.ChooseChapter(chosen);
    for (auto _ : state) {
        hub.txtN->SetText(QString());
        hub.cmdGet->Push();
    }
    state.counters["wrong"] = hub.txtN->Text().toInt();
    state.counters["answered"] = hub.txtCC->Text().toInt();
    state.counters["listed"] = hub.List2->ListCount() / 2;
}

void StatisticsOfTheBank(benchmark::State& state)
{
    Statistics(state, QStringLiteral("All"));
}

void StatisticsOfAChapter(benchmark::State& state)
{
    Statistics(state, QStringLiteral("Chapter 7"));
}

void CountTally(benchmark::State& state, const results::QuestionTally& tally)
{
    state.counters["wrong"] = tally.counts.incorrect;
    state.counters["answered"] = tally.counts.answered;
    state.counters["unanswered"] = tally.counts.unanswered;
    state.counters["text_bytes"] = tally.wrongQuestions.join(QString()).size();
}

// The whole bank's tally alone, on the hub's connection.
void TallyOfTheBank(benchmark::State& state)
{
    frmContents& hub = HubOn(g_chaptersFolder);
    results::QuestionTally tally;
    for (auto _ : state)
        tally = results::TallyTheBank(hub.ZelD);
    CountTally(state, tally);
}

// The tally as it was before cells were read as text (7f42469), run beside
// the one above on the same connection: plain text marks only, the texts in
// the JSON as they are. On this bank both give the same counts and texts.
void TallyOfTheBankAsBefore(benchmark::State& state)
{
    frmContents& hub = HubOn(g_chaptersFolder);
    results::QuestionTally tally;
    for (auto _ : state) {
        const db::RecordSet set = bench_support::Rows(hub.ZelD.SQLSelect(
            QStringLiteral("SELECT COUNT(*), SUM(Remember IN ('R', 'r')), SUM(Remember IN ('X', 'x')), "
                           "json_group_array(Question) FILTER (WHERE X IN ('X', 'x')) FROM Questions")));
        results::QuestionTally t;
        const QJsonArray texts = QJsonDocument::fromJson(set.IdxField(4).StringValue().toUtf8()).array();
        for (const QJsonValue& text : texts)
            t.wrongQuestions.append(text.toString());
        const int bank = set.AtEOF() ? 0 : set.IdxField(1).StringValue().toInt();
        t.counts = {.bank = bank,
                    .chapter = bank,
                    .incorrect = int(t.wrongQuestions.size()),
                    .unanswered = set.IdxField(2).StringValue().toInt(),
                    .answered = set.IdxField(3).StringValue().toInt()};
        tally = t;
    }
    CountTally(state, tally);
}

void ChapterChange(benchmark::State& state)
{
    frmContents& hub = HubOn(g_chaptersFolder);
    int row = 0;
    for (auto _ : state) {
        hub.List1->SetListIndex(row);
        row = (row + 1) % hub.List1->ListCount();
    }
}

// Rename as the user does it: the chapter chosen in the list, Rename made
// pending, the new name typed, Commit pressed and the question answered Yes.
// Each round renames the chapter back to the other name.
void RenameAChapter(benchmark::State& state)
{
    QString names[] = {QStringLiteral("Chapter 1"), QStringLiteral("Renamed Chapter")};
    frmContents& hub = HubOn(g_oneChapterFolder);
    fw::ScriptedModal modal;
    for (auto _ : state) {
        state.PauseTiming();
        hub.List1->SetListIndex(0);
        hub.cmdInput->Push();
        hub.txtRename->SetText(names[1]);
        modal.AnswerYes();
        state.ResumeTiming();
        hub.cmdRename->Push();
        state.PauseTiming();
        std::swap(names[0], names[1]);
        db::Database check;
        check.Connect(bench_support::RunningSandbox().Claim());
        const QString renamed =
            bench_support::Rows(check.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions WHERE Chapter = ?"), {names[0]}))
                .IdxField(1)
                .StringValue();
        state.counters["renamed"] = renamed.toInt();
        state.ResumeTiming();
    }
}

// The hub's pop-up switching between two skins, the window repainted at once.
void HubSkinSwitch(benchmark::State& state)
{
    fw::SetAppFolder(QStringLiteral(ZELTMARK_APP_DIR));
    frmContents& hub = HubOn(g_chaptersFolder);
    int rows[2] = {};
    for (int i = 0; i < hub.cmbSkin->ListCount(); ++i) {
        if (hub.cmbSkin->List(i) == QStringLiteral("Apple"))
            rows[0] = i;
        if (hub.cmbSkin->List(i) == QStringLiteral("Breakers"))
            rows[1] = i;
    }
    int round = 0;
    for (auto _ : state) {
        hub.cmbSkin->SetListIndex(rows[round++ % 2]);
        hub.Content()->repaint();
    }
}

// The test window open while the hub's skin changes: it puts the new skin
// on whole (backdrop, captions, card at the card's size) and repaints.
void TestWindowSkinSwitch(benchmark::State& state)
{
    fw::SetAppFolder(QStringLiteral(ZELTMARK_APP_DIR));
    frmContents& hub = HubOn(g_chaptersFolder);
    hub.ChooseChapter(QStringLiteral("Chapter 7"));
    frmMain& test = *frmMain::OpenOn(hub.RequestFor(frmMain::Request::Set::kTest), frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
    const QString skins[] = {QStringLiteral("Apple"), QStringLiteral("Breakers")};
    int round = 0;
    for (auto _ : state) {
        test.FollowHubSkin(skins[round++ % 2]);
        test.Content()->repaint();
    }
    state.counters["card_width"] = test.Canvas1->Backdrop().width();
    CloseTheHub();
}

// One rescaling pass of the test window, its type applied after it.
void TestWindowRescalingPass(benchmark::State& state)
{
    fw::SetAppFolder(QStringLiteral(ZELTMARK_APP_DIR));
    frmContents& hub = HubOn(g_chaptersFolder);
    hub.ChooseChapter(QStringLiteral("Chapter 7"));
    frmMain& test = *frmMain::OpenOn(hub.RequestFor(frmMain::Request::Set::kTest), frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
    test.txtFont->SetText(QStringLiteral("Courier"));
    test.txtFontSize->SetText(QStringLiteral("18"));
    for (auto _ : state) {
        test.ResizeFonts(true, true);
        test.ApplyType();
    }
    CloseTheHub();
}

BENCHMARK(HubSkinSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(TestWindowSkinSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(TestWindowRescalingPass)->Unit(benchmark::kMillisecond);
BENCHMARK(Opening)->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsOfTheBank)->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsOfAChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(TallyOfTheBank)->Unit(benchmark::kMillisecond);
BENCHMARK(TallyOfTheBankAsBefore)->Unit(benchmark::kMillisecond);
BENCHMARK(ChapterChange)->Unit(benchmark::kMillisecond);
BENCHMARK(RenameAChapter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir oneChapter;
    const QString path = db::QuestionDatabasePath(oneChapter.path());
    QDir().mkpath(QFileInfo(path).path());
    QString error;
    if (!db::WriteNewDatabase(path, db::GeneratedBank(kQuestions, 1), &error)) {
        std::fprintf(stderr, "cannot write the one-chapter bank: %s\n", qPrintable(error));
        return 1;
    }
    g_oneChapterFolder = oneChapter.path();
    return bench_support::RunOnBank(argc, argv, db::GeneratedBank(kQuestions, kChapters), MarkAnswered);
}
