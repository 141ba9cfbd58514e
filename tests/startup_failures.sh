#!/usr/bin/env bash
# Start-up failures end with status 1 and a message that says what is wrong:
# a missing picture, a picture that is not a PNG, no font, no display at all.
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
expect "undecodable picture" 1 "Logo_illustrations/tuto.png" \
  env -u DISPLAY SDL_VIDEODRIVER=dummy "$work/app/poutrix"

# A font configuration that knows no font at all: the same message as a picture.
cp "$src_pictures/tuto.png" "$work/app/Logo_illustrations/"
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/fonts.conf"
expect "no font" 1 "Poutrix ne peut pas démarrer. Police introuvable" \
  env -u DISPLAY SDL_VIDEODRIVER=dummy FONTCONFIG_FILE="$work/fonts.conf" "$work/app/poutrix"

expect "no display" 1 "aucun affichage disponible" \
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$work/app/poutrix"

[ "$ok" -eq 1 ]
