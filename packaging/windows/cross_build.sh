#!/usr/bin/env bash
# Builds for Windows what can be built without Qt for Windows: the trainer
# core, the Windows shell layer and the icon resource, linked into one
# executable, with every warning an error.
#   cross_build.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
cmake -S "$source" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DTRAINER_BUILD_WINDOW=OFF -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS="-Werror" >"$work.log"
cmake --build "$work" --parallel >>"$work.log"
exe=$work/packaging/windows/link_check.exe
[ "$(head -c 2 "$exe")" = MZ ] || { echo "no Windows executable was made"; exit 1; }
echo "built $exe for Windows"
