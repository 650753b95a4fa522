#!/bin/sh
# Installs what is missing, builds everything (through ccache where it is
# present: CMakeLists.txt) and runs every test headless. Release, as ./run.sh
# builds the program: the cache then gives this build the program's objects
# ./run.sh compiled, and the other way round.
set -eu
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 300
