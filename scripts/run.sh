#!/usr/bin/env bash
# Builds the game and its world and starts it. Arguments are passed to the
# program. The build packs the world (world/) into the data archive "res00"
# in the program's folder, build/, where the optional archives "res00p",
# "res01" and "res01p" may be placed too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DLANTRIX_BUILD_TESTS=OFF -DLANTRIX_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
exec build/lantrix_saga "$@"
