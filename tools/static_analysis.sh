#!/usr/bin/env bash
# clang-tidy (checks in .clang-tidy) and cppcheck over the project's own
# sources; any warning fails the run.
#   tools/static_analysis.sh      (in the tree of the analysis preset, build-analysis/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-analysis
cmake --preset analysis >/dev/null
# The generated form headers and meta-object files must exist before the sources are read.
cmake --build --preset analysis >/dev/null

# The Windows shell is built, with every warning an error, by the mingw-w64 test;
# the fuzzers need clang's fuzzing flags and have a tree of their own.
sources=$(git ls-files '*.cpp' | grep -v -e '^fuzz/' -e '^packaging/windows/' -e 'windows_shell.cpp')
status=0
echo "clang-tidy on $(wc -w <<<"$sources") files"
xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet <<<"$sources" >"$build/clang-tidy.log" 2>&1 || status=1
grep -E 'warning:|error:' "$build/clang-tidy.log" || true

echo "cppcheck"
cppcheck --std=c++20 --language=c++ --library=qt --library=googletest --enable=warning,performance,portability \
         --inline-suppr --error-exitcode=1 --quiet --suppress=missingIncludeSystem \
         -I trainer -I window -I window/shell $sources fuzz/*.cpp || status=1
exit $status
