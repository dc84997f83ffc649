#!/usr/bin/env bash
# Installs what building and testing the course needs on Debian 12 (skipped when present),
# then configures and builds it in ./build (or $QUILLON_BUILD_DIR): the targets named on the
# command line (scripts/run.sh names only the program), else every target.
#
# usage: scripts/setup.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core fonts-wine xvfb xauth xdotool libx11-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Says what to install by hand and stops.
cannot_install() {
  echo "scripts/setup.sh: $1, so it cannot install what the course needs." >&2
  echo "Ask an administrator to run, then run this script again:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
}

if ((${#missing[@]})); then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || cannot_install "you are not root and sudo is not installed"
    as_root=(sudo)
  fi
  command -v apt-get >/dev/null || cannot_install "apt-get is not here (this is not Debian)"
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq || cannot_install "apt-get update${as_root[*]:+ (with sudo)} failed"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
    cannot_install "apt-get install${as_root[*]:+ (with sudo)} failed"
fi

build_dir="${QUILLON_BUILD_DIR:-build}"
cmake --log-level=WARNING -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${QUILLON_BUILD_TYPE:-RelWithDebInfo}" ${QUILLON_CMAKE_ARGS:-}
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
