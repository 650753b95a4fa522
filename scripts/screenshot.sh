#!/bin/sh
# Starts the program under a virtual X server and saves screenshots, to check
# what users see: scripts/screenshot.sh OUT_PREFIX SECONDS [SECONDS...]
# Each SECONDS is a moment after start-up; OUT_PREFIX-N.png is saved for it.
# Uses the database under $HOME (run build/zeltmark-setup first).
set -eu
cd "$(dirname "$0")/.."
need=""
for p in xvfb x11-apps imagemagick xdotool; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    # A fresh system has no package lists yet.
    $SUDO apt-get update -q >/dev/null
    $SUDO apt-get install -y -q --no-install-recommends $need >/dev/null
fi
prefix="$1"; shift
program="${ZELTMARK:-build/zeltmark}"
xvfb-run -a -s "-screen 0 1400x900x24" sh -c '
    prefix="$1"; program="$2"; shift 2
    "$program" & pid=$!
    elapsed=0; n=0
    for at in "$@"; do
        sleep $((at - elapsed)); elapsed=$at; n=$((n + 1))
        xwd -root -silent | /usr/bin/convert xwd:- "$prefix-$n.png"
    done
    kill $pid 2>/dev/null || true
' sh "$prefix" "$program" "$@"
