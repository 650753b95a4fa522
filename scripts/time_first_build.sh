#!/bin/sh
# Times the first build a new user meets: a fresh clone of the committed tree,
# built as ./test.sh builds it (Release, every warning an error, everything),
# with the compiler cache off so nothing compiled before is reused. Prints the
# figure with the commit, the date, the cores and the load beside it, in the
# form the README quotes. Run it on a quiet machine: other work stretches it.
#   scripts/time_first_build.sh [folder to build in, default a new temporary one]
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d)}
work=$(cd "$work" && pwd)
commit=$(git -C "$src" rev-parse --short HEAD)

"$src/scripts/deps.sh"
rm -rf "$work/clone"
git clone -q "$src" "$work/clone"
cd "$work/clone"

load_before=$(cut -d' ' -f1 /proc/loadavg)
start=$(date +%s)
CCACHE_DISABLE=1 cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZELTMARK_WERROR=ON >/dev/null
CCACHE_DISABLE=1 cmake --build build -j"$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; exit 1; }
end=$(date +%s)
load_after=$(cut -d' ' -f1 /proc/loadavg)

secs=$((end - start))
printf 'first build: %d min %d s (%d s), commit %s, %s, %s cores, load %s before and %s at the end\n' \
    $((secs / 60)) $((secs % 60)) "$secs" "$commit" "$(date -u +%Y-%m-%d)" "$(nproc)" \
    "$load_before" "$load_after"
