#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: its desktop entry, AppStream metadata
# and the package itself pass Debian's validators without a remark; packed
# twice it has the same bytes; its icons have their sizes and the
# scalable one draws like the largest picture. Unpacked into a temporary
# folder and started from another working directory under Xvfb, the program
# finds its pictures in share/poutrix (and the MIME type and example lessons
# are installed): caption, no missing-picture line, and
# the tutorial picture on the home page, the window's icon, and the window's
# class that the desktop entry names.
set -u
source_dir=$(cd "$(dirname "$0")/.." && pwd)
deb=$(ls "$1"/poutrix_*.deb 2>/dev/null | head -n 1)
work=$(mktemp -d)
. "$(dirname "$0")/../scripts/lib/xvfb.sh"
[ -f "$deb" ] || fail "no package in $1 (make package)"

dpkg-deb -x "$deb" "$work/racine" || fail "dpkg-deb -x"
desktop=$(ls "$work"/racine/usr/share/applications/*.desktop)
said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"
# A lesson file's type: registered, matched by its extension, opened by the program.
mime="$work/racine/usr/share/mime/packages/poutrix.xml"
[ -f "$mime" ] || fail "no MIME type for the lessons"
mkdir -p "$work/mime/packages" && cp "$mime" "$work/mime/packages/"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime" >"$work/mime.out" 2>&1 || fail "update-mime-database: $(cat "$work/mime.out")"
[ -s "$work/mime.out" ] && fail "update-mime-database: $(cat "$work/mime.out")"
grep -q "application/x-poutrix-lecon:\*\.poutrix" "$work/mime/globs2" || fail "*.poutrix is not a lesson's type"
grep -qx "MimeType=application/x-poutrix-lecon;" "$desktop" || fail "the desktop entry does not open lessons"
grep -q "^Exec=poutrix %f$" "$desktop" || fail "the desktop entry does not pass the file"
[ -f "$work/racine/usr/share/icons/hicolor/scalable/mimetypes/application-x-poutrix-lecon.svg" ] || fail "no lesson icon"
for l in fleche-et-longueur forme-de-la-section encastre-ou-articule \
         en/deflection-and-length en/shape-of-the-section en/fixed-or-pinned; do
  [ -f "$work/racine/usr/share/poutrix/lecons/$l.poutrix" ] || fail "example lesson $l not installed"
done
# The English catalogue, where gettext looks for it.
[ -f "$work/racine/usr/share/locale/en/LC_MESSAGES/poutrix.mo" ] || fail "no English catalogue"
metainfo=$(ls "$work"/racine/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/as" 2>&1 || fail "appstreamcli: $(cat "$work/as")"
grep -v -e "Validation was successful" -e "root privileges" "$work/as" && fail "appstreamcli remarks"
for image in $(sed -n 's|.*<image>https://poutrix.org/\(.*\)</image>.*|\1|p' "$metainfo"); do
  [ -f "$source_dir/$image" ] || fail "the AppStream screenshot $image does not exist"
done
said=$(lintian -E -I --pedantic --no-tag-display-limit "$deb" 2>/dev/null)
[ -z "$said" ] || fail "lintian: $said"

# Reproducible: the same build packed twice, a second apart, into two folders.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
for n in 1 2; do
  [ "$n" = 2 ] && sleep 1
  (cd "$1" && SOURCE_DATE_EPOCH=$epoch cpack -G DEB -B "$work/paquet$n" >/dev/null 2>&1) || fail "cpack"
done
[ "$(sha256sum <"$work/paquet1/$(basename "$deb")")" = "$(sha256sum <"$work/paquet2/$(basename "$deb")")" ] ||
  fail "two packings of one build differ"

icones="$work/racine/usr/share/icons/hicolor"
for t in 16 24 32 48 64 128 256; do
  [ "$(identify -format %wx%h "$icones/${t}x${t}/apps/poutrix.png")" = "${t}x${t}" ] || fail "icon $t"
done
rsvg-convert -w 256 -h 256 "$icones/scalable/apps/poutrix.svg" -o "$work/svg.png" || fail "the SVG icon does not render"
ecart=$(compare -metric RMSE "$work/svg.png" "$icones/256x256/apps/poutrix.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
awk -v e="$ecart" 'BEGIN { exit !(e < 0.03) }' || fail "the SVG icon differs from the 256-pixel one (RMSE $ecart)"

xvfb_start 1920x1080 || exit 1
mkdir "$work/ailleurs"
(cd "$work/ailleurs" && exec "$work/racine/usr/bin/poutrix") >"$work/out" 2>&1 &
pid=$!
win=$(poutrix_window "$pid" "$work/out") || fail "no window"
sleep 1
import -window "$win" "$work/shot.png" 2>/dev/null
rgb=$(convert "$work/shot.png" -format "%[fx:int(255*p{873,328}.r)],%[fx:int(255*p{873,328}.g)],%[fx:int(255*p{873,328}.b)]" info:)
icone=$(xprop -id "$win" _NET_WM_ICON 2>/dev/null | head -c 200)
classe=$(xprop -id "$win" WM_CLASS 2>/dev/null)
kill "$pid"; wait "$pid" 2>/dev/null; pid=""
kill "$xvfb"
grep -q "Image introuvable" "$work/out" && fail "a picture was not found: $(cat "$work/out")"
[ "$rgb" = "230,90,90" ] || fail "the tutorial picture is not on the home page (pixel $rgb)"
case $icone in *"Icon (64 x 64)"*) ;; *) fail "the window has no 64-pixel icon: $icone" ;; esac
attendue=$(sed -n 's/^StartupWMClass=//p' "$desktop")
case $classe in *"\"$attendue\""*) ;; *) fail "window class $classe, the desktop entry says $attendue" ;; esac
echo "package: validators pass; unpacked, started from elsewhere, it shows its pictures"
rm -rf "$work"
