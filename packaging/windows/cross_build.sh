#!/usr/bin/env bash
# Builds for Windows what can be built without Qt for Windows: the trainer
# core, the Windows shell layer and the icon resource, then links them.
#   cross_build.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
cmake -S "$source" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DTRAINER_BUILD_WINDOW=OFF -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" >"$work.log"
cmake --build "$work" --parallel >>"$work.log"
x86_64-w64-mingw32-windres "$source/packaging/windows/Project1.rc" -O coff -o "$work/Project1.res.o"

# Everything the program asks of the trainer and the shell must link.
cat >"$work/link_check.cpp" <<'CPP'
#include "answer_check.h"
#include "exercise.h"
#include "platform_shell.h"
#include "site_actions.h"

int main(int argc, char**)
{
    trainer::TrainerState state;
    trainer::ClockSeededRandom random;
    trainer::StartRun(state, random);
    trainer::CheckAnswer(state, "1", "1");
    PlatformShell shell;
    if (argc > 1)
        OpenSiteDefault(shell, 0, "https://example.org");
}
CPP
x86_64-w64-mingw32-g++ -std=c++20 -Wall -Wextra -Werror -static -mwindows -I"$source/trainer" -I"$source/window/shell" \
    "$work/link_check.cpp" "$work/Project1.res.o" "$work/window/shell/libshell.a" "$work/trainer/libtrainer.a" \
    -lshell32 -o "$work/link_check.exe"
[ "$(head -c 2 "$work/link_check.exe")" = MZ ] || { echo "no Windows executable was made"; exit 1; }
echo "built $work/link_check.exe for Windows"
