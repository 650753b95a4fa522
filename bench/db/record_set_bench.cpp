// Loading a 50,000-question bank into a RecordSet against a plain sqlite3
// step loop over the same query, and one Edit/Update of a field by rowid.
#include "bench/support/selected_rows.h"
#include "db/database.h"
#include "db/generated_bank.h"
#include "tests/support/bank_builder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int kQuestions = 50000;
constexpr int kChapters = 50;
const char* const kWholeBank = "SELECT * FROM Questions";

// One bank for the whole run, removed at exit.
const QString& BankPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath("bench.rsd");
        QString error;
        if (!test_support::BankBuilder(db::GeneratedBank(kQuestions, kChapters)).Write(file, &error)) {
            std::fprintf(stderr, "cannot write the bank: %s\n", qPrintable(error));
            std::exit(1);
        }
        return file;
    }();
    return path;
}

// The run's claim of that bank, which its connections are opened from.
const db::BankClaim& Claim()
{
    static const db::BankClaim claim = test_support::ClaimOf(BankPath());
    return claim;
}

void PlainStepLoop(benchmark::State& state)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(BankPath().toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, kWholeBank, -1, &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        qint64 rows = 0;
        qint64 bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, i));
                bytes += sqlite3_column_bytes(stmt, i);
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(bytes);
        if (rows != kQuestions)
            state.SkipWithError("wrong row count");
    }
    sqlite3_close(handle);
    state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(PlainStepLoop)->Unit(benchmark::kMillisecond);

void RecordSetLoad(benchmark::State& state)
{
    db::Database database;
    if (!database.Connect(Claim())) {
        state.SkipWithError("cannot connect");
        return;
    }
    for (auto _ : state) {
        db::RecordSet rs = bench_support::Rows(database.SQLSelect(kWholeBank));
        if (rs.RecordCount() != kQuestions)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rs);
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
}
BENCHMARK(RecordSetLoad)->Unit(benchmark::kMillisecond);

// Each Update is committed on its own, as the program does it.
void EditUpdateOneField(benchmark::State& state)
{
    db::Database database;
    if (!database.Connect(Claim())) {
        state.SkipWithError("cannot connect");
        return;
    }
    db::RecordSet rs = bench_support::Rows(database.SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"chapter 25"}));
    rs.MoveLast();
    bool marked = false;
    for (auto _ : state) {
        marked = !marked;
        rs.Edit();
        rs.Field("XX").SetStringValue(marked ? "X" : "");
        if (!rs.Update())
            state.SkipWithError("update failed");
    }
}
BENCHMARK(EditUpdateOneField)->Unit(benchmark::kMicrosecond);

// Shows the results as usual and keeps the times for the comparison: processor
// time, which a machine busy with other work disturbs far less than wall time.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& Times() const { return times_; }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BankPath();
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& times = reporter.Times();
    const auto plain = times.find("PlainStepLoop");
    const auto loaded = times.find("RecordSetLoad");
    if (plain != times.end() && loaded != times.end() && plain->second > 0)
        std::printf("\nRecordSet load / plain step loop: %.2fx (aim: at most 1.1x)\n", loaded->second / plain->second);
    benchmark::Shutdown();
    return 0;
}
