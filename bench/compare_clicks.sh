#!/bin/sh
# Instructions of whole clicks, counted by callgrind, in this tree's Release
# build and in an older commit's (f51adea unless given): Update and Delete on
# a window of 20,000 questions (bench_large_window_edits, 5 clicks a process),
# and the saved sessions panel's Load of a 20,000-copy session and the
# File > Exit after it, plain and with 19,998 copies answered
# (bench_loads_and_exits, one of each a process), and CL on the answered
# session once loaded. Each click runs inside a
# function of the benchmark's own (ClickUpdate, ClickDelete, ClickLoad, ClickClone,
# ChooseExit), which callgrind counts inclusively: the handlers the click
# runs, whole, and nothing else.
#
#   bench/compare_clicks.sh [BASE]
#
# BASE is exported (git archive) to $BASE_SRC (/tmp/zeltmark-BASE/src unless
# set), the two benchmark files and bench/support/window_steps.h of this tree
# copied in and added to its build, and built Release in $BASE_BUILD (the
# folder beside the sources, build, unless set); this tree's Release build is
# $BUILD (build unless set). SKIP_BUILD=1 uses the builds as they are;
# ONLY=now or ONLY=base counts one build. The callgrind files go to $OUT
# (/tmp/bench-clicks-<time> unless set).
set -eu

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
base=${1:-f51adea}
base_src=${BASE_SRC:-/tmp/zeltmark-$base/src}
base_build=${BASE_BUILD:-$(dirname "$base_src")/build}
build=${BUILD:-$repo/build}
case $build in /*) ;; *) build=$repo/$build ;; esac
out=${OUT:-/tmp/bench-clicks-$(date +%Y%m%d-%H%M%S)}
mkdir -p "$out"
targets="bench_large_window_edits bench_loads_and_exits"

if [ -z "${SKIP_BUILD:-}" ]; then
    if [ "${ONLY:-base}" = base ]; then
        if [ ! -f "$base_src/CMakeLists.txt" ]; then
            mkdir -p "$base_src"
            git -C "$repo" archive "$base" | tar -x -C "$base_src"
        fi
        cp "$repo/bench/support/window_steps.h" "$base_src/bench/support/"
        cp "$repo/bench/editing/large_window_edits_bench.cpp" "$base_src/bench/editing/"
        cp "$repo/bench/selection/loads_and_exits_bench.cpp" "$base_src/bench/selection/"
        for pair in editing:bench_large_window_edits:large_window_edits_bench.cpp \
            selection:bench_loads_and_exits:loads_and_exits_bench.cpp; do
            folder=${pair%%:*}
            rest=${pair#*:}
            target=${rest%%:*}
            file=${rest#*:}
            if ! grep -q "add_executable($target " "$base_src/bench/$folder/CMakeLists.txt"; then
                printf 'add_executable(%s %s)\ntarget_link_libraries(%s PRIVATE zeltmark_test_features zeltmark_%s zeltmark_windows zeltmark_db zeltmark_framework zeltmark_bench_support)\n' \
                    "$target" "$file" "$target" "$folder" >>"$base_src/bench/$folder/CMakeLists.txt"
            fi
        done
        cmake -S "$base_src" -B "$base_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build "$base_build" -j4 --target $targets >"$out/build-base.log" 2>&1
    fi
    if [ "${ONLY:-now}" = now ]; then
        cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build "$build" -j4 --target $targets >"$out/build-now.log" 2>&1
    fi
fi

# count <build> <folder/program> <benchmark> <functions...>: one process under
# callgrind, collecting only inside the functions; prints the inclusive
# instructions of each, tab-separated.
count() {
    dir=$1 program=$2 benchmark=$3
    shift 3
    cg="$out/callgrind-$who-$benchmark.out"
    toggles=""
    for f in "$@"; do toggles="$toggles --toggle-collect=*$f(*"; done
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no $toggles \
        --callgrind-out-file="$cg" "$dir/bench/$program" --benchmark_filter="^$benchmark(/|\$)" >"$cg.stdout" 2>"$cg.log"
    for f in "$@"; do
        callgrind_annotate --inclusive=yes --threshold=100 "$cg" 2>/dev/null |
            awk -v f="::$f(" 'index($0, f) && !/\[clone/ || index($0, f) && /\[clone \.isra/ { gsub(",", "", $1); s += $1 } END { printf "\t%.0f", s }'
    done
}

printf 'build\tUpdate x5\tDelete x5\tLoad\tExit\tLoad (answered)\tExit (answered)\tCL (answered)\n'
for who in base now; do
    if [ -n "${ONLY:-}" ] && [ "$ONLY" != "$who" ]; then continue; fi
    if [ "$who" = base ]; then dir=$base_build; else dir=$build; fi
    printf '%s' "$who"
    count "$dir" editing/bench_large_window_edits UpdateInALargeWindow ClickUpdate
    count "$dir" editing/bench_large_window_edits DeleteInALargeWindow ClickDelete
    count "$dir" selection/bench_loads_and_exits LoadASavedSessionAndExit ClickLoad ChooseExit
    count "$dir" selection/bench_loads_and_exits LoadAnAnsweredSessionAndExit ClickLoad ChooseExit
    count "$dir" selection/bench_loads_and_exits LoadAnAnsweredSessionAndSave ClickClone
    printf '\n'
done
echo "callgrind files in $out" >&2
