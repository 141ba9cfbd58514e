// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export_image.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "app/raison_ecriture.h"
#include "gfx/png.h"

namespace app {

namespace fs = std::filesystem;

namespace {
std::string env(const char* nom) {
    const char* v = std::getenv(nom);
    return v ? v : "";
}

// The value of XDG_PICTURES_DIR in user-dirs.dirs: "$HOME/..." or an
// absolute path, in double quotes, as xdg-user-dirs writes it.
std::string dossier_xdg(const std::string& home) {
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return "";
    std::ifstream f(config + "/user-dirs.dirs");
    const std::string cle = "XDG_PICTURES_DIR=\"";
    for (std::string ligne; std::getline(f, ligne);) {
        if (ligne.rfind(cle, 0) != 0) continue;
        const std::size_t fin = ligne.find('"', cle.size());
        if (fin == std::string::npos) return "";
        std::string v = ligne.substr(cle.size(), fin - cle.size());
        if (v.rfind("$HOME", 0) == 0) v = home.empty() ? "" : home + v.substr(5);
        return v.empty() || v[0] != '/' ? "" : v;
    }
    return "";
}
}  // namespace

std::string dossier_images() {
    const std::string home = env("HOME");
    const std::string xdg = dossier_xdg(home);
    std::error_code ec;
    if (!xdg.empty() && fs::is_directory(xdg, ec)) return xdg;
    return home;
}

std::string nom_export(const std::string& cle_scene, std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char horodatage[32];
    std::strftime(horodatage, sizeof horodatage, "%Y-%m-%d-%H%M%S", &local);
    return "poutrix-" + cle_scene + "-" + horodatage + ".png";
}

std::string exporter_image(const gfx::Image& frame, const std::string& dossier, const std::string& nom) {
    if (dossier.empty()) throw std::runtime_error("aucun dossier personnel (HOME n'est pas défini)");
    const std::string chemin = dossier + "/" + nom;
    const std::string provisoire = dossier + "/." + nom + ".tmp";
    try {
        gfx::save_png(frame, provisoire);
    } catch (const std::system_error& e) {
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(e.code().value(), dossier));
    } catch (const std::exception&) {
        std::remove(provisoire.c_str());
        throw std::runtime_error("image impossible à encoder en PNG");
    }
    std::error_code ec;
    fs::rename(provisoire, chemin, ec);
    if (ec) {
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(ec.value(), dossier));
    }
    return chemin;
}

}  // namespace app
