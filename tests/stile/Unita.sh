#!/usr/bin/env bash
# The rule that lets a folder's sources be compiled together as one unit
# (cmake/Corvana.cmake, corvana_unita), read with universal-ctags on every
# folder of src/, tools/ and tests/. In a unit, what a file declares at
# namespace scope is seen by the files after it; so no two .cpp files of a
# folder
#  - give one name internal linkage in one namespace: an anonymous namespace
#    (one namespace in a unit), static, or a variable at namespace scope
#    (const and constexpr ones are internal by default; two of any other kind
#    are two definitions of one variable anyway); names kept apart by a named
#    namespace of each file's own (a screen's `namespace ranking`) are two
#    names, as the compiler sees them;
#  - put one enumerator in one namespace (an unscoped enum's enumerators are
#    its scope's names, anonymous enum or not);
#  - define one macro;
# no file leaves a macro it defines to the files after it: each #define of a
# .cpp file has its #undef before the file ends (`#define NDEBUG` left at
# the end of one file drops the asserts of the next; the include guards
# stand in headers, which are not in units);
# and no file has at namespace scope a using-directive other than
# `using namespace corvana;`, nor a using-declaration of a name from outside
# the namespaces the tree's headers declare (`using std::min;`): the files
# after it would see those names unqualified.
# Broken, the unit stops on a redefinition, or, worse, a call takes another
# function and nothing says so: a file-local `conta(int)` takes the call
# `conta(100)` that the next file of the unit makes to a header's
# `corvana::conta(long)`. ctags reads declarations, not which overload a call
# takes, and the compiler sees the capture only in the unit, where it is
# silent (comparing what a unit and its files alone make of their calls
# would compile every folder twice more): what both can read is the
# capture's condition, so the rule has two parts more.
#  - No file-local function (static, or in an anonymous namespace) or
#    variable at namespace scope shares its name with a function that another
#    file of its folder declares (or brings in with a using-declaration), or
#    that a header declares which the folder's files include, directly or
#    through other headers of the tree, in the file-local name's namespace or
#    one around it: there a call finds both, or the file-local one hides the
#    other. A variable counts as a function does: one holding a lambda takes
#    the call, one that cannot be called stops it.
#  - No file-local function or variable bears the name of one of the
#    standard library's common free functions (`standard` below: `abs`,
#    `sqrt`, `min`, `swap`, ...), which a call finds from any namespace: a
#    file-local `abs` in corvana takes the call `abs(-100)` that the next
#    file makes in corvana. The library's other names, and Qt's, are not
#    read.
# The whole folder is read, not only today's units: a file added to it moves
# the units' bounds. What a file needs it must include itself, which no
# reading of names can tell: target corvana_da_solo compiles alone each
# source that follows another in its unit (cmake/Corvana.cmake), and CI
# builds it after ./test (.ci/run).
#
#   Unita.sh SORGENTI        the tree's check
#   Unita.sh --prova         the check on probes that break each part of it,
#                            and the tree's check on a tree with a fault in
#                            a folder under each of src/, tools/ and tests/
#   Unita.sh --da-solo COSTRUZIONE NINJA
#                            target corvana_da_solo of build folder
#                            COSTRUZIONE compiles alone every source that
#                            follows another in a unit the build of
#                            everything compiles (what Ninja runs for each
#                            target, and the units CMake wrote); 77 for a
#                            build without units
#   Unita.sh --ci SORGENTI   CI's run (SORGENTI/.ci/run), in a copy of .ci
#                            with ./test and scripts/costruisci.sh stood in
#                            for, builds target corvana_da_solo, and is red
#                            when that build fails
set -euo pipefail

# Every source a unit of build folder $1 holds after its first, of the units
# its target "all" compiles (not a probe's), has a compile of its own in
# target corvana_da_solo, in the twin of the unit's target (target_da_solo):
# the compiles read from Ninja ($2), which lists what it runs for a target.
da_solo() {
  local costruzione=$1 ninja=$2
  tutto=$(mktemp)
  gemelli=$(mktemp)
  trap 'rm -f "$tutto" "$gemelli"' EXIT
  if ! "$ninja" -C "$costruzione" -t commands all >"$tutto" ||
    ! "$ninja" -C "$costruzione" -t commands corvana_da_solo >"$gemelli"; then
    echo "$costruzione: Ninja non legge i comandi di all e di corvana_da_solo" >&2
    return 1
  fi
  awk '
    # the file a compile command compiles ("-c FILE") and the folder of the
    # target it compiles for ("-o .../TARGET.dir/...")
    function compilato(comando, campo) {
      if (!match(comando, " " campo " [^ ]+")) return ""
      return substr(comando, RSTART + length(campo) + 2, RLENGTH - length(campo) - 2)
    }
    function target(uscita) {
      if (!match(uscita, /[^\/]+\.dir\//)) return ""
      return substr(uscita, RSTART, RLENGTH - 5)
    }
    FILENAME == ARGV[1] {
      file = compilato($0, "-c")
      if (file ~ /\/Unity\/unity_[^\/]*\.cxx$/) { unita[file] = target(compilato($0, "-o")); lette++ }
      next
    }
    {
      t = target(compilato($0, "-o"))
      if (t ~ /_da_solo$/) solo[substr(t, 1, length(t) - 8), compilato($0, "-c")] = 1
    }
    END {
      for (u in unita) {
        primo = 1
        while ((letto = (getline riga <u)) > 0) {
          if (riga !~ /^#include "/) continue
          f = riga; sub(/^#include "/, "", f); sub(/"$/, "", f)
          if (primo) { primo = 0; continue }
          seguenti++
          if (!((unita[u], f) in solo)) { print f ": compilato solo nella sua unità (" u ")"; mancanti++ }
        }
        if (letto < 0) { print u ": unità non letta"; mancanti++ }
        close(u)
      }
      if (mancanti) exit 1
      if (!lette) {
        print "nessuna unità nella costruzione (CMAKE_UNITY_BUILD=OFF): ogni sorgente vi è compilato da solo"
        exit 77
      }
      print seguenti + 0 " sorgenti dopo il primo della loro unità, ciascuno compilato anche da solo da corvana_da_solo"
    }' "$tutto" "$gemelli"
}

# CI's run, .ci/run of tree $1, in a folder of its own with a copy of .ci,
# where ./test and scripts/costruisci.sh note their arguments and succeed,
# or the latter fails when asked for corvana_da_solo: the run must ask for
# it, pass when all passes, and fail when that build does.
ci() {
  albero=$(mktemp -d)
  trap 'rm -rf "$albero"' EXIT
  cp -R "$1/.ci" "$albero/.ci"
  mkdir "$albero/scripts"
  cat >"$albero/test" <<'FINE'
#!/usr/bin/env bash
echo "./test $*" >>"$(dirname "$0")/chiamate"
FINE
  cat >"$albero/scripts/costruisci.sh" <<'FINE'
#!/usr/bin/env bash
echo "scripts/costruisci.sh $*" >>"$(dirname "$0")/../chiamate"
for a in "$@"; do
  if [ "$a" = corvana_da_solo ] && [ -e "$(dirname "$0")/../rompi" ]; then
    echo "FAILED: corvana_da_solo" >&2
    exit 1
  fi
done
FINE
  chmod +x "$albero/test" "$albero/scripts/costruisci.sh"
  local guasti=0 stato
  stato=0
  "$albero/.ci/run" >/dev/null 2>&1 || stato=$?
  if [ $stato -ne 0 ]; then
    echo ".ci/run fallisce ($stato) con ./test e la costruzione riusciti:" >&2
    cat "$albero/chiamate" >&2 2>/dev/null || true
    guasti=1
  fi
  if ! grep -qE '^scripts/costruisci\.sh (.* )?corvana_da_solo( |$)' "$albero/chiamate" 2>/dev/null; then
    echo ".ci/run non costruisce corvana_da_solo; chiama:" >&2
    cat "$albero/chiamate" >&2 2>/dev/null || true
    guasti=1
  fi
  touch "$albero/rompi"
  rm -f "$albero/chiamate"
  stato=0
  "$albero/.ci/run" >/dev/null 2>&1 || stato=$?
  if [ $stato -eq 0 ]; then
    echo ".ci/run riesce anche se la costruzione di corvana_da_solo fallisce" >&2
    guasti=1
  fi
  ((guasti == 0)) || return 1
  echo ".ci/run costruisce corvana_da_solo, ed è rosso se fallisce"
}

if [ "${1:-}" = "--da-solo" ]; then
  da_solo "$2" "$3"
  exit
fi
if [ "${1:-}" = "--ci" ]; then
  ci "$2"
  exit
fi

ctags=$(command -v ctags-universal || command -v ctags || true)
if [ -z "$ctags" ] || ! "$ctags" --version 2>/dev/null | grep -q "Universal Ctags"; then
  echo "universal-ctags non trovato: installalo (apt-get install universal-ctags)" >&2
  exit 2
fi

# The standard library's common free functions that a call finds unqualified
# from any namespace: those the C headers (<cstdlib>, <cmath>, <cstring>,
# <cctype>, <cstdio>, <ctime>) declare in the global namespace as well, and
# those of <algorithm>, <utility>, <numeric> and <iterator> that
# argument-dependent lookup finds for a call on the standard library's types.
# A list, because the library's headers cannot be read as the tree's are:
# they declare most of these through macros, and differ from one library and
# version to another. A file-local function or variable bearing one of these
# names takes, or stops, the call a file after it makes to the library's.
standard="abs labs llabs div ldiv lldiv atoi atol atoll atof strtol strtoll strtoul strtoull strtof strtod strtold
  rand srand malloc calloc realloc free exit abort atexit getenv system qsort bsearch
  fabs fmod remainder fmin fmax fdim fma sqrt cbrt hypot pow exp exp2 expm1 log log2 log10 log1p
  sin cos tan asin acos atan atan2 sinh cosh tanh asinh acosh atanh erf erfc tgamma lgamma
  floor ceil round lround llround trunc rint lrint llrint nearbyint modf frexp ldexp copysign
  isnan isinf isfinite isnormal signbit
  strlen strcmp strncmp strcpy strncpy strcat strncat strchr strrchr strstr strtok strerror
  memcpy memmove memset memcmp memchr
  isalpha isdigit isalnum isspace isupper islower ispunct isprint isxdigit toupper tolower
  printf fprintf sprintf snprintf puts fputs fopen fclose fread fwrite fflush remove rename
  time clock difftime mktime
  min max minmax clamp swap exchange sort stable_sort partial_sort nth_element find find_if find_if_not
  count count_if copy copy_if copy_n fill fill_n transform reverse rotate unique remove_if replace
  lower_bound upper_bound equal_range binary_search equal mismatch all_of any_of none_of for_each
  min_element max_element minmax_element accumulate iota reduce gcd lcm
  move forward distance next prev advance begin end size ssize data empty"

# The tags of the files given: name, file, line, kind, then the scope, "file:"
# for a name of the file's own, and the properties (static, scopedenum, ...).
etichette() {
  local errori esito=0
  errori=$(mktemp)
  "$ctags" --fields=+sKZ --fields-C++=+{properties} --c++-kinds=+d-l-m-L+N+U+p --extras=-q --sort=no -f - "$@" \
    2>"$errori" || esito=$?
  # ctags warns of every using-directive it tags, a kind it reckons a
  # reference only: nothing wrong with the file
  grep -v 'definition tag for refonly kind(using) is made' "$errori" >&2 || true
  rm -f "$errori"
  return $esito
}

# A scope as ctags writes it ("namespace:corvana::__anon3f::ranking") as the
# named namespaces it stands in ("corvana::ranking"); "::" for the global
# one. An anonymous namespace is one in a unit: a name is known by the named
# ones alone.
spazio='
  function spazioDi(ambito) {
    sub(/^[a-z]+:/, "", ambito)
    gsub(/__anon[0-9a-f]+(::)?/, "", ambito)
    sub(/(::)?$/, "", ambito)
    return ambito == "" ? "::" : ambito
  }'

# What the headers under the folders given declare at namespace scope, one a
# line: "funzione NAME HEADER NAMESPACE" for a function, "spazio NAME" for a
# namespace.
dichiarati() {
  local intestazioni
  mapfile -t intestazioni < <(find "$@" -name '*.h' | sort)
  ((${#intestazioni[@]})) || return 0
  etichette "${intestazioni[@]}" | awk -F'\t' "$spazio"'
    {
      ambito = ""
      for (i = 5; i <= NF; i++) if ($i ~ /^scope:/) ambito = substr($i, 7)
      if ($4 == "namespace" && $1 !~ /^__anon/) print "spazio " $1
      else if (($4 == "function" || $4 == "prototype") && (ambito == "" || ambito ~ /^namespace:/) && $1 !~ /^operator/)
        print "funzione " $1 " " $2 " " spazioDi(ambito)
    }' | sort -u
}

# Which header of the tree each source and header under the folders given
# includes, one "FILE HEADER" a line: the name is looked for beside the file
# first, then as the end of a header's path (every include folder of the
# build is a folder of the tree). Further arguments after "--" are headers
# every source under a tests/ folder reads first (the printers the build
# puts before each test source, tests/CMakeLists.txt).
inclusioni() {
  local radici=() forzati=()
  while (($#)) && [ "$1" != "--" ]; do radici+=("$1") && shift; done
  (($#)) && shift && forzati=("$@")
  local tutti
  tutti=$(mktemp)
  find "${radici[@]}" \( -name '*.h' -o -name '*.cpp' \) | sort >"$tutti"
  {
    xargs -d '\n' grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' <"$tutti" | awk -v elenco="$tutti" '
    BEGIN {
      while ((getline f <elenco) > 0)
        if (f ~ /\.h$/) { esiste[f] = 1; n = split(f, p, "/"); perNome[p[n]] = perNome[p[n]] " " f }
    }
    {
      file = substr($0, 1, index($0, ":") - 1)
      nome = $0; sub(/^[^"]*"/, "", nome); sub(/".*$/, "", nome)
      if (nome ~ /^\//) { if (nome in esiste) print file, nome; next }
      accanto = file; sub(/[^\/]*$/, "", accanto); accanto = accanto nome
      while (accanto ~ /[^\/]+\/\.\.\//) sub(/[^\/]+\/\.\.\//, "", accanto)
      if (accanto in esiste) { print file, accanto; next }
      n = split(nome, p, "/"); split(perNome[p[n]], candidati, " ")
      for (i in candidati) {
        c = candidati[i]
        if (substr(c, length(c) - length(nome)) == "/" nome) print file, c
      }
    }' || true
    for h in ${forzati[@]+"${forzati[@]}"}; do grep -E '/tests/.*\.cpp$' "$tutti" | sed "s|\$| $h|" || true; done
  } | sort -u
  rm -f "$tutti"
}

# Prints every fault of the folders given, one a line, reading what headers
# declare from file $1 (dichiarati) and what files include from file $2
# (inclusioni); returns 1 when any, 2 when a folder could not be read.
controlla() {
  local nomi=$1 inclusi=$2 guasti=0 cartella righe
  shift 2
  for cartella in "$@"; do
    local sorgenti=("$cartella"/*.cpp)
    # a file alone in its folder is a unit of its own
    ((${#sorgenti[@]} > 1)) || continue
    # with each #undef too, and each tag's line
    righe=$(etichette --extras=+r --fields=+nr "${sorgenti[@]}" |
      awk -F'\t' -v sorgenti="${sorgenti[*]}" -v standard="$standard" "$spazio"'
      # whether a function declared in namespace m is found with one declared
      # in namespace n, or hidden by it, where n is searched: m is n or
      # encloses it
      function contiene(m, n) { return m == n || m == "::" || index(n "::", m "::") == 1 }
      FILENAME == ARGV[1] {
        split($0, d, " ")
        if (d[1] == "spazio") spazio[d[2]] = 1
        else dichiara[d[3]] = dichiara[d[3]] " " d[2] "@" d[4]
        next
      }
      FILENAME == ARGV[2] { split($0, d, " "); include[d[1]] = include[d[1]] " " d[2]; next }
      # GoogleTest'"'"'s test macros, read as functions, and its printers, which
      # must bear their names and take each its own type
      $1 ~ /^(TEST|TEST_F|TEST_P|TYPED_TEST|PrintTo)$/ || $1 ~ /^operator/ { next }
      {
        tipo = $4; ambito = ""; locale = 0; statico = 0; delimitato = 0; riga = 0; ruolo = "def"
        for (i = 5; i <= NF; i++) {
          if ($i ~ /^scope:/) ambito = substr($i, 7)
          else if ($i == "file:") locale = 1
          else if ($i ~ /^line:/) riga = substr($i, 6) + 0
          else if ($i ~ /^roles:/) ruolo = substr($i, 7)
          else if ($i ~ /^properties:/) {
            statico = ($i ~ /[:,]static(,|$)/)
            delimitato = ($i ~ /[:,]scopedenum(,|$)/)
          }
        }
        # a macro stands from its #define to its #undef: the last of each a
        # file has
        if (tipo == "macro") {
          if (ruolo == "undef") { if (riga > tolta[$1, $2]) tolta[$1, $2] = riga; next }
          if (riga > definita[$1, $2]) definita[$1, $2] = riga
        }
        # an enum: whether its enumerators are its scope'"'"'s names, and that scope
        if (tipo == "enum") {
          completo = (ambito == "" ? "" : substr(ambito, index(ambito, ":") + 1) "::") $1
          enumDelimitato[completo] = delimitato
          enumAmbito[completo] = ambito
        }
        if (tipo == "namespace" || $1 ~ /^__anon/) next
        if (tipo == "enumerator") {
          enum = substr(ambito, index(ambito, ":") + 1)
          if (ambito !~ /^enum:/ || enumDelimitato[enum]) next
          ambito = enumAmbito[enum]
        }
        anonimo = (ambito ~ /__anon/)
        if (ambito != "" && ambito !~ /^namespace:/ && tipo != "macro") next
        if (tipo == "using") {
          if ($1 != "corvana") print "direttiva using a livello di file in " $2 ": using namespace " $1
          next
        }
        qui = spazioDi(ambito)
        if (tipo == "name") {
          # the outermost namespace the using-declaration names
          testo = $3; sub(/^\/\^[ \t]*using[ \t]+(typename[ \t]+)?(::)?/, "", testo)
          esterno = testo; sub(/::.*/, "", esterno)
          if (!(esterno in spazio)) print "dichiarazione using a livello di file in " $2 ": " $1 " da " esterno
          # and the name is declared where the declaration stands
          else if (!(($1, $2, qui) in esterne)) { esterne[$1, $2, qui] = 1; esterna[$1] = esterna[$1] " " $2 "@" qui }
          next
        }
        funzione = (tipo == "function" || tipo == "prototype")
        # ctags marks every prototype of a .cpp file as its own: a function
        # is the file'"'"'s only when static or in an anonymous namespace
        if (funzione) interno = anonimo || statico
        else interno = tipo == "macro" || anonimo || locale || tipo == "variable"
        chiave = (tipo == "macro" ? "" : (qui == "::" ? "" : qui "::")) $1
        if (interno && !((chiave, $2) in visto)) { visto[chiave, $2] = 1; n[chiave]++; dove[chiave] = dove[chiave] " " $2 }
        # a file-local variable is found by a call as a function is: it takes
        # the call when callable, and stops the unit when not
        if ((funzione && interno || tipo == "variable") && !(($1, $2, qui) in proprie)) {
          proprie[$1, $2, qui] = 1
          propria[$1] = propria[$1] " " $2 "@" qui "@" (funzione ? "funzione" : "variabile")
        }
        if (funzione && !interno && !(($1, $2, qui) in esterne)) { esterne[$1, $2, qui] = 1; esterna[$1] = esterna[$1] " " $2 "@" qui }
      }
      END {
        for (nome in n) if (n[nome] > 1) print "due file danno lo stesso nome interno: " nome ":" dove[nome]
        for (k in definita) if (!(definita[k] < tolta[k])) {
          split(k, d, SUBSEP)
          print "una macro resta definita oltre la fine del file: " d[1] ": " d[2]
        }
        split(standard, s, " ")
        for (i in s) nomeStandard[s[i]] = 1
        # the headers the folder'"'"'s files reach, and the functions they declare
        coda = sorgenti
        while (coda != "") {
          split(coda, c, " "); coda = ""
          for (i in c) {
            m = split(include[c[i]], h, " ")
            for (j = 1; j <= m; j++) if (!(h[j] in raggiunto)) { raggiunto[h[j]] = 1; coda = coda " " h[j] }
          }
        }
        for (r in raggiunto) {
          m = split(dichiara[r], f, " ")
          for (j = 1; j <= m; j++) { split(f[j], d, "@"); daHeader[d[1]] = daHeader[d[1]] " " r "@" d[2] }
        }
        # each file-local function against the functions of the same name the
        # headers reached and the other files declare
        for (nome in propria) {
          np = split(propria[nome], p, " ")
          for (k = 1; k <= np; k++) {
            split(p[k], q, "@")
            daH = ""; daF = ""
            m = split(daHeader[nome], h, " ")
            for (j = 1; j <= m; j++) { split(h[j], d, "@"); if (contiene(d[2], q[2])) daH = daH " " d[1] }
            m = split(esterna[nome], e, " ")
            for (j = 1; j <= m; j++) { split(e[j], d, "@"); if (d[1] != q[1] && contiene(d[2], q[2])) daF = daF " " d[1] }
            completo = (q[2] == "::" ? "" : q[2]) "::" nome
            chi = (q[3] == "funzione" ? "una funzione propria ha il nome di una" : "una variabile propria ha il nome di una funzione")
            if (daH != "") print chi " che un header incluso dichiara: " completo ": " q[1] " (" substr(daH, 2) ")"
            if (daF != "") print chi " che un altro file dichiara: " completo ": " q[1] " (" substr(daF, 2) ")"
            if (nome in nomeStandard) print chi " della libreria standard: " completo ": " q[1]
          }
        }
      }' "$nomi" "$inclusi" - | sort) || {
      echo "$cartella: non letta" >&2
      return 2
    }
    if [ -n "$righe" ]; then
      sed "s|^|$cartella: |" <<<"$righe"
      guasti=1
    fi
  done
  return $guasti
}

# The tree's check: every folder of src/, tools/ and tests/ with sources.
albero() {
  local radice=$1 radici lavoro cartelle esito=0
  radici=("$radice/src" "$radice/tools" "$radice/tests")
  lavoro=$(mktemp -d)
  dichiarati "${radici[@]}" >"$lavoro/dichiarati"
  inclusioni "${radici[@]}" -- "$radice/tests/support/Stampa.h" >"$lavoro/inclusioni"
  # the probes of the layers and of the edge, each compiled alone (their
  # targets' UNITY_BUILD is off, tests/CMakeLists.txt), are left out
  mapfile -t cartelle < <(find "${radici[@]}" -name '*.cpp' -printf '%h\n' | sort -u |
    grep -vE '/tests/core/(strati|bordi)$')
  controlla "$lavoro/dichiarati" "$lavoro/inclusioni" "${cartelle[@]}" || esito=$?
  if ((esito == 0)); then
    echo "${#cartelle[@]} cartelle: nessun nome interno in due file, nessuna funzione o variabile propria col nome" \
      "di una funzione dichiarata altrove o della libreria standard, nessuna macro oltre il suo file," \
      "nessun using a livello di file oltre a corvana"
  fi
  rm -rf "$lavoro"
  return $esito
}

if [ "${1:-}" = "--prova" ]; then
  prova=$(mktemp -d)
  trap 'rm -rf "$prova"' EXIT
  esito=0
  # Each probe: a folder with two files and, when the part it breaks is about
  # what headers declare, a header; and what the check must say of it (none
  # for a clean probe).
  sonda() {
    local caso=$1 atteso=$2 trovato=0
    mkdir -p "$prova/$caso" && printf '%b' "$3" >"$prova/$caso/a.cpp" && printf '%b' "$4" >"$prova/$caso/b.cpp"
    if [ -n "${5:-}" ]; then printf '%b' "$5" >"$prova/$caso/Conta.h"; fi
    dichiarati "$prova/$caso" >"$prova/$caso.dichiarati"
    inclusioni "$prova/$caso" >"$prova/$caso.inclusioni"
    controlla "$prova/$caso.dichiarati" "$prova/$caso.inclusioni" "$prova/$caso" >"$prova/$caso.uscita" || trovato=$?
    if [ -z "$atteso" ] && ((trovato != 0)); then
      echo "il controllo rifiuta la sonda pulita $caso:" >&2
      cat "$prova/$caso.uscita" >&2
      esito=1
    elif [ -n "$atteso" ] && { ((trovato != 1)) || ! grep -qF "$atteso" "$prova/$caso.uscita"; }; then
      echo "il controllo non vede il guasto della sonda $caso ($atteso)" >&2
      esito=1
    fi
  }
  sonda anonimo "stesso nome interno: corvana::conta:" 'namespace corvana {\nnamespace {\nint conta(int x) { return x; }\n}\n}\n' \
    'namespace corvana {\nnamespace {\nint conta(double x) { return 2; }\n}\n}\n'
  sonda statico "stesso nome interno: corvana::kRiga:" 'namespace corvana {\nstatic const int kRiga = 3;\n}\n' \
    'namespace corvana {\nstatic int kRiga() { return 4; }\n}\n'
  sonda costante "stesso nome interno: corvana::kRiga:" 'namespace corvana {\nconst int kRiga = 3;\n}\n' \
    'namespace corvana {\nconstexpr double kRiga = 4;\n}\n'
  sonda tipo "stesso nome interno: Gara:" 'namespace {\nstruct Gara { int a; };\n}\n' 'namespace {\nstruct Gara { double b; };\n}\n'
  sonda enumeratore "stesso nome interno: corvana::Primo:" 'namespace corvana {\nnamespace {\nenum { Primo, Secondo };\n}\n}\n' \
    'namespace corvana {\nenum { Terzo, Primo };\n}\n'
  sonda macro "stesso nome interno: RIGA:" '#define RIGA 3\n' '#define RIGA 4\n'
  # a name is known by the named namespaces it stands in: two files may each
  # keep one of their own in a namespace of their own, not in one namespace
  sonda stesso_spazio "stesso nome interno: corvana::ranking::kRiga:" \
    'namespace corvana {\nnamespace ranking {\nnamespace {\nint kRiga = 3;\n}\n}\n}\n' \
    'namespace corvana {\nnamespace ranking {\nnamespace {\nint kRiga = 4;\n}\n}\n}\n'
  sonda spazi_diversi "" 'namespace corvana {\nnamespace ranking {\nnamespace {\nint kRiga = 3;\n}\n}\n}\n' \
    'namespace corvana {\nnamespace riepilogo {\nnamespace {\nint kRiga = 4;\n}\n}\n}\n'
  sonda direttiva "using namespace std" 'using namespace corvana;\nusing namespace std;\n' 'int b;\n'
  sonda direttiva_rientrata "using namespace std" 'namespace corvana {\n    using namespace std;\n}\n' 'int b;\n'
  sonda dichiarazione "min da std" '#include <algorithm>\nusing std::min;\n' 'int b;\n'
  # the silent one: in one unit, a.cpp first, b.cpp's conta(100) takes
  # a.cpp's conta(int) and gives 3; alone it takes the header's and gives 100
  sonda cattura "header incluso dichiara: corvana::conta:" \
    'namespace corvana {\nnamespace {\nlong conta(int) { return 3; }\n}\nlong contaA() { return conta(1); }\n}\n' \
    '#include "Conta.h"\nnamespace corvana {\nlong contaB() { return conta(100); }\n}\n' 'namespace corvana {\nlong conta(long x);\n}\n'
  # and with the function the call meant defined in the other file
  sonda cattura_da_un_altro_file "altro file dichiara: corvana::conta:" \
    'namespace corvana {\nstatic long conta(int) { return 3; }\nlong contaA() { return conta(1); }\n}\n' \
    'namespace corvana {\nlong conta(long x) { return x; }\nlong contaB() { return conta(100); }\n}\n'
  # in a namespace inside the header's, the file-local function hides the
  # header's from a call made there
  sonda cattura_da_dentro "header incluso dichiara: corvana::ranking::conta:" \
    'namespace corvana::ranking {\nnamespace {\nlong conta(int) { return 3; }\n}\nlong contaA() { return conta(1); }\n}\n' \
    '#include "Conta.h"\nnamespace corvana::ranking {\nlong contaB() { return conta(100); }\n}\n' \
    'namespace corvana {\nlong conta(long x);\n}\n'
  # and with the function the call meant brought to the global namespace by
  # a using-declaration of the other file
  sonda cattura_per_dichiarazione "altro file dichiara: ::Aiuto:" \
    'namespace {\nvoid Aiuto(int) {}\n}\nvoid g() { Aiuto(1); }\n' \
    '#include "Conta.h"\nusing corvana::test::Aiuto;\nvoid h() { Aiuto(1); }\n' \
    'namespace corvana::test {\nvoid Aiuto(long);\n}\n'
  # a file-local variable holding a lambda: in one unit b.cpp's conta(100)
  # takes it and gives 3; alone it takes the header's and gives 100
  sonda variabile "variabile propria ha il nome di una funzione che un header incluso dichiara: corvana::ranking::conta:" \
    'namespace corvana::ranking {\nnamespace {\nconst auto conta = [](long) -> long { return 3; };\n}\nlong contaA() { return conta(1); }\n}\n' \
    '#include "Conta.h"\nnamespace corvana::ranking {\nlong contaB() { return conta(100); }\n}\n' \
    'namespace corvana {\nlong conta(long x);\n}\n'
  # one that cannot be called stops b.cpp's call in the unit
  sonda variabile_non_chiamabile "variabile propria ha il nome di una funzione che un altro file dichiara: corvana::conta:" \
    'namespace corvana {\nnamespace {\nconst long conta = 3;\n}\n}\n' \
    'namespace corvana {\nlong conta(long x) { return x; }\nlong contaB() { return conta(100); }\n}\n'
  # a file-local abs: in one unit b.cpp's abs(-100) takes it and gives 3;
  # alone it takes the C library's and gives 100
  sonda standard "funzione propria ha il nome di una della libreria standard: corvana::abs:" \
    'namespace corvana {\nnamespace {\nint abs(int) { return 3; }\n}\nint assolutoA() { return abs(-1); }\n}\n' \
    '#include <cstdlib>\nnamespace corvana {\nint assolutoB() { return abs(-100); }\n}\n'
  sonda variabile_standard "variabile propria ha il nome di una funzione della libreria standard: ::max:" \
    'static const auto max = [](int a, int b) { return a + b; };\n' 'int b;\n'
  # NDEBUG left defined: in one unit b.cpp's assert checks nothing
  sonda macro_rimasta "una macro resta definita oltre la fine del file: NDEBUG: " \
    'int unoA() { return 1; }\n#define NDEBUG\n' '#include <cassert>\nint controllaB(int x) {\n    assert(x > 0);\n    return x;\n}\n'
  # and one defined anew after its #undef
  sonda macro_ridefinita "una macro resta definita oltre la fine del file: RIGA: " \
    '#define RIGA 3\nint a = RIGA;\n#undef RIGA\n#define RIGA 4\n' 'int b;\n'
  # a file-local variable or function whose name neither the folder nor the
  # standard library gives a function, or named as a header's function in a
  # namespace whose calls it cannot reach; a macro gone before its file ends
  sonda propri_puliti "" \
    'namespace corvana {\nnamespace {\nconst auto contaLocale = [](long) -> long { return 3; };\nint assoluto(int x) { return x; }\nint maxRiga(int x) { return x; }\n}\n}\nnamespace corvana::riepilogo {\nnamespace {\nconst long conta = 3;\n}\n}\n#define RIGA 3\nint a = RIGA;\n#undef RIGA\n#define RIGA 4\nint c = RIGA;\n#undef RIGA\n' \
    '#include "Conta.h"\n#include <cstdlib>\nnamespace corvana::ranking {\nlong contaB() { return conta(100) + abs(-1); }\n}\n#undef NDEBUG\n' \
    'namespace corvana::ranking {\nlong conta(long x);\n}\n'
  sonda pulito "" \
    'namespace corvana {\nnamespace {\nint contaA() { return 1; }\nenum class Esito { Primo };\n}\nint Pubblica() { return 2; }\nstruct S { static int f(); enum { Primo }; };\nextern const int kComune;\n}\nusing namespace corvana;\nusing corvana::test::Aiuto;\n' \
    '#include "Conta.h"\nnamespace corvana {\nnamespace {\nint contaB() { return conta(1); }\nenum class Altro { Primo };\n}\nint Pubblica2();\nint S::f() { return 3; }\nint Pubblica();\n}\nusing namespace corvana;\nvoid g() { using namespace std; using std::min; }\n' \
    'namespace corvana {\nlong conta(long x);\nnamespace test {\nvoid Aiuto();\n}\n}\n'
  # a file-local function named as one a header declares in a namespace whose
  # calls it cannot take
  sonda altro_spazio "" 'namespace corvana::ranking {\nnamespace {\nlong conta(int) { return 3; }\n}\n}\n' \
    '#include "Conta.h"\nnamespace corvana::riepilogo {\nlong contaB() { return conta(100); }\n}\n' \
    'namespace corvana::riepilogo {\nlong conta(long x);\n}\n'
  # a file-local function named as one a header declares that no file of the
  # folder includes
  sonda non_incluso "" 'namespace corvana {\nnamespace {\nlong conta(int) { return 3; }\n}\n}\n' 'int b;\n' \
    'namespace corvana {\nlong conta(long x);\n}\n'
  # The tree's check reads src/, tools/ and tests/: on a tree with one fault
  # in a folder under each, it must name the three.
  for radice in src tools tests; do
    mkdir -p "$prova/albero/$radice/cartella"
    printf 'static int kGuasto = 1;\n' >"$prova/albero/$radice/cartella/a.cpp"
    printf 'static int kGuasto = 2;\n' >"$prova/albero/$radice/cartella/b.cpp"
  done
  uscita=$(albero "$prova/albero" || true)
  for radice in src tools tests; do
    if ! grep -q "^$prova/albero/$radice/cartella: due file danno lo stesso nome interno: kGuasto" <<<"$uscita"; then
      echo "il controllo dell'albero non legge $radice/" >&2
      esito=1
    fi
  done
  exit $esito
fi

albero "$1"
