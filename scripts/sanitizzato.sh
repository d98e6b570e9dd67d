#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/, then runs every test and a simulated regular season under
# them, leak detection on. Allocations the Qt libraries keep until the
# program ends are listed in scripts/lsan.supp; every other leak fails.
# A test whose body passed and whose only failure is LeakSanitizer's own
# tracer dying at exit (no report of any sanitizer) is run once more, and
# the summary names it; any other failure stays red.
#
#   scripts/sanitizzato.sh [ctest options]
#   scripts/sanitizzato.sh --prove <folder> [ctest options]
#       only the tests of an already built folder, under the same options
#       and with the same second run, and no simulated season
set -euo pipefail
cd "$(dirname "$0")/.."
# intercept_tls_get_addr=0: GCC 12's runtime (up to GCC 13) takes a dynamic
# TLS block that the C library's malloc placed 16 bytes into a page for the
# header older C libraries put before such blocks, and reads the allocator's
# own words there as the block's start and size. LeakSanitizer's tracer then
# scans that range at exit and dies («Tracer caught signal 11»), whenever a
# live thread's block lands there, which the heap's history alone decides
# (tests/sanitizzato/sonda/Sonda.cpp makes it land there). Without the hook
# the blocks are still scanned, as heap blocks the C library's thread
# vector points at.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen

# What a test printed in the last run of folder $1, from CTest's log.
uscita_del_test() {
    awk -v nome="$2" '
        $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); dentro = ($0 == nome); next }
        dentro && $0 == "<end of output>" { dentro = 0 }
        dentro' "$1/Testing/Temporary/LastTest.log"
}

# Only the tracer died: the body passed, the tracer said so, no sanitizer
# reported anything.
solo_il_tracer() {
    local uscita
    uscita=$(uscita_del_test "$1" "$2")
    grep -q '^\[  PASSED  \]' <<<"$uscita" && ! grep -q '^\[  FAILED  \]' <<<"$uscita" &&
        grep -q 'Tracer caught signal' <<<"$uscita" && grep -q 'LeakSanitizer has encountered a fatal error' <<<"$uscita" &&
        ! grep -Eq 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: ' <<<"$uscita"
}

# Runs the tests of folder $1 (further words go to CTest); a test that only
# lost the tracer runs once more and lands in `ripetuti`. Any other failure,
# or a second one, ends the script red.
ripetuti=()
prove() {
    local cartella=$1
    shift
    if ctest --test-dir "$cartella" --output-on-failure -j "${CORVANA_JOBS:-4}" "$@"; then
        return 0
    fi
    local falliti=() altri=() riga t
    while IFS= read -r riga; do falliti+=("${riga#*:}"); done <"$cartella/Testing/Temporary/LastTestsFailed.log"
    for t in "${falliti[@]}"; do
        if solo_il_tracer "$cartella" "$t"; then ripetuti+=("$t"); else altri+=("$t"); fi
    done
    if ((${#altri[@]})); then
        echo "Sanitized run: failed: ${altri[*]}" >&2
        exit 1
    fi
    for t in "${ripetuti[@]}"; do
        if ! ctest --test-dir "$cartella" --output-on-failure -R "^${t//./\\.}\$"; then
            echo "Sanitized run: ${t} failed again when run once more after LeakSanitizer's tracer died at exit" >&2
            exit 1
        fi
    done
}

riassunto() {
    if ((${#ripetuti[@]})); then
        echo "Sanitized run: green; run once more after LeakSanitizer's tracer died at exit with the body passed: ${ripetuti[*]}"
    else
        echo "Sanitized run: green"
    fi
}

if [[ ${1:-} == --prove ]]; then
    cartella=${2:?"--prove needs the folder of built tests"}
    shift 2
    prove "$cartella" "$@"
    riassunto
    exit 0
fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANA_SANITIZE=ON -DCORVANA_BENCH=OFF >/dev/null
cmake --build build-asan -j "${CORVANA_JOBS:-$(nproc)}"
prove build-asan "$@"
build-asan/game/corvana-sim --seed 1 --until regular-season-end
riassunto
