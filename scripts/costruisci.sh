#!/usr/bin/env bash
# Configures and builds into build/ (the installation folder is build/game).
# Arguments starting with -D go to the configuration; the others name the
# targets to build ("gioco": the game and its installation folder;
# "corvana_da_solo": each source that follows another in its unit compiled
# alone, syntax only, which CI builds); with no target everything is built,
# the tests and benchmarks included, but corvana_da_solo.
set -euo pipefail
cd "$(dirname "$0")/.."
opzioni=()
obiettivi=()
for a in "$@"; do
  case "$a" in
    -D*) opzioni+=("$a") ;;
    *) obiettivi+=(--target "$a") ;;
  esac
done
# Each folder's sources compiled a few at a time as one unit
# (cmake/Corvana.cmake); -DCMAKE_UNITY_BUILD=OFF compiles each alone.
opzioni=(-DCMAKE_UNITY_BUILD=ON ${opzioni[@]+"${opzioni[@]}"})
# CI builds with warnings as errors.
[ "${CI:-}" = "true" ] && opzioni+=(-DCORVANA_WERROR=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release ${opzioni[@]+"${opzioni[@]}"} >/dev/null
# A job a thread; the configuration holds the compiles to what the machine's
# memory holds as well (corvana_lavori_per_memoria, cmake/Corvana.cmake).
cmake --build build -j "$(nproc)" ${obiettivi[@]+"${obiettivi[@]}"}
