#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a user starts it: a real window on an X server (Xvfb,
# 1920x1080), driven with xdotool. Checks the caption and size, a tile click,
# "Menu", the "?" window, and that closing the window ends with status 0.
set -u
prog=$1
x_close=$2
work=$(mktemp -d)
. "$(dirname "$0")/../scripts/lib/xvfb.sh"

xvfb_start 1920x1080 || exit 1

# Started from elsewhere: the pictures are found beside the program.
(cd "$work" && exec "$prog") >"$work/out" 2>&1 &
pid=$!
win=$(poutrix_window "$pid" "$work/out") || fail "no window"
[ "$(xdotool getwindowname "$win")" = "Poutrix" ] || fail "caption is '$(xdotool getwindowname "$win")'"
geom=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
[ "$geom" = "1536x864" ] || fail "window size is $geom"

pixel() {  # colour of a window pixel, as r,g,b
  import -window "$win" "$work/shot.png" 2>/dev/null
  convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
sleep 0.5

[ "$(pixel 300 320)" = "226,226,226" ] || fail "home page tile not drawn: $(pixel 300 320)"
click 150 320   # tile "Encastrée"
[ "$(pixel 300 320)" = "255,255,255" ] || fail "the tile did not switch to the cantilever: $(pixel 300 320)"
click 100 770   # "Menu"
[ "$(pixel 300 320)" = "226,226,226" ] || fail "\"Menu\" did not come back: $(pixel 300 320)"
click 1498 826  # "?"
[ "$(pixel 400 250)" = "105,105,105" ] || fail "the information window did not open: $(pixel 400 250)"
click 993 297   # its close button
[ "$(pixel 400 250)" = "255,255,255" ] || fail "the information window did not close: $(pixel 400 250)"

close_window "$x_close" 5
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "real window: caption, size, tile, Menu, '?' window and close all behave"
rm -rf "$work"
