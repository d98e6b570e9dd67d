#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/, then runs every test and a simulated regular season under
# them, leak detection on. Allocations the Qt libraries keep until the
# program ends are listed in scripts/lsan.supp; every other leak fails.
# A test whose body passed and whose only failure is LeakSanitizer's own
# tracer dying at exit (no report of any sanitizer) is run once more, and
# the summary names it; any other failure stays red.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANA_SANITIZE=ON -DCORVANA_BENCH=OFF >/dev/null
cmake --build build-asan -j "${CORVANA_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen

# What a test printed in the last run, from CTest's log.
uscita_del_test() {
    awk -v nome="$1" '
        $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); dentro = ($0 == nome); next }
        dentro && $0 == "<end of output>" { dentro = 0 }
        dentro' build-asan/Testing/Temporary/LastTest.log
}

# Only the tracer died: the body passed, the tracer said so, no sanitizer
# reported anything.
solo_il_tracer() {
    local uscita
    uscita=$(uscita_del_test "$1")
    grep -q '^\[  PASSED  \]' <<<"$uscita" && ! grep -q '^\[  FAILED  \]' <<<"$uscita" &&
        grep -q 'Tracer caught signal' <<<"$uscita" && grep -q 'LeakSanitizer has encountered a fatal error' <<<"$uscita" &&
        ! grep -Eq 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: ' <<<"$uscita"
}

ripetuti=()
if ! ctest --test-dir build-asan --output-on-failure -j "${CORVANA_JOBS:-4}" "$@"; then
    falliti=()
    while IFS= read -r riga; do falliti+=("${riga#*:}"); done <build-asan/Testing/Temporary/LastTestsFailed.log
    altri=()
    for t in "${falliti[@]}"; do
        if solo_il_tracer "$t"; then ripetuti+=("$t"); else altri+=("$t"); fi
    done
    if ((${#altri[@]})); then
        echo "Sanitized run: failed: ${altri[*]}" >&2
        exit 1
    fi
    for t in "${ripetuti[@]}"; do
        if ! ctest --test-dir build-asan --output-on-failure -R "^${t//./\\.}\$"; then
            echo "Sanitized run: ${t} failed again when run once more after LeakSanitizer's tracer died at exit" >&2
            exit 1
        fi
    done
fi
build-asan/game/corvana-sim --seed 1 --until regular-season-end
if ((${#ripetuti[@]})); then
    echo "Sanitized run: green; run once more after LeakSanitizer's tracer died at exit with the body passed: ${ripetuti[*]}"
else
    echo "Sanitized run: green"
fi
