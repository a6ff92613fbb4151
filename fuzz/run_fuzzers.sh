#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a bounded time, starting
# from the committed seeds; any finding fails the run.
#   fuzz/run_fuzzers.sh [SECONDS_EACH]      (in the tree of the fuzzers preset, build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}
build=build-fuzz
cmake --preset fuzzers >/dev/null
cmake --build --preset fuzzers
for fuzzer in check_answer jpeg_decoder exif_orientation; do
    seeds=fuzz/corpus/${fuzzer%_decoder}
    found=$build/fuzz/found-$fuzzer
    mkdir -p "$found"
    echo "fuzzing $fuzzer for $seconds s"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/${fuzzer}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz/$fuzzer-" "$found" "$seeds" 2>&1 | tail -n 12
done
