# Sourced by the real-window checks: starts a virtual X server of their own.
#
# start_virtual_server WORKDIR: sets xvfb_pid and exports DISPLAY; status 1 (after printing
# the server's log) when no server would start. The server picks a free display and tells its
# number; -noreset keeps it from resetting (and dropping a client that connects at that
# moment) when its last client goes. Another server starting at the same moment can take
# that display from under it, so a server that does not answer is replaced. Needs xdotool.

start_one_server() {
  local work=$1
  : >"$work/display"
  Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || return 1
  export DISPLAY=":$(head -n1 "$work/display")"
  for _ in $(seq 200); do
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

# A program that could not connect to the server at all: its log (file $1) says so.
could_not_connect() { grep -q "could not connect to display" "$1"; }

# Ends the server and starts a new one (WORKDIR as for start_virtual_server).
restart_virtual_server() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
  start_virtual_server "$1"
}

start_virtual_server() {
  local attempt
  for attempt in 1 2 3; do
    start_one_server "$1" && return 0
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  cat "$1/xvfb.log"
  return 1
}
