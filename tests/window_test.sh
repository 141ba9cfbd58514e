#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a user starts it: a real window on an X server (Xvfb,
# 1920x1080), driven with xdotool. Checks the caption and size, a tile click,
# "Menu", the "?" window, the keyboard's shortcuts, the presentation's way in
# and out, that a drag leaves the
# window as the whole frame, and that closing the window or Ctrl+Q ends with
# status 0.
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
click 100 805   # "Menu", under "Présentation"
[ "$(pixel 300 320)" = "226,226,226" ] || fail "\"Menu\" did not come back: $(pixel 300 320)"
click 1498 826  # "?"
[ "$(pixel 400 250)" = "105,105,105" ] || fail "the information window did not open: $(pixel 400 250)"
click 1043 282  # its close button
[ "$(pixel 400 250)" = "255,255,255" ] || fail "the information window did not close: $(pixel 400 250)"

# The keyboard alone, the pointer resting on the window: Alt+2 goes to the
# cantilever, Alt+0 home, F1 shows the help over the page and Escape hides it.
key() { xdotool key "$1"; sleep 0.4; }
key alt+2
[ "$(pixel 300 320)" = "255,255,255" ] || fail "Alt+2 did not go to the cantilever: $(pixel 300 320)"
key alt+0
[ "$(pixel 300 320)" = "226,226,226" ] || fail "Alt+0 did not come home: $(pixel 300 320)"
key F1
[ "$(pixel 1400 100)" = "105,105,105" ] || fail "F1 did not show the help: $(pixel 1400 100)"
key Escape
[ "$(pixel 1400 100)" = "255,255,255" ] || fail "Escape did not hide the help: $(pixel 1400 100)"

# F5 lays the results alone over the window (a screen with no window
# manager keeps its size), without the menu's column; Escape brings it back.
menu=$(pixel 100 320)
key F5
sleep 1
[ "$(pixel 100 320)" != "$menu" ] || fail "F5 left the menu's column: $(pixel 100 320)"
key Escape
sleep 1
[ "$(pixel 100 320)" = "$menu" ] || fail "Escape did not leave the presentation: $(pixel 100 320)"

# A drag shows only what each frame changed: the window then holds the
# picture that the frame drawn whole after the help's veil shows.
key alt+2
xdotool mousemove --window "$win" 270 417 mousedown 1
for x in $(seq 280 10 470); do xdotool mousemove --window "$win" "$x" 417; sleep 0.03; done
xdotool mouseup 1
sleep 0.5
import -window "$win" "$work/parts.png" 2>/dev/null
key F1
key Escape
import -window "$win" "$work/whole.png" 2>/dev/null
diff=$(compare -metric AE "$work/parts.png" "$work/whole.png" null: 2>&1)
[ "$diff" = "0" ] || fail "after a drag the window differs from the whole frame in $diff pixels"

close_window "$x_close" 5
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }

# Ctrl+Q ends the program as closing its window does.
xvfb_start 1920x1080 || exit 1
(cd "$work" && exec "$prog") >"$work/out" 2>&1 &
pid=$!
win=$(poutrix_window "$pid" "$work/out") || fail "no window"
xdotool mousemove --window "$win" 300 300
sleep 0.5
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "still running 5 s after Ctrl+Q"
wait "$pid"
status=$?
kill "$xvfb" 2>/dev/null
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status after Ctrl+Q"; exit 1; }
echo "real window: caption, size, tile, Menu, '?' window, Alt+digit, F1, Escape, F5, a drag, close and Ctrl+Q all behave"
rm -rf "$work"

