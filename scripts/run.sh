#!/usr/bin/env bash
# Sets up and builds the course (the program and its pictures only: the tests, benchmarks and
# tools build with scripts/test.sh), then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh quillon
exec "${QUILLON_BUILD_DIR:-build}/bin/quillon" "$@"
