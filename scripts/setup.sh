#!/usr/bin/env bash
# Installs what building and testing the course needs on Debian 12 (skipped when present),
# then configures and builds it in ./build (or $QUILLON_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra xvfb xauth xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build_dir="${QUILLON_BUILD_DIR:-build}"
cmake --log-level=WARNING -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${QUILLON_BUILD_TYPE:-RelWithDebInfo}" ${QUILLON_CMAKE_ARGS:-}
cmake --build "$build_dir" -j"$(nproc)"
