#!/usr/bin/env bash
# Every C++ file of the tree is as clang-format writes it with the project's
# .clang-format, by the clang-format of Debian's package (14: another
# version writes some constructs otherwise). The files are those git lists
# (tracked, and new ones not ignored), or, outside a git checkout, every one
# under the folder but the builds'.
#
#   Verifica.sh CLANG_FORMAT FOLDER  checks the folder's files: each file
#                                   clang-format would change is named, and
#                                   the status is 1
#   Verifica.sh CLANG_FORMAT --prova the check itself, on a folder of probes
#                                   (in a git checkout and outside one): a
#                                   file written badly formatted fails it,
#                                   and the same file formatted passes
set -uo pipefail
cf=$1
cartella=$2
versione=14

# The C++ files of `$1`, one a line, relative to it.
file_cpp() {
  if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$1" ls-files --cached --others --exclude-standard
  else
    (cd "$1" && find . -path './build*' -prune -o -path './.git' -prune -o -type f -print | sed 's|^\./||')
  fi | grep -E '\.(cpp|h|hpp|cc|cxx|hxx)$' | sort
}

# The check of the folder `$1`: what it looked at, and what clang-format would change.
controlla() {
  local elenco
  elenco=$(file_cpp "$1")
  if [ -z "$elenco" ]; then
    echo "nessun file C++ in $1" >&2
    return 2
  fi
  echo "$(wc -l <<<"$elenco") file C++ controllati in $1"
  local uscita stato da_cambiare
  uscita=$(cd "$1" && tr '\n' '\0' <<<"$elenco" | xargs -0 -n 100 -P 2 "$cf" --style=file --dry-run -Werror 2>&1)
  stato=$?
  da_cambiare=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$uscita" | sort -u)
  if [ -n "$da_cambiare" ]; then
    echo "clang-format $versione cambierebbe questi file (clang-format -i li sistema):"
    echo "$da_cambiare"
    return 1
  fi
  # a clang-format that failed without naming a file fails the check too
  if [ $stato -ne 0 ]; then
    echo "clang-format non ha potuto controllare i file:" >&2
    head -n 20 <<<"$uscita" >&2
    return 2
  fi
}

if ! command -v "$cf" >/dev/null 2>&1; then
  echo "clang-format non trovato ($cf): scripts/dipendenze.sh lo installa" >&2
  exit 2
fi
if ! "$cf" --version | grep -q "version $versione\."; then
  echo "serve clang-format $versione, quello del pacchetto Debian; trovato: $("$cf" --version)" >&2
  exit 2
fi

if [ "$cartella" != "--prova" ]; then
  controlla "$cartella"
  exit $?
fi

# The probes: a folder with the project's style, a file formatted and one
# written to break it, and a badly formatted file where no check looks (a
# build's folder).
sorgenti=$(cd "$(dirname "$0")/../.." && pwd)
prova=$(mktemp -d)
trap 'rm -rf "$prova"' EXIT
esito=0
for modo in git cartella; do
  d="$prova/$modo"
  mkdir -p "$d/src" "$d/build"
  cp "$sorgenti/.clang-format" "$d/"
  printf '/build*/\n' >"$d/.gitignore"
  printf 'int somma(int a, int b) { return a + b; }\n' >"$d/src/Buono.cpp"
  printf 'int  differenza( int a,int b ){\nreturn a-b;}\n' >"$d/src/Sonda.cpp"
  cp "$d/src/Sonda.cpp" "$d/build/Generato.cpp"
  if [ "$modo" = git ]; then
    # the formatted file tracked, the probe a new file not added yet
    git -C "$d" init -q && git -C "$d" add .clang-format .gitignore src/Buono.cpp
  fi
  uscita=$(controlla "$d")
  stato=$?
  if [ $stato -ne 1 ] || [ "$(tail -n 1 <<<"$uscita")" != "src/Sonda.cpp" ] || ! grep -q '^2 file C++' <<<"$uscita"; then
    echo "$modo: la sonda mal formattata non fa fallire il controllo, o non è la sola nominata (stato $stato):" >&2
    echo "$uscita" >&2
    esito=1
  fi
  "$cf" --style=file -i "$d/src/Sonda.cpp"
  uscita=$(controlla "$d")
  stato=$?
  if [ $stato -ne 0 ]; then
    echo "$modo: la sonda formattata fa fallire il controllo (stato $stato):" >&2
    echo "$uscita" >&2
    esito=1
  fi
done
[ $esito -eq 0 ] && echo "la sonda mal formattata fa fallire il controllo, formattata lo passa"
exit $esito
