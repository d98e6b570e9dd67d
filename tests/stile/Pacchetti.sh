#!/usr/bin/env bash
# The README's list of what ./play and ./test install names, as `name`,
# every package scripts/dipendenze.sh installs.
#
#   Pacchetti.sh README DIPENDENZE
set -euo pipefail
leggimi=$1
dipendenze=$2
# the script's list, read from its own words
pacchetti=()
eval "$(sed -n '/^pacchetti=(/,/)/p' "$dipendenze")"
if ((${#pacchetti[@]} == 0)); then
  echo "nessun pacchetto letto in $dipendenze (pacchetti=(...))" >&2
  exit 2
fi
mancanti=()
for p in "${pacchetti[@]}"; do
  grep -qF "\`$p\`" "$leggimi" || mancanti+=("$p")
done
if ((${#mancanti[@]})); then
  echo "$leggimi non nomina questi pacchetti, che $dipendenze installa: ${mancanti[*]}" >&2
  exit 1
fi
echo "$leggimi nomina tutti i ${#pacchetti[@]} pacchetti che $dipendenze installa"
