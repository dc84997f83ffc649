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
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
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
