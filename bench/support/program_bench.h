#pragma once
// What the benchmarks of the program's windows share: the program run in the
// tests' sandbox on a bank written for the run.
#include "tests/support/bank_builder.h"

#include <QString>
#include <functional>

namespace test_support {
class Sandbox;
}

namespace bench_support {

// The whole main() of such a benchmark: a headless application and a sandbox
// on the program's own folder (so its pictures are drawn as for a user) whose
// Documents hold `bank`, or the run ends saying why it could not be written.
// `arrange` then gets the database's path, and every registered benchmark runs.
int RunOnBank(int argc, char** argv, const test_support::BankBuilder& bank,
              const std::function<void(const QString& databasePath)>& arrange = {});
// The sandbox RunOnBank runs the benchmarks in (its claim of the bank is what
// a benchmark's own connections are opened from).
test_support::Sandbox& RunningSandbox();

} // namespace bench_support
