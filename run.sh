#!/bin/sh
# Installs what is missing, builds the program, installs the sample question
# database when there is none, and starts the program.
set -eu
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZELTMARK_BUILD_TESTS=OFF -DZELTMARK_BUILD_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
./build-release/zeltmark-setup
exec ./build-release/zeltmark "$@"
