#!/usr/bin/env bash
# Builds the game and starts it. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DLANTRIX_BUILD_TESTS=OFF -DLANTRIX_BUILD_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
if [ -x build/lantrix_saga ]; then
    exec build/lantrix_saga "$@"
fi
echo "The game's entry is not built yet; the libraries are."
