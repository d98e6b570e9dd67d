#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/, then runs every test and a simulated regular season under
# them, leak detection on. Allocations the Qt libraries keep until the
# program ends are listed in scripts/lsan.supp; every other leak fails.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANA_SANITIZE=ON -DCORVANA_BENCH=OFF >/dev/null
cmake --build build-asan -j "${CORVANA_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j "${CORVANA_JOBS:-4}" "$@"
build-asan/game/corvana-sim --seed 1 --until regular-season-end
