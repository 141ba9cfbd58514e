#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up failures end with status 1 and a message that says what is wrong:
# a missing picture, one that is empty, not a PNG, truncated or too large for
# memory, no font, no display at all, or only a driver that shows nothing.
# Every start below has no display to show an error box on (no DISPLAY,
# no WAYLAND_DISPLAY): the box fails at once and the program goes on to exit.
unset WAYLAND_DISPLAY
set -u
prog=$1
src_pictures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ok=1
expect() {  # name, wanted status, wanted text in stderr, command...
  local name=$1 status=$2 text=$3
  shift 3
  "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$text" "$work/err"; then
    echo "FAIL $name: status $got, stderr: $(cat "$work/err")"
    ok=0
  else
    echo "ok   $name: $(head -n 1 "$work/err")"
  fi
}

mkdir -p "$work/app/Logo_illustrations"
cp "$prog" "$work/app/poutrix"
cp "$src_pictures"/*.png "$work/app/Logo_illustrations/"

rm "$work/app/Logo_illustrations/tuto.png"
expect "missing picture" 1 "Poutrix ne peut pas démarrer. Image introuvable : $work/app/Logo_illustrations/tuto.png" \
  env -u DISPLAY SDL_VIDEODRIVER=dummy "$work/app/poutrix"

echo "not a picture" >"$work/app/Logo_illustrations/tuto.png"
expect "undecodable picture" 1 "Poutrix ne peut pas démarrer. Image illisible : $work/app/Logo_illustrations/tuto.png" \
  env -u DISPLAY SDL_VIDEODRIVER=dummy "$work/app/poutrix"
cp "$src_pictures/tuto.png" "$work/app/Logo_illustrations/"

: >"$work/app/Logo_illustrations/pivot.png"
expect "empty picture" 1 "Poutrix ne peut pas démarrer. Image vide : $work/app/Logo_illustrations/pivot.png" \
  env -u DISPLAY SDL_VIDEODRIVER=dummy "$work/app/poutrix"
cp "$src_pictures/pivot.png" "$work/app/Logo_illustrations/"

head -c 300 "$src_pictures/encastrement.png" >"$work/app/Logo_illustrations/encastrement.png"
expect "truncated picture" 1 "Poutrix ne peut pas démarrer. Image illisible : $work/app/Logo_illustrations/encastrement.png" \
  env -u DISPLAY SDL_VIDEODRIVER=dummy "$work/app/poutrix"
cp "$src_pictures/encastrement.png" "$work/app/Logo_illustrations/"

# A PNG that claims 100000 × 100000 pixels: 40 GB that no machine gives.
python3 - "$work/app/Logo_illustrations/lineaire.png" <<'PY'
import struct, sys, zlib
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
ihdr = struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0)
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b""))
PY
expect "picture too large" 1 "Poutrix ne peut pas démarrer. Mémoire insuffisante pour l'image : $work/app/Logo_illustrations/lineaire.png" \
  env -u DISPLAY SDL_VIDEODRIVER=dummy "$work/app/poutrix"
cp "$src_pictures/lineaire.png" "$work/app/Logo_illustrations/"

# A font configuration that knows no font at all: the same message as a picture.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
expect "no font" 1 "Poutrix ne peut pas démarrer. Police introuvable" \
  env -u DISPLAY SDL_VIDEODRIVER=dummy FONTCONFIG_FILE="$work/fonts.conf" "$work/app/poutrix"

expect "no display" 1 "aucun affichage disponible" \
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$work/app/poutrix"

# As a user starts it, nothing forced: SDL would fall back to a driver that shows nothing.
expect "no display, nothing forced" 1 "aucun affichage disponible" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$work/app/poutrix"

[ "$ok" -eq 1 ]
