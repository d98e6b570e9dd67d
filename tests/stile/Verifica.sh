#!/usr/bin/env bash
# Every C and C++ file of the tree is as clang-format writes it with the
# project's .clang-format, by the version of clang-format the tree is
# formatted with (14, Debian bookworm's: another version writes some
# constructs otherwise). The files are every one git lists (tracked, and
# new ones not ignored) whose name ends as a C or C++ source, header or
# module does, in whatever folder; outside a git checkout, every such file
# under the folder but the builds'.
#
#   Verifica.sh CLANG_FORMAT VERSION FOLDER   checks the folder's files:
#       each file clang-format would change is named, and the status is 1
#   Verifica.sh CLANG_FORMAT VERSION --prova  the check itself, on a folder
#       of probes (in a git checkout and outside one): a file written badly
#       formatted fails it, in any folder and with any of those endings,
#       and the same files formatted pass
#   Verifica.sh CLANG_FORMAT VERSION --prova-versione  the skip below, with
#       a clang-format of another version and with none
#
# With a clang-format of another version than VERSION, or none, neither
# runs: the status is 77, which CTest counts as skipped, and a line says so
# and how to get the right one, so that a test run is red for the code
# alone, never for a tool's version. CMake looks for the right one
# (tests/CMakeLists.txt).
set -uo pipefail
cf=$1
versione=$2
cartella=$3

# The endings of the files it checks.
estensioni='c|cc|cpp|cxx|c\+\+|C|h|hh|hpp|hxx|h\+\+|H|inl|ipp|tpp|txx|ixx|cppm'

# Whether `$1` is the clang-format the tree is formatted with; if not, says
# so, and how to get it, on one line.
giusto() {
  local visto
  if command -v "$1" >/dev/null 2>&1; then
    "$1" --version 2>/dev/null | grep -q "version $versione\." && return 0
    visto="$1 è $("$1" --version 2>/dev/null | head -n 1)"
  elif command -v clang-format >/dev/null 2>&1; then
    visto="non c'è $1; clang-format è $(clang-format --version 2>/dev/null | head -n 1)"
  else
    visto="non c'è clang-format"
  fi
  echo "Controllo dello stile saltato: serve clang-format $versione, con cui è formattato l'albero, e $visto." \
    "Per averlo: su Debian bookworm, apt-get install clang-format-$versione (è il clang-format che scripts/dipendenze.sh installa lì);" \
    "altrove, pip install 'clang-format==$versione.*' o i pacchetti di LLVM $versione; poi cmake di nuovo, che lo cerca, e ctest."
  return 1
}

# A probe's failure: what went otherwise, and the check's output.
esito=0
mancato() {
  echo "$1 (stato $stato):" >&2
  echo "$uscita" >&2
  esito=1
}

if [ "$cartella" = "--prova-versione" ]; then
  finto=$(mktemp -d)
  trap 'rm -rf "$finto"' EXIT
  printf '#!/bin/sh\necho "Debian clang-format version %s.1.7"\n' $((versione + 5)) >"$finto/clang-format"
  chmod +x "$finto/clang-format"
  for altro in "$finto/clang-format" "$finto/nessuno"; do
    uscita=$("$0" "$altro" "$versione" "$(dirname "$0")" 2>&1)
    stato=$?
    if [ $stato -ne 77 ] || ! grep -q "^Controllo dello stile saltato: serve clang-format $versione.*apt-get install clang-format-$versione" <<<"$uscita"; then
      mancato "$altro: il controllo non è saltato dicendo come avere clang-format $versione"
    fi
  done
  [ $esito -eq 0 ] && echo "con un altro clang-format, o senza, il controllo è saltato e dice come avere il $versione"
  exit $esito
fi

giusto "$cf" || exit 77

# The C and C++ files of `$1`, each followed by a NUL, relative to it.
file_cpp() {
  if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$1" ls-files -z --cached --others --exclude-standard
  else
    (cd "$1" && find . -path './build*' -prune -o -path './.git' -prune -o -type f -printf '%P\0')
  fi | grep -zE "\.($estensioni)\$" | (cd "$1" && while IFS= read -r -d '' f; do
    # a tracked file deleted in the work tree is not there to format
    [ -f "$f" ] && printf '%s\0' "$f"
  done) | sort -z
}

# The check of the folder `$1`: what it looked at, and what clang-format would change.
controlla() {
  local elenco
  elenco=$(mktemp)
  file_cpp "$1" >"$elenco"
  local quanti
  quanti=$(tr -cd '\0' <"$elenco" | wc -c)
  if [ "$quanti" -eq 0 ]; then
    echo "nessun file C++ in $1" >&2
    rm -f "$elenco"
    return 2
  fi
  echo "$quanti file C++ controllati in $1"
  local uscita stato da_cambiare
  uscita=$(cd "$1" && xargs -0 -n 100 -P 2 "$cf" --style=file --dry-run -Werror <"$elenco" 2>&1)
  stato=$?
  rm -f "$elenco"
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

if [ "$cartella" != "--prova" ]; then
  controlla "$cartella"
  exit $?
fi

# The probes: a folder with the project's style, a file formatted, and the
# same file written to break it under each of the endings, in the sources,
# in the tests and in a folder of its own that no check names; and a badly
# formatted file where no check looks (a build's folder).
sorgenti=$(cd "$(dirname "$0")/../.." && pwd)
prova=$(mktemp -d)
trap 'rm -rf "$prova"' EXIT
brutto='int  differenza( int a,int b ){\nreturn a-b;}\n'
for modo in git cartella; do
  d="$prova/$modo"
  mkdir -p "$d/src" "$d/tests/nuova" "$d/altrove" "$d/build"
  cp "$sorgenti/.clang-format" "$d/"
  printf '/build*/\n' >"$d/.gitignore"
  printf 'int somma(int a, int b) { return a + b; }\n' >"$d/src/Buono.cpp"
  sonde=()
  cartelle=(src tests/nuova altrove)
  # written out here, not read from the check's list, so that a list that
  # leaves one out fails
  finali=(c cc cpp cxx c++ C h hh hpp hxx h++ H inl ipp tpp txx ixx cppm)
  for i in "${!finali[@]}"; do
    f="${cartelle[i % 3]}/Sonda$i.${finali[i]}"
    printf "$brutto" >"$d/$f"
    sonde+=("$f")
  done
  printf "$brutto" >"$d/build/Generato.cpp"
  if [ "$modo" = git ]; then
    # the formatted file tracked, the probes new files not added yet
    git -C "$d" init -q && git -C "$d" add .clang-format .gitignore src/Buono.cpp
  fi
  attesi=$(printf '%s\n' "${sonde[@]}" | sort)
  uscita=$(controlla "$d")
  stato=$?
  if [ $stato -ne 1 ] || [ "$(sed '1,2d' <<<"$uscita")" != "$attesi" ] || ! grep -q "^$((${#sonde[@]} + 1)) file C++" <<<"$uscita"; then
    mancato "$modo: le sonde mal formattate non fanno fallire il controllo, o non sono le sole nominate ($(echo $attesi))"
  fi
  (cd "$d" && "$cf" --style=file -i "${sonde[@]}")
  uscita=$(controlla "$d")
  stato=$?
  [ $stato -eq 0 ] || mancato "$modo: le sonde formattate fanno fallire il controllo"
done
[ $esito -eq 0 ] && echo "le sonde mal formattate, in ogni cartella e con ogni estensione, fanno fallire il controllo; formattate lo passano"
exit $esito
