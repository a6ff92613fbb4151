#!/usr/bin/env bash
# Prints the program's costs beside the floor, a bare Qt window with the same
# form:  bench/run_bench.sh BUILD_DIR
# Instruction counts come from callgrind on the offscreen platform and repeat
# from run to run; times and memory come from plain runs and are only a guide.
set -euo pipefail
build=$1
program=$build/zarnivok
floor=$build/bench/floor_window
bare=$build/bench/bare_window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Instructions from process start until the event loop is about to wait for the
# first time after the window first reached the screen. Callgrind dumps its
# counts each time the loop is about to wait; the sum up to the dump in which
# the window's backing store was first flushed is the cost of a shown window.
startup_instructions() {
    local dir=$work/$(basename "$1") pid n=""
    mkdir -p "$dir"
    valgrind --tool=callgrind --dump-before='QAbstractEventDispatcher::aboutToBlock*' \
        --callgrind-out-file="$dir/cg.%p" "$1" >"$dir/log" 2>&1 &
    pid=$!
    for _ in $(seq 1200); do
        sleep 0.1
        for ((i = 1; ; i++)); do
            [ -f "$dir/cg.$pid.$((i + 1))" ] || break
            if grep -q 'QBackingStore::flush' "$dir/cg.$pid.$i"; then n=$i; break 2; fi
        done
    done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
    [ -n "$n" ] || { echo "no shown window in $1" >&2; exit 1; }
    local total=0
    for ((i = 1; i <= n; i++)); do
        total=$((total + $(sed -n 's/^totals: //p' "$dir/cg.$pid.$i")))
    done
    echo "$total"
}

# A plain run, ended by the preloaded hook at the first idle after the window
# was shown: wall time from launch to exit, and the peak resident memory.
hook=$build/bench/libquit_at_first_idle.so
plain_run() {
    local start end rss
    start=$(date +%s%N)
    rss=$(LD_PRELOAD=$hook "$1" 2>&1 >/dev/null | sed -n 's/^peak-resident-kib //p')
    end=$(date +%s%N)
    [ -n "$rss" ] || { echo "$1 did not reach an idle, shown window" >&2; exit 1; }
    echo "$(((end - start) / 100000)) $rss" # tenths of a millisecond
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
runs=${BENCH_RUNS:-31}

echo "measuring start-up under callgrind ..." >&2
program_ir=$(startup_instructions "$program")
floor_ir=$(startup_instructions "$floor")
bare_ir=$(startup_instructions "$bare")
echo "measuring $runs plain runs of each ..." >&2
# Interleaved, so that a busy spell of the machine falls on all three alike.
: >"$work/plain"
for _ in $(seq "$runs"); do
    for who in program floor bare; do echo "$who $(plain_run "${!who}")" >>"$work/plain"; done
done
figure() { awk -v who="$1" -v col="$2" '$1 == who {print $col}' "$work/plain" | median; }
program_ms=$(figure program 2) floor_ms=$(figure floor 2) bare_ms=$(figure bare 2)
program_rss=$(figure program 3) floor_rss=$(figure floor 3) bare_rss=$(figure bare 3)

echo "measuring the about panel ..." >&2
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/about.%p" \
    "$build/bench/about_bench" >"$work/about.out" 2>"$work/about.log"
about_ir=$(sed -n 's/^totals: //p' "$work"/about.*.1)
decode_ir=$(sed -n 's/^totals: //p' "$work"/about.*.2)
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/floor-about.%p" \
    "$build/bench/floor_about_bench" >/dev/null 2>"$work/floor-about.log"
floor_about_ir=$(sed -n 's/^totals: //p' "$work"/floor-about.*.1)

echo "measuring the trainer core ..." >&2
"$build/bench/trainer_bench" --benchmark_format=csv --benchmark_min_time=0.2 2>/dev/null >"$work/trainer.csv"
per_call() { awk -F, -v name="\"$1\"" '$1 == name {printf "%.1f", $4}' "$work/trainer.csv"; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
signed_mib() { awk -v k="$1" 'BEGIN {printf "%+.1f", k / 1024}'; }
ms() { awk -v t="$1" 'BEGIN {printf "%.1f", t / 10}'; }
cat <<TABLE
| what is measured | program | floor or reference | program against it | goal |
| --- | ---: | ---: | ---: | --- |
| 1. instructions from start to an idle, shown window, against the bare window | $program_ir | $bare_ir | $(ratio "$program_ir" "$bare_ir") × | ≤ 0.97 × |
|    the same, against the form-file floor | $program_ir | $floor_ir | $(ratio "$program_ir" "$floor_ir") × | – |
|    wall time to an idle, shown window, ms (median of $runs runs), against the bare window | $(ms "$program_ms") | $(ms "$bare_ms") | $(ratio "$program_ms" "$bare_ms") × | – |
|    the same, against the form-file floor | $(ms "$program_ms") | $(ms "$floor_ms") | $(ratio "$program_ms" "$floor_ms") × | – |
| 2. peak resident memory at that point, MiB (median), against the bare window | $(mib "$program_rss") | $(mib "$bare_rss") | $(signed_mib $((program_rss - bare_rss))) MiB | ≤ +1 MiB |
|    the same, against the form-file floor | $(mib "$program_rss") | $(mib "$floor_rss") | $(signed_mib $((program_rss - floor_rss))) MiB | – |
| 3. instructions of the first switch to the about panel | $about_ir | $floor_about_ir | +$((about_ir - floor_about_ir)) | ≤ 42987329, as with the style sheet |
|    what the program adds to it (the photograph), against a full-size decode of the photograph | $((about_ir - floor_about_ir)) | $decode_ir | $(ratio $((about_ir - floor_about_ir)) "$decode_ir") × | ≤ 0.5 × |
| 4. NewExercise, ns a call | $(per_call NewExercise) | | | – |
|    CheckAnswer, right answer, ns a call | $(per_call CheckAnswer/right) | | | – |
|    CheckAnswer, wrong answer, ns a call | $(per_call CheckAnswer/wrong) | | | – |
TABLE
sed 's/^/(/; s/$/)/' "$work/about.out"
