#!/bin/sh
# Installs what is missing, builds everything (through ccache where it is
# present: CMakeLists.txt) and runs every test headless. Release, as ./run.sh
# builds the program: the cache then gives this build the program's objects
# ./run.sh compiled, and the other way round. Every warning is an error here
# (ZELTMARK_WERROR): our code builds without any. Each X test program runs
# once more whole (ZELTMARK_WHOLE_RUNS), so what one test leaves meets the
# tests after it (docs/DEVELOPING.md).
set -eu
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZELTMARK_WERROR=ON -DZELTMARK_WHOLE_RUNS=ON >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
