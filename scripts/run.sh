#!/usr/bin/env bash
# Sets up and builds the course, then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec "${QUILLON_BUILD_DIR:-build}/bin/quillon" "$@"
