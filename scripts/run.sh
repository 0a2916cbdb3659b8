#!/usr/bin/env bash
# Builds the game and starts it. Arguments are passed to the program.
# The data archives ("res00", "res00p", "res01", "res01p") are read from the
# program's folder, build/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DLANTRIX_BUILD_TESTS=OFF -DLANTRIX_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
exec build/lantrix_saga "$@"
