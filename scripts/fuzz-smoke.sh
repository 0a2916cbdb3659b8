#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each one briefly, from
# its seed corpus in fuzz/corpus/<target>/ when there is one. A crash, a
# sanitizer report or a hang fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-15}
dir=build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DLANTRIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLANTRIX_BUILD_TESTS=OFF -DLANTRIX_BUILD_BENCHMARKS=OFF
cmake --build "$dir" -j "$(nproc)" --target fuzzers

for fuzzer in "$dir"/fuzz/*_fuzzer; do
    name=$(basename "$fuzzer")
    corpus=$(mktemp -d)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
    echo "fuzzing $name for ${seconds}s"
    log=$(mktemp)
    # Closing the target's standard error keeps its log lines out of the
    # output; libFuzzer's own reports still appear.
    if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 \
            -print_final_stats=1 "$corpus" > "$log" 2>&1; then
        tail -n 60 "$log"
        echo "$name failed"
        exit 1
    fi
    tail -n 6 "$log"
    rm -rf "$corpus" "$log"
done
