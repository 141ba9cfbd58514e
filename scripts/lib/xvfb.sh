# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the program in a real window.

# fail <message>: says why, stops the program ($pid) and the X server
# ($xvfb) when they were started, and ends the script with status 1.
fail() {
  echo "FAIL: $*"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  exit 1
}
# xvfb_start <width>x<height>: starts an X server on a free display, waits
# until it answers, exports DISPLAY, sets $xvfb to its pid and unsets
# SDL_VIDEODRIVER so that the program picks X11 as a user's session would.
# The server picks its display number itself and says it when it is ready:
# two scripts started together, or one started while another's server is
# still shutting down, never share a display. -noreset: without it the
# server resets when its last client leaves (the xdpyinfo probe below), and
# a program connecting during that reset finds no display.
xvfb_start() {
  local said n
  said=$(mktemp)
  Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp -noreset >"$said" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$said" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  n=$(head -n 1 "$said"); rm -f "$said"
  [ -n "$n" ] || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=:$n
  unset SDL_VIDEODRIVER
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not answer on $DISPLAY"; return 1
}

# poutrix_window <pid> <log>: waits for the window titled Poutrix, prints its id.
poutrix_window() {
  local w=""
  for _ in $(seq 300); do
    w=$(xdotool search --name '^Poutrix$' 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    kill -0 "$1" 2>/dev/null || { echo "the program ended at start: $(cat "$2")" >&2; return 1; }
    sleep 0.1
  done
  echo "no window titled Poutrix" >&2; return 1
}

# close_window <x_close> <seconds>: closes the window $win as a window
# manager does, waits for the program $pid to end, sets $status to its exit
# status and stops the X server.
close_window() {
  "$1" "$win"
  for _ in $(seq $(($2 * 10))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running $2 s after the window was closed"
  wait "$pid"
  status=$?
  kill "$xvfb" 2>/dev/null
}
