#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the game.
# Skips the work when everything is already present; uses sudo when not root.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl1.2-dev libsdl-mixer1.2-dev
  libglew-dev libgl1-mesa-dev libglu1-mesa-dev
  libfreetype-dev
  libboost1.74-dev libboost-system1.74-dev libboost-filesystem1.74-dev libboost-iostreams1.74-dev
  liblzma-dev libutfcpp-dev libvorbis-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libboost-serialization1.74-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0 mesa-utils
  fonts-dejavu-core xz-utils
  clang-14 libclang-rt-14-dev
  lua5.4 liblua5.4-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
