#!/usr/bin/env bash
# Runs the tests of a CTest folder, as ./test and CI do, and ends by saying
# how many tests skipped themselves or are disabled (a skip too), each with
# its reason:
#   Corsa.sh <CTest folder> [ctest's options]
# CTest tells a skip (here, an entry that exited with its SKIP_RETURN_CODE)
# and a disabled test (a GoogleTest test named DISABLED_…, an entry whose
# DISABLED property is set) in its summary ("The following tests did not
# run"), without the reason, and counts neither as failed; its JUnit record
# of the run (--output-junit) holds each with its output, where a skip's
# reason is: in GoogleTest's output, the message under its "<file>:<line>:
# Skipped" line (which Lettore.sh prints as well for a test that skipped in
# its program's whole run); in another's (a check that exits with its
# SKIP_RETURN_CODE), its last line. A disabled test's reason is "disabled".
# With CORVANA_SALTI_AMMESSI naming a file (CI's: .ci/salti-ammessi), the
# run is red for any skip or disabled test that file does not hold, as
# "<test>: <reason>" on a line of its own, the reason as this end gives it:
# a check that skips where it should run, or for another reason than the
# one the file gives, fails the run.
# The status is CTest's, or 1 for a skip not let through.
set -uo pipefail
cartella=$1
shift
# CI's list is for this run's end, not for the tests: one that runs CTest
# itself runs it without the list
ammessi=${CORVANA_SALTI_AMMESSI:-}
unset CORVANA_SALTI_AMMESSI
registro=$(mktemp)
trap 'rm -f "$registro"' EXIT
ctest --test-dir "$cartella" --output-junit "$registro" "$@"
esito=$?

# "<test>: <reason>" for each test the record tells skipped or disabled
# (not for one that did not run otherwise: a missing program, which CTest
# counts as failed).
saltati() {
  awk '
    function testo(s) {
      gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&amp;/, "\\&", s)
      return s
    }
    /^\t<testcase name="/ {
      nome = $0; sub(/^\t<testcase name="/, "", nome); sub(/".*/, "", nome); nome = testo(nome)
      saltato = 0; uscita = 0; googletest = 0; sotto = 0; motivo = ""; ultima = ""
      spento = index($0, " status=\"disabled\"") > 0
    }
    /^\t\t<skipped message="SKIP_/ { saltato = 1 }
    !uscita && /^\t\t<system-out>/ { uscita = 1; sub(/^\t\t<system-out>/, "") }
    uscita {
      finita = sub(/<\/system-out>$/, "")
      riga = testo($0)
      if (riga ~ /: Skipped$/) { googletest = 1; sotto = 1; motivo = "" }
      else if (sotto && index(riga, "[  SKIPPED ]") == 1) sotto = 0
      else if (sotto && riga != "") motivo = motivo (motivo == "" ? "" : " ") riga
      if (riga != "") ultima = riga
      if (finita) uscita = 0
    }
    /^\t<\/testcase>/ && spento { print nome ": disabled" }
    /^\t<\/testcase>/ && saltato {
      m = googletest ? motivo : ultima
      print nome ": " (m == "" ? "(no reason given)" : m)
    }
  '
}

elenco=$(saltati <"$registro")
# nothing where CTest ran no test (a listing, its help)
if grep -q '^.<testcase ' "$registro"; then
  if [ -z "$elenco" ]; then
    echo "No test skipped."
  else
    n=$(wc -l <<<"$elenco")
    echo
    echo "$n $([ "$n" -eq 1 ] && echo "test" || echo "tests") skipped, each with its reason:"
    sed 's/^/  /' <<<"$elenco"
  fi
fi

if [ -n "$ammessi" ]; then
  if [ ! -r "$ammessi" ]; then
    echo "No list of the skips CI lets through at $ammessi." >&2
    exit 2
  fi
  vietati=$(grep -vxF -f <(grep -v -e '^#' -e '^$' "$ammessi") <<<"$elenco")
  if [ -n "$vietati" ]; then
    echo
    echo "CI lets no test skip but those $ammessi names, each with its reason; these skipped otherwise:"
    sed 's/^/  /' <<<"$vietati"
    [ "$esito" -ne 0 ] || esito=1
  fi
fi
exit "$esito"
