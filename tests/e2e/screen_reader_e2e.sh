#!/usr/bin/env bash
# The program under a real screen reader: Orca on the AT-SPI bus, speaking
# through speech-dispatcher's silent dummy module, in an X server and a D-Bus
# session of their own, with a private home. Keys go in with xdotool; what
# Orca would say is read from its debug log.
#   screen_reader_e2e.sh PROJECT1 SITE_HOST OUT_DIR
# Each key must make Orca say, in order: the x field's name when the window
# opens; «Проверить» after Tab; «Ещё» with the remark and the score after
# Space; the x field after Space; the y field after Shift+Tab; the greeting
# box after choosing «Об авторе» with Alt and the arrows; the site button
# after Tab; the x field again after «Система уравнений».
set -euo pipefail
program=$1 host=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${ZARNIVOK_SESSION:-}" ]; then
    # Start over inside a D-Bus session of our own, in an X server of our own.
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    read -r -t 10 -u "$displayfd" number || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
    status=0
    DISPLAY=":$number" ZARNIVOK_SESSION=1 dbus-run-session -- "$0" "$program" "$host" "$out/session" || status=$?
    exit $status
fi

# Everything started here ends with the test: Orca allows one of it a user,
# so a lingering one would stop the next run.
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "Orca said:" >&2
    spoken >&2
    exit 1
}

export HOME=$out/home GSETTINGS_BACKEND=memory
export XDG_RUNTIME_DIR=$out/run XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/orca" "$XDG_CONFIG_HOME/speech-dispatcher"
chmod 700 "$XDG_RUNTIME_DIR"
# Speech that goes nowhere: the dummy module, playing through libao's null driver.
echo "default_driver=null" >"$HOME/.libao"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# Orca buffers its debug log; line by line, it can be read as it goes.
printf 'import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n' \
    >"$XDG_DATA_HOME/orca/orca-customizations.py"

log=$out/orca.log
spoken() { sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p" "$log" 2>/dev/null; }
said_lines=0
# Waits until Orca says something matching the pattern, after what it said before.
expect() { # pattern what
    for _ in $(seq 100); do
        local n
        n=$(spoken | tail -n +"$((said_lines + 1))" | grep -n -m 1 -E "$1" | cut -d: -f1 || true)
        if [ -n "$n" ]; then
            said_lines=$((said_lines + n))
            echo "$2: $(spoken | sed -n "${said_lines}p")"
            sleep 0.5 # a person's pace: Orca catches up before the next key
            return 0
        fi
        sleep 0.1
    done
    fail "Orca did not say $2"
}

"${AT_SPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately >"$out/bus.log" 2>&1 &
pids+=($!)
speech-dispatcher -s -t 0 >"$out/speech.log" 2>&1 &
pids+=($!)
pgrep -u "$(id -u)" -x orca >/dev/null && { echo "FAIL: another Orca of this user is running" >&2; exit 1; }
orca --debug-file="$log" >"$out/orca.out" 2>&1 &
pids+=($!)
expect '^Screen reader on' "that it is on"

"$program" >"$out/program.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^zarnivok$' | head -n 1) \
    || fail "the program showed no window"
xdotool windowfocus "$window"
expect '^Х= text' "the x field, as the window opens"

key() { xdotool key --delay 150 "$@"; }
xdotool type --delay 100 "2"
key Tab
expect '^Проверить push button' "after Tab"
key space
expect '^Ещё push button' "after Space"
expect ' из 1\.$' "the verdict"
key space
expect '^Х= text' "after Space on «Ещё»"
key shift+Tab
expect '^Y= text' "after Shift+Tab"
key alt Right Right Return
expect '^Приветствие автора text' "after «Об авторе»"
key Tab
expect "^${host//./\\.} push button" "after Tab on the about panel"
key alt Right Return
expect '^Х= text' "after «Система уравнений»"
echo "passed: Orca names each control as it takes the focus, and tells the verdict"
