#!/usr/bin/env bash
# Prints the program's costs beside the floor, a bare Qt window with the same
# form:  bench/run_bench.sh BUILD_DIR
# Instruction counts come from callgrind on the offscreen platform and repeat
# from run to run; times and memory come from plain runs and are only a guide.
set -euo pipefail
build=$1
program=$build/Project1
floor=$build/bench/floor_window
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

# A plain run: wall time until the process stops using the processor (polled
# every 5 ms; a blinking cursor is let through) and its peak resident memory.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }
plain_run() {
    local start pid last=0 cpu quiet=0 idle_at
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    idle_at=$start
    while [ "$quiet" -lt 60 ]; do
        sleep 0.005
        cpu=$(cpu_ns "$pid")
        if [ $((cpu - last)) -gt 500000 ]; then quiet=0; idle_at=$(date +%s%N); else quiet=$((quiet + 1)); fi
        last=$cpu
    done
    local rss
    rss=$(awk '/VmHWM/ {print $2}' /proc/"$pid"/status)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(((idle_at - start) / 1000000)) $rss"
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
plain_figures() { # binary -> "median_ms median_rss_kib"
    local runs=()
    for _ in 1 2 3 4 5; do runs+=("$(plain_run "$1")"); done
    printf '%s\n' "${runs[@]}" | cut -d' ' -f1 | median | tr '\n' ' '
    printf '%s\n' "${runs[@]}" | cut -d' ' -f2 | median
}

echo "measuring start-up under callgrind ..." >&2
program_ir=$(startup_instructions "$program")
floor_ir=$(startup_instructions "$floor")
echo "measuring plain runs ..." >&2
read -r program_ms program_rss < <(plain_figures "$program")
read -r floor_ms floor_rss < <(plain_figures "$floor")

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
cat <<TABLE
| what is measured | program | floor or reference | program against it | goal |
| --- | ---: | ---: | ---: | --- |
| 1. instructions from start to an idle, shown window | $program_ir | $floor_ir | $(ratio "$program_ir" "$floor_ir") × | ≤ 1.05 × |
|    wall time to idle, ms (median of 5 plain runs) | $program_ms | $floor_ms | $(ratio "$program_ms" "$floor_ms") × | – |
| 2. peak resident memory, MiB (median of 5) | $(mib "$program_rss") | $(mib "$floor_rss") | +$(mib $((program_rss - floor_rss))) MiB | ≤ +3 MiB |
| 3. instructions of the first switch to the about panel | $about_ir | $floor_about_ir | +$((about_ir - floor_about_ir)) | – |
|    what the program adds to it (the photograph), against a full-size decode of the photograph | $((about_ir - floor_about_ir)) | $decode_ir | $(ratio $((about_ir - floor_about_ir)) "$decode_ir") × | ≤ 0.5 × |
| 4. NewExercise, ns a call | $(per_call NewExercise) | | | – |
|    CheckAnswer, right answer, ns a call | $(per_call CheckAnswer/right) | | | – |
|    CheckAnswer, wrong answer, ns a call | $(per_call CheckAnswer/wrong) | | | – |
TABLE
sed 's/^/(/; s/$/)/' "$work/about.out"
