#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: its desktop entry, AppStream metadata
# and the package itself pass Debian's validators; unpacked into a temporary
# folder and started from another working directory under Xvfb, the program
# finds its pictures in share/poutrix: caption, no missing-picture line, and
# the tutorial picture on the home page, and the window's icon.
set -u
deb=$(ls "$1"/poutrix_*.deb 2>/dev/null | head -n 1)
work=$(mktemp -d)
. "$(dirname "$0")/../scripts/lib/xvfb.sh"
[ -f "$deb" ] || fail "no package in $1 (make package)"

dpkg-deb -x "$deb" "$work/racine" || fail "dpkg-deb -x"
desktop=$(ls "$work"/racine/usr/share/applications/*.desktop)
desktop-file-validate "$desktop" | grep -v ": hint: " && fail "desktop-file-validate"
appstreamcli validate --no-net "$work"/racine/usr/share/metainfo/*.metainfo.xml >"$work/as" 2>&1 || fail "appstreamcli: $(cat "$work/as")"
lintian --no-tag-display-limit "$deb" 2>/dev/null | grep '^E:' && fail "lintian errors"
for t in 64 128 256; do
  [ "$(identify -format %wx%h "$work/racine/usr/share/icons/hicolor/${t}x${t}/apps/poutrix.png")" = "${t}x${t}" ] || fail "icon $t"
done

xvfb_start 1920x1080 || exit 1
mkdir "$work/ailleurs"
(cd "$work/ailleurs" && exec "$work/racine/usr/bin/poutrix") >"$work/out" 2>&1 &
pid=$!
win=$(poutrix_window "$pid" "$work/out") || fail "no window"
sleep 1
import -window "$win" "$work/shot.png" 2>/dev/null
rgb=$(convert "$work/shot.png" -format "%[fx:int(255*p{873,371}.r)],%[fx:int(255*p{873,371}.g)],%[fx:int(255*p{873,371}.b)]" info:)
icone=$(xprop -id "$win" _NET_WM_ICON 2>/dev/null | head -c 200)
kill "$pid"; wait "$pid" 2>/dev/null; pid=""
kill "$xvfb"
grep -q "Image introuvable" "$work/out" && fail "a picture was not found: $(cat "$work/out")"
[ "$rgb" = "230,90,90" ] || fail "the tutorial picture is not on the home page (pixel $rgb)"
case $icone in *"Icon (64 x 64)"*) ;; *) fail "the window has no 64-pixel icon: $icone" ;; esac
echo "package: validators pass; unpacked, started from elsewhere, it shows its pictures"
rm -rf "$work"
