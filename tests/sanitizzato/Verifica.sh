#!/usr/bin/env bash
# Run by CTest (tests/CMakeLists.txt) as `Verifica.sh <case> <probe> <script>
# <ctest>`: runs the sanitized run's tests part (`<script> --prove`) on a
# folder of one CTest test, the probe (sonda/Sonda.cpp) run as a case asks,
# and checks what the script ends with and how many times it ran the test.
#  - OpzioniDelloScript: the probe under the script's own options passes;
#  - SoloIlTracerUnaVolta: the tracer dies after a passing body on the first
#    run only: the test runs twice, the run is green and names it;
#  - SoloIlTracerOgniVolta: it dies on both runs: red, said so;
#  - CorpoFallito: a failed body, then the tracer dies: red, run once;
#  - Perdita: a passing body, then a leak report: red, run once.
# The cases that need the tracer to die exit 77 (skipped) on a runtime
# that no longer misreads the TLS block.
set -uo pipefail
caso=$1 sonda=$2 script=$3 ctest=$4
PATH="$(dirname "$ctest"):$PATH"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

# The option that brings the runtime's TLS hook back, after the script's.
ritorno=":intercept_tls_get_addr=1"

if [[ $caso != OpzioniDelloScript && $caso != Perdita ]]; then
    prima=$(ASAN_OPTIONS="detect_leaks=1$ritorno" "$sonda" 2>&1)
    if ! grep -q 'Tracer caught signal' <<<"$prima"; then
        echo "this runtime's tracer survives the probe: nothing to check here"
        exit 77
    fi
fi

case $caso in
OpzioniDelloScript) corpo="exec \"$sonda\"" ;;
SoloIlTracerUnaVolta)
    corpo="if [ \$(wc -l <\"$cartella/volte\") -eq 1 ]; then ASAN_OPTIONS=\"\$ASAN_OPTIONS$ritorno\"; fi; exec \"$sonda\"" ;;
SoloIlTracerOgniVolta) corpo="ASAN_OPTIONS=\"\$ASAN_OPTIONS$ritorno\" exec \"$sonda\"" ;;
CorpoFallito) corpo="ASAN_OPTIONS=\"\$ASAN_OPTIONS$ritorno\" exec \"$sonda\" fallito" ;;
Perdita) corpo="exec \"$sonda\" perdita" ;;
*)
    echo "unknown case $caso" >&2
    exit 2
    ;;
esac
printf 'echo . >>"%s/volte"\n%s\n' "$cartella" "$corpo" >"$cartella/caso.sh"
printf 'add_test([=[Sonda.%s]=] "/bin/sh" "%s/caso.sh")\n' "$caso" "$cartella" >"$cartella/CTestTestfile.cmake"

"$script" --prove "$cartella" >"$cartella/uscita" 2>&1
esito=$?
volte=$(wc -l <"$cartella/volte")
ultima=$(tail -n 1 "$cartella/uscita")

atteso() { # exit (0 or red), runs, last line
    local verde=$1 attese=$2 riga=$3
    if { [[ $verde == 0 ]] && ((esito != 0)); } || { [[ $verde == rosso ]] && ((esito == 0)); } ||
        ((volte != attese)) || [[ $ultima != "$riga" ]]; then
        echo "case $caso: the script ended $esito after running the test $volte times, its last line:"
        echo "  $ultima"
        echo "wanted: $verde after $attese, with «$riga». What it printed:"
        cat "$cartella/uscita"
        exit 1
    fi
}

case $caso in
OpzioniDelloScript) atteso 0 1 "Sanitized run: green" ;;
SoloIlTracerUnaVolta)
    atteso 0 2 "Sanitized run: green; run once more after LeakSanitizer's tracer died at exit with the body passed: Sonda.$caso" ;;
SoloIlTracerOgniVolta)
    atteso rosso 2 "Sanitized run: Sonda.$caso failed again when run once more after LeakSanitizer's tracer died at exit" ;;
CorpoFallito | Perdita) atteso rosso 1 "Sanitized run: failed: Sonda.$caso" ;;
esac
echo "case $caso: as wanted"
