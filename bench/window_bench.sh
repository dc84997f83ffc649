#!/usr/bin/env bash
# The real-window benchmark under a virtual X server of its own (1280 x 1024):
# page switches (median and 90th percentile), start-up, memory and idle CPU.
# usage: bench/window_bench.sh BUILD_DIR [switch|startup|memory|idle|all] [-v]
set -uo pipefail
build=${1:?usage: window_bench.sh BUILD_DIR [mode] [-v]}
mode=${2:-all}
shift 2 2>/dev/null || shift $#
bench="$build/bin/quillon-window-bench"
[ -x "$bench" ] || bench="$build/bench/quillon-window-bench"
[ -x "$bench" ] || { echo "window_bench: quillon-window-bench is not built in $build"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/../tests/xserver.sh"
start_virtual_server "$work" || { echo "window_bench: Xvfb did not start"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

run() { "$bench" "$@"; }
startup() {
  for _ in 1 2 3 4 5 6 7; do
    QUILLON_LAUNCHED_NS=$(( ${EPOCHREALTIME/./} * 1000 )) "$bench" startup
  done
}
case $mode in
  switch|memory|idle) run "$mode" "$@" ;;
  startup) startup ;;
  all) run switch "$@"; startup; run memory; run idle ;;
  *) echo "window_bench: unknown mode $mode"; exit 2 ;;
esac
