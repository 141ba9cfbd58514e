// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/config.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace core {
namespace {
Settings g_settings;

// An empty folder stays empty: adding a slash would turn it into the root.
std::string with_slash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}
}  // namespace

Settings reglages(int largeur_fenetre) {
    Settings s;
    s.FENETRE_LARGEUR = largeur_fenetre;
    s.FENETRE_HAUTEUR = static_cast<int>(s.FENETRE_LARGEUR * 9.0 / 16.0);
    // Lengths are given for a window 1536 wide, where the unit is 1. There the zone starts at 325
    // + 2 × 10 = 345 and is 1536 - 345 - 10 = 1181 wide; at 768 every length is halved.
    const double up = s.FENETRE_LARGEUR / 1536.0;
    s.unit_pixel = up;
    s.MENU_LARGEUR_PA = 325 * up;
    s.MENU_LARGEUR = 210 * up;
    s.MARGE = 10 * up;
    s.HAUTEUR_BOUTON = 136 * up;
    s.ZONE_X_PA = s.MENU_LARGEUR_PA + 2 * s.MARGE;
    s.ZONE_Y_PA = s.MARGE;
    s.ZONE_LARGEUR_PA = s.FENETRE_LARGEUR - s.ZONE_X_PA - s.MARGE;
    s.ZONE_HAUTEUR = s.FENETRE_HAUTEUR - 2 * s.MARGE;
    s.h_slider = 55 * up;
    return s;
}

std::string dossier_base(const std::string& programme) {
    namespace fs = std::filesystem;
    // With an error code, a folder that is missing or unreadable counts as not found instead of
    // throwing.
    std::error_code ec;
    // Installed from the package, the program is in <prefix>/bin and its
    // pictures in <prefix>/share/poutrix.
    const fs::path installe = fs::path(programme) / ".." / "share" / "poutrix";
    // The program's own folder is tried before the installed one, so a build uses its own pictures
    // even if a package is present.
    if (!programme.empty() && fs::is_directory(fs::path(programme) / "Logo_illustrations", ec))
        return with_slash(programme);
    if (!programme.empty() && fs::is_directory(installe / "Logo_illustrations", ec))
        return with_slash(fs::weakly_canonical(installe, ec).string());
    return with_slash(fs::current_path(ec).string());
}

std::string dossier_catalogues(const std::string& base) {
    std::error_code ec;
    // The names are appended directly, so `base` must end with a slash, as dossier_base returns
    // it.
    return std::filesystem::is_directory(base + "locale", ec) ? base + "locale" : base + "../locale";
}

void init_settings(int screen_width, const std::string& base_dir) {
    // The window takes 0.8 of the desktop: 1920 gives 1536.
    Settings s = reglages(static_cast<int>(screen_width * Settings{}.RATIO_FENETRE));
    s.base_dir = dossier_base(base_dir);
    g_settings = s;
}

const Settings& settings() { return g_settings; }

void changer_largeur(int largeur_image) { changer_taille(largeur_image, largeur_image * 9 / 16, false); }

Settings reglages_presentation(int w, int h) {
    Settings s = reglages(w);
    s.presentation = true;
    s.FENETRE_LARGEUR = w;
    s.FENETRE_HAUTEUR = h;
    // The smaller unit wins. At 1366 × 768 the height decides, 1.54; at 800 × 768 the width does,
    // 800 / 640 = 1.25.
    const double up = std::min(1.54 * h / 768.0, w / 640.0);
    s.unit_pixel = up;
    s.MENU_LARGEUR_PA = s.MENU_LARGEUR = 0;
    s.MARGE = 10 * up;
    s.HAUTEUR_BOUTON = 136 * up;
    s.ZONE_X_PA = s.ZONE_Y_PA = s.MARGE;
    s.ZONE_LARGEUR_PA = w - 2 * s.MARGE;
    s.ZONE_HAUTEUR = h - 2 * s.MARGE;
    s.h_slider = 55 * up;
    return s;
}

// Never lower than its smallest texts (11 px) need, in the smallest window.
int bande_fenetre(int w) { return std::max(18, int(std::lround(w * 40.0 / 1536.0))); }
// A screen 1080 high gets 65 pixels; below 300 the floor of 18 takes over.
int bande_presentation(int h) { return std::max(18, int(std::lround(h * 0.06))); }

void changer_taille(int w, int h, bool presentation, int bande) {
    // The settings are replaced whole and the new ones carry the default folder, so the current
    // one is saved and put back. `bande` counts in a presentation alone: 1080 less 65 leaves 1015
    // to lay out.
    const std::string dossier = g_settings.base_dir;
    g_settings = presentation ? reglages_presentation(w, h - bande) : reglages(w);
    g_settings.base_dir = dossier;
}

std::string resource_path(const std::string& relative_path) {
    // "./x" names x in the base folder; the message of a missing file reads better without the dot.
    const bool point = relative_path.rfind("./", 0) == 0;
    return g_settings.base_dir + (point ? relative_path.substr(2) : relative_path);
}

}  // namespace core
