#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, so that ctest can run the
# Windows tests (it is the build's CMAKE_CROSSCOMPILING_EMULATOR):
#   wine_run.sh DEPS_DIR WINE_PREFIX PROGRAM [ARG]...
# Qt's and libjpeg's libraries come from DEPS_DIR, the compiler's run-time
# libraries from the compiler. Wine's own messages are kept quiet.
set -euo pipefail
deps=$1
mkdir -p "$2"
WINEPREFIX=$(realpath "$2")
export WINEPREFIX
shift 2
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
winpthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
# Wine's drive Z: is the Unix root.
windows_path() { local p; p=$(realpath "$1"); echo "Z:${p//\//\\}"; }
export WINEPATH="$(windows_path "$deps/bin");$(windows_path "$runtime");$(windows_path "$winpthread")"
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec wine "$@"
