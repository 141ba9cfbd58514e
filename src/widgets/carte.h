// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu shows: one tile per load case, and where "Menu" goes back.
#include <string>
#include <vector>

namespace widgets {

struct Tuile {
    std::string titre, cle;
    std::string image;      // the picture file drawn on the home page's tile
    double decalage_image;  // its offset from the tile's centre, at the 1536-pixel layout
};

struct Carte {
    std::vector<Tuile> tuiles;
    std::string cle_accueil;
};

}  // namespace widgets
