// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/export_image.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>  // AT_FDCWD
#include <pwd.h>
#include <unistd.h>

#include "app/raison_ecriture.h"
#include "core/langue.h"
#include "gfx/png.h"

namespace app {

namespace fs = std::filesystem;

namespace {
// Picks a folder for pictures, builds a dated ASCII file name and saves a frame there as a PNG.
// The folder search tries the environment, then user-dirs.dirs, then the home folder; its helpers
// answer "" for "not found", which lets the next source take over. Saving encodes the frame into a
// hidden temporary in the target folder, then claims a free name by renaming it. When encoding or
// renaming fails, the temporary is removed and a runtime_error carries a message meant for the
// user.
std::string env(const char* nom) {
    const char* v = std::getenv(nom);
    return v ? v : "";
}

// The value of a key (XDG_PICTURES_DIR…) in user-dirs.dirs: "$HOME/..." or
// an absolute path, in double quotes, as xdg-user-dirs writes it.
std::string dossier_xdg(const std::string& home, const std::string& nom) {
    std::string config = env("XDG_CONFIG_HOME");
    // env() gives "" for an unset variable and for an empty one, so both fall back to ~/.config.
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return "";
    std::ifstream f(config + "/user-dirs.dirs");
    // The opening quote belongs to the text searched for, so a longer key with the same beginning
    // does not match, nor does a line commented out with "#".
    const std::string cle = nom + "=\"";
    for (std::string ligne; std::getline(f, ligne);) {
        if (ligne.rfind(cle, 0) != 0) continue;
        const std::size_t fin = ligne.find('"', cle.size());
        if (fin == std::string::npos) return "";
        std::string v = ligne.substr(cle.size(), fin - cle.size());
        // 5 is the length of "$HOME": with home "/home/u", "$HOME/Images" becomes
        // "/home/u/Images". Without a home the value is dropped, or it would turn into "/Images"
        // at the root.
        if (v.rfind("$HOME", 0) == 0) v = home.empty() ? "" : home + v.substr(5);
        // The first line with the key decides, even when its value is refused for being relative.
        return v.empty() || v[0] != '/' ? "" : v;
    }
    return "";
}

// HOME, else the account's home in the password database.
std::string dossier_personnel() {
    const std::string home = env("HOME");
    if (!home.empty()) return home;
    const passwd* compte = getpwuid(getuid());
    return compte && compte->pw_dir ? compte->pw_dir : "";
}

bool dossier_absolu(const std::string& d) {
    // The error_code form makes a missing or unreachable folder answer false instead of throwing.
    std::error_code ec;
    return !d.empty() && d[0] == '/' && fs::is_directory(d, ec);
}

// "-2" before the extension: "a.png" → "a-2.png".
std::string numero(const std::string& nom, int n) {
    if (n == 1) return nom;
    const std::size_t point = nom.rfind('.');
    // Without a dot, substr(0, npos) is the whole name and the number goes last: "a" → "a-2". Only
    // the last dot counts: "a.b.png" → "a.b-2.png".
    return nom.substr(0, point) + "-" + std::to_string(n) + (point == std::string::npos ? "" : nom.substr(point));
}
}  // namespace

std::string dossier_utilisateur(const std::string& cle) {
    if (dossier_absolu(env(cle.c_str()))) return env(cle.c_str());
    const std::string home = dossier_personnel();
    const std::string xdg = dossier_xdg(home, cle);
    if (dossier_absolu(xdg)) return xdg;
    return home;
}

std::string dossier_images() { return dossier_utilisateur("XDG_PICTURES_DIR"); }

std::string en_ascii(const std::string& titre) {
    // The French letters a title may hold, in UTF-8, and their plain forms.
    static const std::pair<const char*, const char*> lettres[] = {
        {"à", "a"}, {"â", "a"}, {"ä", "a"}, {"ç", "c"}, {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"},
        {"î", "i"}, {"ï", "i"}, {"ô", "o"}, {"ö", "o"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"ÿ", "y"},
        {"œ", "oe"}, {"æ", "ae"}, {"À", "a"}, {"Â", "a"}, {"Ç", "c"}, {"É", "e"}, {"È", "e"}, {"Ê", "e"},
        {"Î", "i"}, {"Ô", "o"}, {"Ù", "u"}, {"Û", "u"}, {"Œ", "oe"}, {"Æ", "ae"}};
    std::string r;
    for (std::size_t i = 0; i < titre.size();) {
        // Unsigned, because bytes from 0x80 up would be negative in a signed char: they would pass
        // for ASCII below and be invalid for isalnum.
        const unsigned char c = titre[i];
        if (c < 0x80) {
            r += std::isalnum(c) ? char(std::tolower(c)) : '-';
            ++i;
            continue;
        }
        // The first byte of a UTF-8 letter tells its length: "é" (C3 A9) takes 2 bytes, "…" (E2 80
        // A6) takes 3. If the title ends in mid-letter, substr stops at its end and the loop
        // finishes.
        std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const std::string lettre = titre.substr(i, n);
        // A letter missing from the table separates words, like a space.
        std::string plate = "-";
        for (const auto& [accent, simple] : lettres)
            if (lettre == accent) plate = simple;
        r += plate;
        i += n;
    }
    // One dash between words, none at the ends.
    std::string propre;
    // "Bi-Rotulée !" arrives here as "bi-rotulee--" and leaves as "bi-rotulee".
    for (char c : r)
        if (c != '-' || (!propre.empty() && propre.back() != '-')) propre += c;
    while (!propre.empty() && propre.back() == '-') propre.pop_back();
    return propre;
}

std::string nom_export(const std::string& titre_scene, std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char horodatage[32];
    std::strftime(horodatage, sizeof horodatage, "%Y-%m-%d-%H%M%S", &local);
    return "poutrix-" + en_ascii(titre_scene) + "-" + horodatage + ".png";
}

std::string exporter_image(const gfx::Image& frame, const std::string& dossier, const std::string& nom) {
    if (dossier.empty()) throw std::runtime_error(core::tr("aucun dossier personnel (HOME n'est pas défini)"));
    // In the same folder as the final name, so that the rename stays within one file system.
    const std::string provisoire = dossier + "/." + nom + ".tmp";
    try {
        gfx::save_png(frame, provisoire);
    } catch (const std::system_error& e) {
        // system_error is caught before std::exception, its base, because it alone carries the
        // error code that explains the failure.
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(e.code().value(), dossier));
    } catch (const std::exception&) {
        std::remove(provisoire.c_str());
        throw std::runtime_error(core::tr("image impossible à encoder en PNG"));
    }
    // The picture takes the first free name: an earlier one is never replaced.
    for (int n = 1; n <= 999; ++n) {
        const std::string chemin = dossier + "/" + numero(nom, n);
        // Starting from ENOSYS sends a build without RENAME_NOREPLACE straight to the fallback
        // below.
        int erreur = ENOSYS;
#ifdef RENAME_NOREPLACE
        // The kernel checks and renames in one step, and answers EEXIST when the name is taken.
        if (renameat2(AT_FDCWD, provisoire.c_str(), AT_FDCWD, chemin.c_str(), RENAME_NOREPLACE) == 0) return chemin;
        erreur = errno;
#endif
        if (erreur == EINVAL || erreur == ENOSYS) {
            // A file system that cannot refuse to replace: look first.
            std::error_code ec;
            if (fs::exists(chemin, ec)) continue;
            if (std::rename(provisoire.c_str(), chemin.c_str()) == 0) return chemin;
            erreur = errno;
        }
        // Taken: the next turn tries "-2", then "-3", up to "-999".
        if (erreur == EEXIST) continue;
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(erreur, dossier));
    }
    std::remove(provisoire.c_str());
    throw std::runtime_error(core::trf("trop d'images du même nom dans {}", {dossier}));
}

}  // namespace app
