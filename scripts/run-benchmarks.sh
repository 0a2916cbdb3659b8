#!/usr/bin/env bash
# Runs every benchmark program of a build once, briefly and with its
# benchmarks in random order, so that one that aborts, or that needs another
# to run first, fails the run. The drivers' frame benchmark draws with
# OpenGL: run this under an X server (scripts/test.sh uses Xvfb).
# Usage: scripts/run-benchmarks.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for program in "$dir"/bench/*; do
    [[ -f $program && -x $program ]] || continue
    start=$SECONDS
    program=$(realpath "$program")
    if ! (cd "$dir" && "$program" --benchmark_min_time=0.01 \
            --benchmark_enable_random_interleaving=true >"$log" 2>&1); then
        tail -n 30 "$log"
        echo "$(basename "$program"): failed" >&2
        exit 1
    fi
    echo "$(basename "$program"): ran to its end in $((SECONDS - start)) s"
done
