#!/usr/bin/env bash
# Drives the built program in a real X server with real X input:
#   window_e2e.sh PROJECT1 RENDER_WINDOW OUT_DIR
# The window must appear with its caption; "Помощь" on a desktop with no
# browser at all must show nothing and leave the trainer working; Tab from the
# x field must reach "Проверить" (a Space there checks the answer, so the
# score changes); Space again and typing make the next exercise and its check
# from the keyboard alone; typed answers checked with a click change the score again;
# "Выход" must end the program with status 0. A screenshot is left in OUT_DIR.
set -euo pipefail
program=$1 where_tool=$2 out=$3
mkdir -p "$out"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of our own, on the first free number.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number || fail "Xvfb did not start"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

# Where the controls are, asked of the same form on the same display.
declare -A x y
while read -r name cx cy; do x[$name]=$cx; y[$name]=$cy; done \
    < <("$where_tool" --where Edit1 Edit2 Button1 Button2 Button3 Label3 N3 2>/dev/null)
[ -n "${x[N3]:-}" ] || fail "could not learn where the controls are"

# No program at all on its search path: no browser, no opener of addresses.
mkdir -p "$out/bin"
rm -f "$out"/bin/*
PATH="$out/bin" "$program" >"$out/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^zarnivok$' | head -n 1) \
    || fail "the program showed no window"
caption=$(xdotool getwindowname "$window")
[ "$caption" = "Зарнивок" ] || fail "the window's caption is «$caption»"
echo "window $window: $caption"
# Docks and task bars match the window to its desktop entry by its class.
entry=$(dirname "$0")/../../packaging/org.example.Zarnivok.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
[ "$(xdotool search --onlyvisible --class "^$wm_class\$" | head -n 1)" = "$window" ] \
    || fail "the window's class is not $wm_class, as its desktop entry says"

click() { xdotool mousemove --window "$window" "${x[$1]}" "${y[$1]}" click 1; }
score() { import -window "$window" -crop "200x44+$((x[Label3] - 12))+$((y[Label3] - 22))" rgb:- | sha1sum; }
wait_for_new_score() { # the score before
    for _ in $(seq 50); do
        [ "$(score)" != "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

click Button3
sleep 1
shown=$(xdotool search --onlyvisible --name '.' | wc -l)
[ "$shown" -eq 1 ] || fail "«Помощь» without a browser showed $((shown - 1)) more windows"
kill -0 "$program_pid" 2>/dev/null || fail "«Помощь» without a browser ended the program"

before=$(score)
click Edit1
xdotool type --delay 50 "7"
xdotool key Tab space
wait_for_new_score "$before" || fail "Tab from the x field did not reach «Проверить»"

# From here on the keyboard alone: the check gave the focus to «Ещё», whose
# Space draws the next exercise and gives it to the x field.
after_keys=$(score)
xdotool key space
sleep 0.3
xdotool type --delay 50 "1"
xdotool key Tab space
wait_for_new_score "$after_keys" || fail "type, Tab, Space, Space, type did not make a second check"

after_first=$(score)
click Button2
click Edit1
xdotool type --delay 50 "1"
click Edit2
xdotool type --delay 50 "1"
click Button1
wait_for_new_score "$after_first" || fail "checking typed answers did not change the score"
import -window "$window" "$out/window.png"

click N3
for _ in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "«Выход» did not end the program"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "passed: window, no browser, Tab order, check, exit; screenshot in $out/window.png"
