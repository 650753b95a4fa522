#pragma once
// The test window's first opening in a fresh process: the program started,
// its table of contents just opened on a chapter of the whole bank, then Load
// Chapter pressed and timed until the first question is shown. Every
// measured opening is a process of its own, this program started again.
#include <benchmark/benchmark.h>

namespace bench_session {

// Whether this process was started as one of those openings.
bool IsFirstOpeningProcess(int argc, char** argv);
// That process's whole run: prints its wall and processor milliseconds, the
// questions loaded, and when the test window was shown and its question
// field first drawn (milliseconds after the press).
int RunFirstOpeningProcess(int argc, char** argv);

// One opening process per iteration, on a bank of state.range(0) questions in one chapter.
void FirstOpening(benchmark::State& state);

} // namespace bench_session
