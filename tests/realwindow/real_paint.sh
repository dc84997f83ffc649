#!/usr/bin/env bash
# Runs quillon-real-paint in the real window: a virtual X server of its own, the xcb platform,
# real pointer input through xdotool. Status 77 (skipped) when Xvfb or xdotool is missing.
#
# usage: real_paint.sh PATH/TO/quillon-real-paint [PAGE...]
set -uo pipefail

program=${1:?usage: real_paint.sh PATH/TO/quillon-real-paint [PAGE...]}
shift
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "real-paint: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
finish() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

. "$(dirname "$0")/../xserver.sh"
start_virtual_server "$work" || { echo "real-paint: Xvfb did not start"; exit 1; }
unset WAYLAND_DISPLAY
# A run that could not connect to the server at all (the server, not the program, at fault) is
# tried again once on a new server.
for attempt in 1 2; do
  QT_QPA_PLATFORM=xcb "$program" "$@" 2>&1 | tee "$work/run.log"
  status=${PIPESTATUS[0]}
  [ "$status" = 0 ] && exit 0
  could_not_connect "$work/run.log" && [ "$attempt" = 1 ] || exit "$status"
  echo "real-paint: could not connect to the server; starting both again"
  restart_virtual_server "$work" || { echo "real-paint: Xvfb did not start"; exit 1; }
done
