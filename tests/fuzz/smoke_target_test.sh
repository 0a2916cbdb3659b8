#!/usr/bin/env bash
# The smoke run builds the target "fuzzers" in a fresh build folder and runs
# what it built: configures such a folder and fails when a fuzz target is
# not among what "fuzzers" builds.
# Usage: smoke_target_test.sh SOURCE_DIR CMAKE NINJA
set -euo pipefail
source_dir=$1
cmake=$2
ninja=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$cmake" -S "$source_dir" -B "$dir" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" -DLANTRIX_FUZZ=ON \
    -DLANTRIX_BUILD_TESTS=OFF -DLANTRIX_BUILD_BENCHMARKS=OFF > /dev/null
every=$("$ninja" -C "$dir" -t targets all | grep -o '^fuzz/[a-z0-9_]*_fuzzer' | sort -u)
built=$("$ninja" -C "$dir" -t query fuzz/fuzzers | grep -o 'fuzz/[a-z0-9_]*_fuzzer$' | sort -u)
if [ -z "$every" ]; then
    echo "no fuzz target found"
    exit 1
fi
missing=$(comm -23 <(echo "$every") <(echo "$built"))
if [ -n "$missing" ]; then
    echo "fuzz targets the smoke run never builds:" $missing
    exit 1
fi
echo "all $(echo "$every" | wc -l) fuzz targets are built by the smoke run"
