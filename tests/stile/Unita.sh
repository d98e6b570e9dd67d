#!/usr/bin/env bash
# The rule that lets a folder's sources be compiled together as one unit
# (cmake/Corvana.cmake, corvana_unita), read with universal-ctags on every
# folder of src/, tools/ and tests/: no two .cpp files of a folder give one
# name internal linkage (an anonymous namespace, or static at namespace
# scope) in one named namespace, or define one macro, and none has a using-directive at file scope
# other than `using namespace corvana;`. Broken, the unit stops on a
# redefinition or, worse, a call in one file takes the other file's overload.
# Names kept apart by a named namespace of each file's own (a screen's
# `namespace ranking`) are two names, as the compiler sees them.
# The whole folder is read, not only today's units: a file added to it moves
# the units' bounds.
#
#   Unita.sh SORGENTI        the tree's check
#   Unita.sh --prova         the check on probes that break each part of it
set -euo pipefail
ctags=$(command -v ctags-universal || command -v ctags || true)
if [ -z "$ctags" ] || ! "$ctags" --version 2>/dev/null | grep -q "Universal Ctags"; then
  echo "universal-ctags non trovato: installalo (apt-get install universal-ctags)" >&2
  exit 2
fi

# Prints every fault of the folders given, one a line; fails when any.
controlla() {
  local guasti=0 cartella file
  for cartella in "$@"; do
    local sorgenti=("$cartella"/*.cpp)
    # a file alone in its folder is a unit of its own
    ((${#sorgenti[@]} > 1)) || continue
    # name, file, kind, and its scope or "file:" for a file-local one; a name
    # is known by its named namespaces, the anonymous ones left out
    local doppi
    doppi=$("$ctags" --fields=+sKZ --c++-kinds=+d-l-m-p-L --extras=-q --sort=no -f - "${sorgenti[@]}" | awk -F'\t' '
      # GoogleTest'"'"'s test macros, read as functions, and its printers, which
      # must bear their names and take each its own type
      $1 ~ /^__anon/ || $1 ~ /^(TEST|TEST_F|TEST_P|TYPED_TEST|PrintTo)$/ || $1 ~ /^operator/ { next }
      {
        tipo = ""; ambito = ""; locale = 0
        for (i = 4; i <= NF; i++) {
          if ($i !~ /:/) tipo = $i
          else if ($i ~ /^scope:/) ambito = substr($i, 7)
          else if ($i == "file:") locale = 1
        }
        if (tipo == "namespace") next
        interno = (tipo == "macro") || ((ambito == "" || ambito ~ /^namespace:/) && (ambito ~ /__anon/ || locale))
        nome = ambito
        sub(/^namespace:/, "", nome)
        gsub(/__anon[0-9a-f]+(::)?/, "", nome)
        sub(/(::)?$/, "", nome)
        nome = (nome == "" ? "" : nome "::") $1
        if (interno && !((nome, $2) in visto)) { visto[nome, $2] = 1; n[nome]++; dove[nome] = dove[nome] " " $2 }
      }
      END { for (nome in n) if (n[nome] > 1) print nome ":" dove[nome] }' | sort)
    if [ -n "$doppi" ]; then
      while IFS= read -r riga; do
        echo "$cartella: due file danno lo stesso nome interno: $riga"
        guasti=1
      done <<<"$doppi"
    fi
    for file in "${sorgenti[@]}"; do
      if grep -nE '^using[[:space:]]+namespace[[:space:]]' "$file" | grep -vE ':using[[:space:]]+namespace[[:space:]]+corvana;' | sed "s|^|$file:|" | grep .; then
        guasti=1
      fi
    done
  done
  return $guasti
}

if [ "${1:-}" = "--prova" ]; then
  prova=$(mktemp -d)
  trap 'rm -rf "$prova"' EXIT
  esito=0
  # each probe: a folder with two files that break one part of the rule
  scrivi() { mkdir -p "$prova/$1" && printf '%b' "$2" >"$prova/$1/a.cpp" && printf '%b' "$3" >"$prova/$1/b.cpp"; }
  scrivi anonimo 'namespace corvana {\nnamespace {\nint conta(int x) { return x; }\n}\n}\n' \
    'namespace corvana {\nnamespace {\nint conta(double x) { return 2; }\n}\n}\n'
  scrivi statico 'namespace corvana {\nstatic const int kRiga = 3;\n}\n' 'namespace corvana {\nstatic int kRiga() { return 4; }\n}\n'
  scrivi tipo 'namespace {\nstruct Gara { int a; };\n}\n' 'namespace {\nstruct Gara { double b; };\n}\n'
  scrivi macro '#define RIGA 3\n' '#define RIGA 4\n'
  scrivi direttiva 'using namespace corvana;\nusing namespace std;\n' 'int b;\n'
  scrivi stessoambito 'namespace corvana {\nnamespace ranking {\nnamespace {\nint kRiga = 3;\n}\n}\n}\n' \
    'namespace corvana {\nnamespace ranking {\nnamespace {\nint kRiga = 4;\n}\n}\n}\n'
  scrivi ambiti 'namespace corvana {\nnamespace ranking {\nnamespace {\nint kRiga = 3;\n}\n}\n}\n' \
    'namespace corvana {\nnamespace riepilogo {\nnamespace {\nint kRiga = 4;\n}\n}\n}\n'
  scrivi pulito 'namespace corvana {\nnamespace {\nint contaA() { return 1; }\n}\nint Pubblica() { return 2; }\nstruct S { static int f(); };\n}\nusing namespace corvana;\n' \
    'namespace corvana {\nnamespace {\nint contaB() { return 1; }\n}\nint Pubblica2();\nint S::f() { return 3; }\n}\nusing namespace corvana;\nvoid g() { using namespace std; }\n'
  for caso in anonimo statico tipo macro direttiva stessoambito; do
    if controlla "$prova/$caso" >/dev/null; then
      echo "il controllo non vede il guasto della sonda $caso" >&2
      esito=1
    fi
  done
  for caso in pulito ambiti; do
    if ! controlla "$prova/$caso"; then
      echo "il controllo rifiuta la sonda pulita $caso" >&2
      esito=1
    fi
  done
  exit $esito
fi

radice=$1
# the probes of the layers and of the edge, each compiled alone (their
# targets' UNITY_BUILD is off, tests/CMakeLists.txt), are left out
mapfile -t cartelle < <(find "$radice/src" "$radice/tools" "$radice/tests" -name '*.cpp' -printf '%h\n' | sort -u |
  grep -vE '/tests/core/(strati|bordi)$')
if controlla "${cartelle[@]}"; then
  echo "${#cartelle[@]} cartelle: nessun nome interno in due file, nessuna direttiva using oltre a corvana"
else
  exit 1
fi
