#!/usr/bin/env bash
# Installs the Debian packages the game needs, when any is missing.
set -euo pipefail
pacchetti=(cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev libsqlcipher-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core clang-format universal-ctags)
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
if ((${#mancanti[@]})); then
  echo "Installo i pacchetti mancanti: ${mancanti[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${mancanti[@]}" >/dev/null
fi
