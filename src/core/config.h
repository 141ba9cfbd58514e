// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Global settings: every length on screen derives from the desktop width once,
// at start-up, and never changes afterwards.
#include <string>

#include "core/palette.h"

namespace core {

struct Settings {
    double RATIO_FENETRE = 0.8;
    int FENETRE_LARGEUR = 1536;
    int FENETRE_HAUTEUR = 864;
    int FPS = 30;
    double unit_pixel = 1.0;
    double MENU_LARGEUR_PA = 325;
    double MENU_LARGEUR = 210;
    double MARGE = 10;
    double HAUTEUR_BOUTON = 136;
    double ZONE_X_PA = 345;
    double ZONE_Y_PA = 10;
    double ZONE_LARGEUR_PA = 1181;
    double ZONE_HAUTEUR = 844;
    double h_slider = 55;
    // The presentation's layout: the whole screen, any shape, for the
    // scene's results alone, at a unit that keeps every text legible from
    // the back of a room.
    bool presentation = false;
    // Folder that holds Logo_illustrations (with a trailing slash).
    std::string base_dir = "./";
};

inline constexpr const char* TITRE_FENETRE = "Poutrix";
inline constexpr Couleur COULEUR_FOND = palette::FOND_PAGE;
inline constexpr Couleur COULEUR_ZONE_FOND = palette::BLANC;
inline constexpr Couleur COULEUR_ZONE_BORDURE = palette::BORDURE_ACCUEIL;
inline constexpr Couleur COULEUR_TEXTE = palette::TEXTE_ACCUEIL;

// The project's web page, opened from the "À propos" window.
inline constexpr const char* url_lien = "https://poutrix.org";

// Every length of a window of that width (16:9), the folder left as it is.
Settings reglages(int largeur_fenetre);

// Computes every setting from the desktop width. base_dir is the folder in
// which Logo_illustrations is looked for first (the program's own folder),
// then ../share/poutrix from it (where the package installs it); when
// neither holds it, the working directory is used.
void init_settings(int screen_width, const std::string& base_dir = "");
// The folder init_settings takes for base_dir, from the program's folder
// (with a trailing slash): known before anything else, for the language.
std::string dossier_base(const std::string& programme);
// The message catalogues' folder: "locale" in the base folder (a build),
// else ../locale from it (<prefix>/share/locale, where the package puts them).
std::string dossier_catalogues(const std::string& base);

const Settings& settings();

// Lays everything out again for a picture of that width (16:9), the
// resources' folder kept: the window changed size.
void changer_largeur(int largeur_image);

// The presentation's settings for a screen of w × h, whatever its shape:
// the unit makes the smallest text (13 units) 20 pixels on a 768-pixel-high
// screen, in proportion elsewhere, but never leaves the screen less than
// 640 units wide.
Settings reglages_presentation(int w, int h);
// The settings of a picture of w × h: the window's (16:9) or the
// presentation's, over a band of that many pixels at its foot, left to an
// open lesson (its caption, its title and the view's number).
void changer_taille(int w, int h, bool presentation, int bande = 0);

// The lesson's band: its height under a window's 16:9 picture w wide, or
// at the foot of a presentation's screen h high.
int bande_fenetre(int w);
int bande_presentation(int h);

// Absolute path of a resource given as "./Logo_illustrations/<file>".
std::string resource_path(const std::string& relative_path);

// Shorthands for the layout unit and the margin, read everywhere.
inline double u() { return settings().unit_pixel; }
inline double marge() { return settings().MARGE; }

}  // namespace core
