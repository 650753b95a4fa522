#!/bin/sh
# LoadTheWholeBank (bench_whole_bank_session) and LoadSession
# (bench_searches_and_sessions) of this tree against an older commit, f51adea
# unless given: processor time in interleaved rounds, and instructions counted
# by callgrind inside the load alone. Both builds Release, yields on, window
# shown (offscreen), as the benchmarks run by default.
#
#   bench/compare_session_loads.sh [BASE [ROUNDS]]
#
# BASE is exported (git archive) and built under $BASE_DIR
# (/tmp/zeltmark-BASE unless set); this tree's Release build is $BUILD (build
# unless set). Only the two benchmark programs are built. Each round runs both
# programs of one build, then of the other, the order swapped every round;
# the figures of every round go to $OUT (/tmp/bench-session-loads-<time> unless
# set), with the load average, and the summary (medians, the ratio of the
# medians, the median of the rounds' paired ratios) is printed at the end.
# SKIP_CALLGRIND=1 leaves out the instruction counts (minutes each under
# valgrind; ONLY_CALLGRIND=1 runs nothing else); SKIP_BUILD=1 uses the builds as
# they are. LOAD_FUNCTION names the function callgrind counts inside
# (callgrind's pattern; the saved sessions panel's load unless set): it
# must be a function of its own in both builds (nm -C on the programs).
set -eu

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
base=${1:-f51adea}
rounds=${2:-14}
base_dir=${BASE_DIR:-/tmp/zeltmark-$base}
build=${BUILD:-$repo/build}
case $build in /*) ;; *) build=$repo/$build ;; esac
out=${OUT:-/tmp/bench-session-loads-$(date +%Y%m%d-%H%M%S)}
mkdir -p "$out"

targets="bench_whole_bank_session bench_searches_and_sessions"

if [ -z "${SKIP_BUILD:-}" ]; then
    if [ ! -f "$base_dir/src/CMakeLists.txt" ]; then
        mkdir -p "$base_dir/src"
        git -C "$repo" archive "$base" | tar -x -C "$base_dir/src"
    fi
    cmake -S "$base_dir/src" -B "$base_dir/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$base_dir/build" -j4 --target $targets >"$out/build-base.log" 2>&1
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j4 --target $targets >"$out/build-now.log" 2>&1
fi

# run <build folder> <program> <benchmark>: one process, its JSON in a file
# named after the round; prints the file.
run() {
    file="$out/r${round}-$4-$3.json"
    "$1/bench/selection/$2" --benchmark_filter="^$3(/|\$)" --benchmark_format=json >"$file" 2>/dev/null
    echo "$file"
}

printf 'round\tbuild\tbenchmark\tcpu_ms\treal_ms\tload\n' >"$out/cpu.tsv"
record() { # round build benchmark json
    python3 - "$@" >>"$out/cpu.tsv" <<'EOF'
import json, os, sys
rnd, who, name, path = sys.argv[1:5]
b = [x for x in json.load(open(path))["benchmarks"] if x.get("run_type", "iteration") == "iteration"][0]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
print(f"{rnd}\t{who}\t{name}\t{b['cpu_time'] * scale:.3f}\t{b['real_time'] * scale:.3f}\t{os.getloadavg()[0]:.2f}")
EOF
}

load_function=${LOAD_FUNCTION:-'selection::(anonymous namespace)::LoadSession(frmMain&)'}
if [ -n "${ONLY_CALLGRIND:-}" ]; then rounds=0; fi

round=1
while [ "$round" -le "$rounds" ]; do
    if [ $((round % 2)) -eq 1 ]; then order="base now"; else order="now base"; fi
    for who in $order; do
        if [ "$who" = base ]; then dir=$base_dir/build; else dir=$build; fi
        record "$round" "$who" LoadTheWholeBank "$(run "$dir" bench_whole_bank_session LoadTheWholeBank "$who")"
        record "$round" "$who" LoadSession "$(run "$dir" bench_searches_and_sessions LoadSession "$who")"
    done
    echo "round $round of $rounds done (load $(cut -d' ' -f1 /proc/loadavg))" >&2
    round=$((round + 1))
done

# Instructions inside the load: callgrind counts only while the saved
# sessions panel's load (the handler of "Load") runs. LoadTheWholeBank loads
# 3 times a process; LoadSession once (a run of one iteration: the first
# load of the process, as every build pays it).
if [ -z "${SKIP_CALLGRIND:-}" ]; then
    printf 'build\tbenchmark\tloads\tinstructions\n' >"$out/instructions.tsv"
    for who in base now; do
        if [ "$who" = base ]; then dir=$base_dir/build; else dir=$build; fi
        for spec in "bench_whole_bank_session LoadTheWholeBank 3" "bench_searches_and_sessions LoadSession 1"; do
            set -- $spec
            cg="$out/callgrind-$who-$2.out"
            valgrind --tool=callgrind --collect-atstart=no \
                --toggle-collect="$load_function" \
                --callgrind-out-file="$cg" "$dir/bench/selection/$1" --benchmark_filter="^$2(/|\$)" \
                --benchmark_min_time=0.000001 >/dev/null 2>"$cg.log"
            total=$(sed -n 's/^totals: *//p; s/^summary: *//p' "$cg" | head -1 | cut -d' ' -f1)
            printf '%s\t%s\t%s\t%s\n' "$who" "$2" "$3" "$total" >>"$out/instructions.tsv"
        done
    done
fi

python3 - "$out" <<'EOF'
import csv, os, statistics, sys
out = sys.argv[1]
rows = list(csv.DictReader(open(os.path.join(out, "cpu.tsv")), delimiter="\t"))
if rows:
    print(f"Processor time (ms), {len({r['round'] for r in rows})} rounds, load {min(float(r['load']) for r in rows):.1f} to {max(float(r['load']) for r in rows):.1f}")
    print("benchmark\tbase median\tnow median\tnow/base (medians)\tmedian of paired ratios")
    for name in ("LoadTheWholeBank", "LoadSession"):
        by = {}
        for r in rows:
            if r["benchmark"] == name:
                by.setdefault(r["build"], {})[r["round"]] = float(r["cpu_ms"])
        base, now = by.get("base", {}), by.get("now", {})
        paired = [now[k] / base[k] for k in base if k in now and base[k] > 0]
        mb, mn = statistics.median(base.values()), statistics.median(now.values())
        print(f"{name}\t{mb:.2f}\t{mn:.2f}\t{mn / mb:.3f}\t{statistics.median(paired):.3f}")
path = os.path.join(out, "instructions.tsv")
if os.path.exists(path):
    rows = list(csv.DictReader(open(path), delimiter="\t"))
    print("Instructions inside the load (callgrind), per load")
    print("benchmark\tbase\tnow\tnow/base")
    for name in ("LoadTheWholeBank", "LoadSession"):
        per = {r["build"]: int(r["instructions"]) / int(r["loads"]) for r in rows if r["benchmark"] == name}
        print(f"{name}\t{per['base'] / 1e6:.1f} M\t{per['now'] / 1e6:.1f} M\t{per['now'] / per['base']:.3f}")
EOF
echo "figures in $out" >&2
