// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the frame on show as a PNG, for course notes (Ctrl+S).
#include <ctime>
#include <string>

#include "gfx/image.h"

namespace app {

// A user's folder, the first that exists of: the key (XDG_PICTURES_DIR…)
// in the environment, the key in user-dirs.dirs (under XDG_CONFIG_HOME,
// else ~/.config), the home folder (HOME, else the account's home in the
// password database); "" when no home is known.
std::string dossier_utilisateur(const std::string& cle);
// The user's pictures folder: XDG_PICTURES_DIR's.
std::string dossier_images();

// A title as a file name part: lower-case ASCII, accents dropped, one dash
// between words ("Bi-Rotulée" → "bi-rotulee").
std::string en_ascii(const std::string& titre);

// "poutrix-<title in ASCII>-<YYYY-MM-DD-HHMMSS>.png", from the local time t.
std::string nom_export(const std::string& titre_scene, std::time_t t);

// Writes the frame as dossier/nom, or dossier/nom-2, -3… when that name is
// taken, and returns the path. On failure throws std::runtime_error with the
// reason, and leaves no partial file behind: the picture is written beside
// its name first, then renamed without replacing anything.
std::string exporter_image(const gfx::Image& frame, const std::string& dossier, const std::string& nom);

}  // namespace app
