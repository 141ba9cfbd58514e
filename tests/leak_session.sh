#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A session through every scene and mode of the sanitized program, in a real
# window: tiles, toggles (detail, comparison), drags and Ctrl-drags, shapes,
# materials, typed values, an entry left open while the scene changes, the
# "?" window. Closing the window must end it with status 0 and no report
# from AddressSanitizer, UndefinedBehaviorSanitizer or LeakSanitizer.
set -u
prog=$1
x_close=$2
suppressions=$3
work=$(mktemp -d)
. "$(dirname "$0")/../scripts/lib/xvfb.sh"

xvfb_start 1920x1080 || exit 1

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$work" && exec "$prog") >"$work/out" 2>&1 &
pid=$!
win=$(poutrix_window "$pid" "$work/out") || fail "no window"
sleep 1

click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.3; }
drag() {  # drag <x from> <y> <x to> [ctrl]
  [ -n "${4:-}" ] && xdotool keydown ctrl
  xdotool mousemove --window "$win" "$1" "$2" mousedown 1
  for x in $(seq "$1" $(( ($3 - $1) / 4 )) "$3"); do xdotool mousemove --window "$win" "$x" "$2"; sleep 0.05; done
  xdotool mouseup 1
  [ -n "${4:-}" ] && xdotool keyup ctrl
  sleep 0.2
}
entry() {  # entry <x> <y> "<keys typed>" <key that ends it>
  xdotool mousemove --window "$win" "$1" "$2" click 3; sleep 0.2
  xdotool key --delay 20 $3 "$4"; sleep 0.2
}
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/out")"; }

tile_section="115 179"; tile_consol="115 327"; tile_bi_rot="115 475"; tile_bi_enc="115 623"; menu="115 770"

click 1498 826; click 993 297                     # "?" window, opened and closed
click $tile_section
drag 400 418 600; drag 600 418 450 ctrl; drag 680 418 860; drag 420 483 600
entry 500 612 "1 2 3" Return; entry 700 612 "a b c" Escape; entry 500 547 "9 9 9 9 9 9 9 9 9 9 9 9 9 9" Return
alive
click $tile_consol
drag 300 418 460; drag 460 418 280 ctrl; drag 520 418 700; drag 760 418 960
for s in "474 576" "628 576" "394 728" "550 728" "316 576"; do click $s; done
for m in "924 722" "788 770" "924 770" "788 722"; do click $m; done
drag 800 566 950; drag 800 622 950 ctrl; entry 855 566 "minus 5" Return
alive
click $tile_bi_rot
click 244 469; click 244 535; click 448 600          # load 2, distributed load, detail
drag 460 418 660; drag 720 418 900; drag 480 483 640; drag 620 547 800
drag 280 746 460 ctrl
for s in "821 754" "1085 754" "1216 754" "950 754"; do click $s; done
click 448 600
alive
click $tile_bi_enc
click 244 469; click 244 535; click 448 600          # load 2, distributed load, comparison
drag 460 418 660; drag 480 483 640; drag 280 746 460 ctrl
for s in "821 754" "1085 754" "1216 754" "950 754"; do click $s; done
xdotool mousemove --window "$win" 550 418 click 3; sleep 0.2; xdotool key 1 2
click $tile_section                                 # leaves with its entry open
click $menu
alive

close_window "$x_close" 20
grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/out" && fail "sanitizer report: $(cat "$work/out")"
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/out")"
echo "session through every scene and mode: status 0, no sanitizer report"
grep -A20 "Suppressions used" "$work/out"
rm -rf "$work"
