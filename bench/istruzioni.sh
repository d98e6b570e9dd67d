#!/usr/bin/env bash
# Two builds of the simulator side by side on the same run: the
# instructions of the whole process, counted by valgrind's callgrind (the
# same count, to a few parts in ten thousand, run after run and whatever the
# machine's load), and those of the functions asked for, their callees
# included; with --cpu, also the CPU time of native runs taken in pairs, one
# build then the other, in turn.
# A benchmark, not a test: CTest never runs it. Needs valgrind (its
# callgrind_annotate too) and /usr/bin/time.
#
#   bench/istruzioni.sh [--funzione TEXT]... [--cpu N] GAME_A GAME_B [-- SIM_OPTIONS]
#
#   GAME_A, GAME_B  two installation folders (a worktree's build/game), each
#                   with its corvana-sim; B's figures are given against A's
#   SIM_OPTIONS     the simulator's, --seed 7 --seasons 1 when none
#   --funzione      a text of a function's name as callgrind shows it
#                   ("bloccoCampionato", "corvana::ElaboraGiornata("): the
#                   inclusive count of the costliest function whose name
#                   holds it (none when the compiler inlined it)
#   --cpu N         N pairs of native runs, the order of the pair swapped
#                   each time; the median user + system seconds of each
#
# Example: a season with its end on seed 7, this worktree against an older
# commit's (git worktree add ../vecchio 3cfeb17, then scripts/costruisci.sh
# gioco there):
#   bench/istruzioni.sh --funzione bloccoCampionato ../vecchio/build/game build/game
# Under callgrind such a season takes some minutes; the two builds run at
# once.
set -euo pipefail

funzioni=()
coppie=0
while [ $# -gt 0 ]; do
  case "$1" in
    --funzione) funzioni+=("$2"); shift 2 ;;
    --cpu) coppie="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; exit 0 ;;
    *) break ;;
  esac
done
if [ $# -lt 2 ]; then
  echo "uso: $0 [--funzione TESTO]... [--cpu N] GIOCO_A GIOCO_B [-- OPZIONI_SIM]" >&2
  exit 2
fi
giochi=("$(cd "$1" && pwd)" "$(cd "$2" && pwd)")
shift 2
[ "${1:-}" = "--" ] && shift
opzioni=("$@")
[ ${#opzioni[@]} -eq 0 ] && opzioni=(--seed 7 --seasons 1)
for g in "${giochi[@]}"; do
  [ -x "$g/corvana-sim" ] || { echo "$g/corvana-sim non esiste" >&2; exit 2; }
done

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
# Qt's hash seed fixed: the same run walks its hashes in the same order.
export QT_HASH_SEED=0

# Both builds under callgrind at once; each run's career goes to a
# temporary folder of its own.
for i in 0 1; do
  valgrind --tool=callgrind --callgrind-out-file="$lavoro/cg$i" "${giochi[$i]}/corvana-sim" "${opzioni[@]}" \
    >"$lavoro/out$i" 2>"$lavoro/err$i" &
  pid[$i]=$!
done
for i in 0 1; do
  if ! wait "${pid[$i]}"; then
    echo "corvana-sim di ${giochi[$i]} fallito:" >&2
    tail -5 "$lavoro/out$i" "$lavoro/err$i" >&2
    exit 1
  fi
done

totale() { sed -n 's/^totals: //p' "$1"; }
# The inclusive count of the costliest function whose name holds $2.
inclusivo() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk -v t="$2" 'n == "" && index($0, t) && $1 ~ /^[0-9,]+$/ { n = $1; gsub(",", "", n) } END { print n }'
}
milioni() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }
rapporto() { awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0) printf "%.3f×", b / a; else print "-" }'; }

echo "corvana-sim ${opzioni[*]}"
echo "A: ${giochi[0]}"
echo "B: ${giochi[1]}"
a=$(totale "$lavoro/cg0")
b=$(totale "$lavoro/cg1")
printf '%-40s %16s %16s %10s\n' "istruzioni" "A" "B" "B/A"
printf '%-40s %16s %16s %10s\n' "processo intero" "$(milioni "$a")" "$(milioni "$b")" "$(rapporto "$a" "$b")"
for f in "${funzioni[@]}"; do
  fa=$(inclusivo "$lavoro/cg0" "$f")
  fb=$(inclusivo "$lavoro/cg1" "$f")
  printf '%-40s %16s %16s %10s\n' "$f" "${fa:+$(milioni "$fa")}" "${fb:+$(milioni "$fb")}" \
    "$([ -n "$fa" ] && [ -n "$fb" ] && rapporto "$fa" "$fb")"
done
for i in 0 1; do
  grep -E "^(SIM |Anomalie)" "$lavoro/out$i" | sed "s/^/$( [ $i = 0 ] && echo A || echo B ): /"
done

[ "$coppie" -gt 0 ] || exit 0
# Paired CPU time: each pair runs both builds one after the other, the
# order swapped from one pair to the next.
cpu() { /usr/bin/time -f '%U %S' -o "$lavoro/tempo" "$1/corvana-sim" "${opzioni[@]}" >/dev/null 2>&1; awk '{ print $1 + $2 }' "$lavoro/tempo"; }
: >"$lavoro/cpu0"
: >"$lavoro/cpu1"
for ((k = 0; k < coppie; k++)); do
  if ((k % 2 == 0)); then ordine=(0 1); else ordine=(1 0); fi
  for i in "${ordine[@]}"; do cpu "${giochi[$i]}" >>"$lavoro/cpu$i"; done
done
mediana() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ma=$(mediana "$lavoro/cpu0")
mb=$(mediana "$lavoro/cpu1")
printf '%-40s %15ss %15ss %10s\n' "CPU, mediana di $coppie coppie" "$ma" "$mb" "$(rapporto "$ma" "$mb")"
