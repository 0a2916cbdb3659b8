#!/usr/bin/env bash
# Builds the project twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test of both builds headless,
# and every benchmark of the plain build briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
    # OpenGL tests need an X server; Xvfb with Mesa's software renderer
    # serves. An X server resets when its last client leaves and refuses
    # connections meanwhile, which tests starting side by side would meet:
    # -noreset keeps it up. SDL turns SIGTERM into a quit event, so every
    # test has a time limit.
    # Mesa's software renderer draws on the calling thread with
    # LP_NUM_THREADS=0: LeakSanitizer's exit check can crash while the
    # renderer's own threads are still alive.
    (cd "$dir" && LP_NUM_THREADS=0 LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp" \
        xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
        ctest --output-on-failure --timeout 300 -j "$jobs")
}

run_suite build
# Every benchmark program of the plain build, once and briefly: one that
# aborts fails the run. The drivers' frame benchmark needs the X server.
LP_NUM_THREADS=0 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" scripts/run-benchmarks.sh build
run_suite build-sanitize -DLANTRIX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DLANTRIX_BUILD_BENCHMARKS=OFF
scripts/fuzz-smoke.sh
