// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page around the program in a browser (built for the web only): its
// canvas, which shows the frames, the browser's full screen, downloads.
#include <string>
#include <vector>

#include "app/platform.h"
#include "core/palette.h"
#include "gfx/image.h"

namespace app::page {

// The canvas's size in the screen's pixels (its size on the page times the
// device pixel ratio), as SDL gives the window's.
Taille taille_pixels();

// Shows the frame in the canvas, its top left corner at (x, y): only the
// zones when given, else the whole frame and the bars round it in `fond`.
void montrer(const gfx::Image& frame, int x, int y, const std::vector<gfx::Rect>* zones, core::Couleur fond);
// The browser's full screen, for the whole page (the canvas fills it).
void plein_ecran(bool oui);
bool en_plein_ecran();
// Follows the screen's pixel density: a new one lays the canvas out again.
void suivre_densite();
// Whether the open lesson has changes not saved: the browser then asks
// before the page is closed or left.
void modifications(bool oui);
// Offers a copy of the file as a download (the page's own files live in its
// memory, lost when it closes); false when the browser would not.
bool telecharger(const std::string& chemin);
// Tells the page that the program has stopped, with the reason when it failed.
void arret(const std::string& raison);

}  // namespace app::page
