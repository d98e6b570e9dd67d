#!/bin/sh
# A test's own CTest entry (tests/ProgrammaDiTest.cmake.in runs each test
# through it):
#   Lettore.sh <outcomes folder> <whole run's name> <program> --gtest_filter=<test> [more]
# reads how the test went in its program's whole run of this same CTest run
# (ProgrammaIntero.<program>[/<part>], whose outcomes ProgrammaIntero.cpp
# writes, <part>.<stamp of the CTest run> in the folder), and runs it alone
# only where it neither passed nor skipped there:
#  - passed there: passes, at the cost of a grep;
#  - skipped there: prints the reason it gave there, as GoogleTest prints
#    it, and exits with the code CTest reads as the entry's skip
#    (CORVANA_CODICE_SALTO, the entry's SKIP_RETURN_CODE), as the program
#    does when the test skips alone (main.cpp); what an entry prints never
#    makes it a skip;
#  - never reached there (the whole run is not part of this CTest run, or it
#    stopped or died before the test, or its time ran out in it): runs
#    alone, the shell replaced by the program, under the entry's timeout;
#  - failed or hung there, or the run died in it: runs alone as well, and
#    if it passes or skips alone it fails all the same, saying what is
#    known (it passes or skips alone; it did not pass there, after how many
#    tests) and how to run the whole run again in its order, which
#    ProgrammaIntero.cpp reads from the outcomes the run wrote.
set -u
esiti=$1 intero=$2
shift 2
test=${2#--gtest_filter=}

# This CTest run, as ProgrammaIntero.cpp reads it: the machine's boot, and
# CTest's process id and start time (the 22nd field of its /proc stat).
timbro() {
    read -r boot </proc/sys/kernel/random/boot_id && read -r stato <"/proc/$PPID/stat" || return 1
    set -- ${stato##*") "}
    [ $# -ge 20 ] || return 1
    timbro=$boot-$PPID-${20}
}

righe=
if timbro 2>/dev/null; then
    righe=$(grep -HxF -e "in $test" -e "ok $test" -e "salta $test" -e "ko $test" -e "via $test" "$esiti"/*."$timbro" 2>/dev/null)
fi
file=${righe%%:*}
parte=${file##*/}
parte=${parte%%.*}
[ "$parte" = intero ] || intero=$intero/$parte
case $righe in
*":ok $test"*)
    echo "$test passed in $intero, the program run whole in this CTest run: see its output there"
    exit 0
    ;;
*":salta $test"*)
    echo "$test skipped in $intero, the program run whole in this CTest run, saying:"
    motivo="motivo $test " awk 'index($0, ENVIRON["motivo"]) == 1 { print substr($0, length(ENVIRON["motivo"]) + 1) }' "$file"
    echo "[  SKIPPED ] $test"
    exit "$CORVANA_CODICE_SALTO"
    ;;
*":via $test"*)
    echo "$intero ran out of time in $test: run alone"
    exec "$@"
    ;;
*":in $test"*)
    CORVANA_FALLITO_IN=$intero CORVANA_ESITI_FALLITO=$file
    export CORVANA_FALLITO_IN CORVANA_ESITI_FALLITO
    exec "$@"
    ;;
esac
exec "$@"
