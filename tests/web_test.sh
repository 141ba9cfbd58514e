#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web version against the desktop, in headless Chromium: the home page
# and every catalogue page, reached by their keys at 1536 × 864, must be the
# very pictures the desktop draws in a window on a 1920-pixel screen (1536 ×
# 864), in French and in English; in a smaller browser window, the
# desktop's picture for a window that size; on a screen of two pixels a
# point, and moved between such screens, the desktop's picture for a window
# of as many pixels; Ctrl+S must download the same picture; and the page
# must open again, the same, with its server stopped (service worker), and
# be installable as an app.
#   web_test.sh <site> <screenshot tool> <work folder>
set -euo pipefail
site=$1 screenshot=$2 travail=$3
if [ ! -f "$site/index.html" ]; then
  echo "no web version in $site (make web builds it)"
  exit 77
fi
outils=$(cd "$(dirname "$0")/../tools/web" && pwd)
export NODE_PATH=/usr/share/nodejs
rm -rf "$travail"
mkdir -p "$travail"

pages=(accueil= section=Alt+1 consol=Alt+2 bi_rot=Alt+3 bi_enc=Alt+4 appuis=Alt+5)
echecs=0
comparer() {  # web picture, desktop picture
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  if [ "$n" != "0" ]; then
    echo "DIFFERENT: $1 and $2 ($n pixels)"
    echecs=$((echecs + 1))
  fi
}

essai() {  # name, browser language, LANG for the desktop, pixel ratio, desktop width, steps…
  local nom=$1 langue=$2 lang=$3 rapport=$4 largeur=$5
  shift 5
  echo "$nom:"
  POUTRIX_LANGUE=$langue POUTRIX_RAPPORT=$rapport \
    node --experimental-websocket "$outils/captures.mjs" "$site" 1536x864 "$travail/$nom" "$@"
  for p in "$@"; do
    # "petit-bi_rot@1280x720=Alt+3": the page in a smaller browser window,
    # as the desktop draws it in a window of that size (a screen 5/4 as
    # wide); "dense-bi_rot@1536x864*2=": moved to a screen of two pixels a
    # point, as the desktop draws it in a window twice that size.
    local etape=${p%%=*} w=$largeur
    local fichier=${etape%%@*}
    local page=${fichier#*-}
    if [[ $etape == *@* ]]; then
      local t=${etape#*@} r=$rapport
      [[ $t == *\** ]] && r=${t#*\*}
      w=$((${t%%x*} * 5 / 4 * r))
    fi
    [ "$page" = enregistree ] && continue
    LANG=$lang LANGUAGE= LC_ALL= LC_MESSAGES= "$screenshot" "$page" "$w" "$travail/$nom/$fichier-bureau.png" >/dev/null
    comparer "$travail/$nom/$fichier.png" "$travail/$nom/$fichier-bureau.png"
  done
  comparer "$travail/$nom/hors-ligne.png" "$travail/$nom/accueil-bureau.png"
}

# Ctrl+S downloads the page's picture: the desktop's very picture.
essai francais fr-FR fr_FR.UTF-8 1 1920 "${pages[@]}" enregistree=Ctrl+S
telecharge=("$travail"/francais/telechargements/poutrix-appuis*.png)
if [ -f "${telecharge[0]}" ]; then
  comparer "${telecharge[0]}" "$travail/francais/appuis-bureau.png"
else
  echo "NOT DOWNLOADED: Ctrl+S gave no picture in $travail/francais/telechargements"
  echecs=$((echecs + 1))
fi
essai anglais en-GB en_GB.UTF-8 1 1920 "${pages[@]}" petit-bi_rot@1280x720=Alt+3
essai haute-densite fr-FR fr_FR.UTF-8 2 3840 accueil= bi_rot=Alt+3 leger-bi_rot@1536x864*1= dense-bi_rot@1536x864*2=
if [ "$echecs" -ne 0 ]; then
  echo "$echecs pictures differ (in $travail)"
  exit 1
fi
echo "every picture identical"
