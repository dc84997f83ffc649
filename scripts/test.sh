#!/usr/bin/env bash
# Sets up and builds the course, then runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cd "${QUILLON_BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)"
