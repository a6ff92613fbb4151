#!/usr/bin/env bash
# The Windows program as a Windows user meets it, under Wine in an X server of
# its own, driven with real X input:
#   wine_e2e.sh BUILD_DIR DEPS_DIR OUT_DIR
# Installs the installer silently into a fresh Wine prefix, checks the files,
# the Start-menu shortcut and the entry in the list of programs, starts the
# installed Project1.exe, checks its caption and width, answers an exercise,
# presses «Помощь» and the site menu item and sees the shell's requests reach
# the browser, leaves with «Выход», uninstalls silently and checks that
# everything is gone; then unpacks the portable zip and starts it.
set -euo pipefail
build=$(realpath "$1") deps=$(realpath "$2") out=$3
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=$build/Zarnivok-$version-win64.exe
zip=$build/Zarnivok-$version-win64.zip
site=$(sed -n 's/^TRAINER_SITE_ADDRESS:STRING=//p' "$build/CMakeCache.txt")
rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    WINEPREFIX=$out/prefix wineserver -k 2>/dev/null || true
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$installer" ] && [ -f "$zip" ] || fail "build the installer and the zip first (cpack)"

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number || fail "Xvfb did not start"
export DISPLAY=":$number"

# A fresh prefix, and browsers that record what they are asked to open: Wine
# hands the default browser's addresses to winebrowser, which calls xdg-open;
# «iexplore» is a recording stand-in put where Wine keeps its own.
export WINEPREFIX=$out/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;iexplore.exe=n"
windows_path() { echo "Z:${1//\//\\}"; } # Wine's drive Z: is the Unix root
ZARNIVOK_OPENED=$(windows_path "$out/opened")
export ZARNIVOK_OPENED
recording_browser=$(find "$build" -maxdepth 3 -name recording_browser.exe | head -n 1)
[ -n "$recording_browser" ] || fail "build recording_browser.exe first"
mkdir -p "$out/bin"
cat >"$out/bin/xdg-open" <<STUB
#!/bin/sh
printf 'default %s\n' "\$*" >>"$out/opened"
STUB
chmod +x "$out/bin/xdg-open"
export PATH="$out/bin:$PATH"
wineboot -i >"$out/wine.log" 2>&1 || fail "Wine could not make its prefix"
wineserver -w
for iexplore in "$WINEPREFIX/drive_c/windows/system32/iexplore.exe" \
                "$WINEPREFIX/drive_c/Program Files/Internet Explorer/iexplore.exe"; do
    [ -e "$iexplore" ] && cp "$recording_browser" "$iexplore"
done

program_files=$WINEPREFIX/drive_c/Program\ Files/Zarnivok
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Зарнивок.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarnivok'

echo "installing $installer silently"
wine "$installer" /S >>"$out/wine.log" 2>&1 || fail "the installer failed"
wineserver -w
[ -f "$program_files/Project1.exe" ] || fail "nothing was installed into Program Files"
for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
            translations/qtbase_ru.qm libjpeg-62.dll libstdc++-6.dll Uninstall.exe; do
    [ -f "$program_files/$file" ] || fail "the installed folder lacks $file"
done
[ -f "$shortcut" ] || fail "there is no Start-menu shortcut «Зарнивок»"
wine reg query "$uninstall_key" /v DisplayName >"$out/registry.txt" 2>&1 || fail "no entry in the list of programs"
# Wine's console turns Cyrillic into «?»; its registry file keeps the UTF-16
# code units, written as \x417 and so on.
reg_escaped() { printf '%s' "$1" | iconv -t UTF-16LE | od -An -v -tx2 | tr -s ' \n' '\n\n' | sed '/^$/d; s/^0*/\\x/' | tr -d '\n'; }
grep -qF "\"DisplayName\"=\"$(reg_escaped 'Зарнивок')\"" "$WINEPREFIX/system.reg" \
    || fail "the list of programs names it otherwise: $(grep -F '"DisplayName"' "$WINEPREFIX/system.reg")"

# Where the controls are, in the window's coordinates, from the same form
# (Qt's project set-up puts a Windows build's programs beside its libraries).
render_window=$(find "$build" -maxdepth 2 -name render_window.exe | head -n 1)
[ -n "$render_window" ] || fail "build render_window.exe first"
declare -A x y
while read -r name cx cy; do x[$name]=$cx; y[$name]=$cy; done < <(QT_QPA_PLATFORM=offscreen \
    "$here/wine_run.sh" "$deps" "$WINEPREFIX" "$render_window" --where \
    Edit1 Edit2 Button1 Button3 Label3 N3 N4 2>/dev/null | tr -d '\r')
[ -n "${x[N4]:-}" ] || fail "could not learn where the controls are"

start_program() { # exe -> window id
    wine "$1" >>"$out/program.log" 2>&1 &
    pids+=($!)
    timeout 60 xdotool search --sync --onlyvisible --name '^Зарнивок$' | head -n 1
}
window=$(start_program "C:\\Program Files\\Zarnivok\\Project1.exe") || fail "the installed program showed no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window: «$(xdotool getwindowname "$window")», ${WIDTH}x${HEIGHT}"
# The designed 587 is the outer width; Wine reports a frame it does not draw,
# so the X window is the client area, a little narrower, and never wider.
[ "$WIDTH" -le 587 ] && [ "$WIDTH" -ge 561 ] || fail "the window is $WIDTH wide"

click() { xdotool mousemove --window "$window" "${x[$1]}" "${y[$1]}" click 1; sleep 0.3; }
score() { import -window "$window" -crop "200x44+$((x[Label3] - 12))+$((y[Label3] - 22))" rgb:- | sha1sum; }
opened() { [ -f "$out/opened" ] && tr -d '\r' <"$out/opened" | wc -l || echo 0; }
wait_until() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }

before=$(score)
click Edit1
xdotool type --delay 80 "1"
click Edit2
xdotool type --delay 80 "1"
click Button1
wait_until '[ "$(score)" != "$before" ]' || fail "checking an answer did not change the score"
import -window "$window" "$out/window.png"

# «Помощь» opens the site in the default browser and in Internet Explorer, the
# site menu item in Internet Explorer; Wine's winebrowser may add a slash.
click Button3
wait_until '[ "$(opened)" -ge 2 ]' || fail "«Помощь» made $(opened) requests that reached a browser, not 2"
click N4
wait_until '[ "$(opened)" -ge 3 ]' || fail "the site menu item reached no browser"
sleep 1
tr -d '\r' <"$out/opened" | sort | sed 's|/$||' >"$out/opened.sorted"
printf '%s\n' "default $site" "iexplore $site" "iexplore $site" | sed 's|/$||' \
    | diff - "$out/opened.sorted" >&2 || fail "the browsers were asked for other things"

click N3
wait_until '! xdotool search --onlyvisible --name "^Зарнивок$" >/dev/null' || fail "«Выход» did not close the window"
wineserver -w

echo "uninstalling silently"
wine "$program_files/Uninstall.exe" /S >>"$out/wine.log" 2>&1 || fail "the uninstaller failed"
wait_until '[ ! -e "$program_files" ]' || fail "files are left: $(find "$program_files" | head)"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the entry in the list of programs is left"

echo "starting the portable zip"
mkdir -p "$out/portable"
unzip -q "$zip" -d "$out/portable"
portable=$(find "$out/portable" -name Project1.exe | head -n 1)
[ -n "$portable" ] || fail "the zip holds no Project1.exe"
window=$(start_program "$portable") || fail "the unpacked program showed no window"
import -window "$window" "$out/portable.png"
echo "passed: install, window, check, both site requests, exit, uninstall, portable zip"
