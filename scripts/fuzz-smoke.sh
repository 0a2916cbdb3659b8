#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each one briefly, from
# its seed corpus in fuzz/corpus/<target>/ when there is one, as many at a
# time as there are cores. A crash, a sanitizer report or a hang fails the
# run.
set -euo pipefail
cd "$(dirname "$0")/.."

export FUZZ_SECONDS=${FUZZ_SECONDS:-15}
dir=build-fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DLANTRIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLANTRIX_BUILD_TESTS=OFF -DLANTRIX_BUILD_BENCHMARKS=OFF
cmake --build "$dir" -j "$(nproc)" --target fuzzers

fuzz_one() {
    local fuzzer=$1
    local name corpus log
    name=$(basename "$fuzzer")
    corpus=$(mktemp -d)
    log=$(mktemp)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
    # Closing the target's standard error keeps its log lines out of the
    # output; libFuzzer's own reports still appear. Each fuzzer's output is
    # printed whole when it ends, so that parallel runs do not interleave.
    if ! "$fuzzer" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=2 \
            -print_final_stats=1 "$corpus" > "$log" 2>&1; then
        printf '%s failed after %ss:\n%s\n' "$name" "$FUZZ_SECONDS" "$(tail -n 60 "$log")"
        rm -rf "$corpus" "$log"
        return 1
    fi
    printf 'fuzzed %s for %ss\n%s\n' "$name" "$FUZZ_SECONDS" "$(tail -n 6 "$log")"
    rm -rf "$corpus" "$log"
}
export -f fuzz_one

# xargs runs every fuzzer even when one fails, and then fails itself.
printf '%s\0' "$dir"/fuzz/*_fuzzer | xargs -0 -n 1 -P "$(nproc)" bash -c 'fuzz_one "$1"' _
