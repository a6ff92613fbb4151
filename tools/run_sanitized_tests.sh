#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a
# tree of its own (build-asan/) and runs the test suite there, less the
# packaging and cross-build tests; any report, a leak included, fails the run.
# Full unwinding (in the preset) lets a leak from a system library built
# without frame pointers still be seen to come from it, and be suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers
ctest --preset sanitizers --parallel "$(nproc)"
