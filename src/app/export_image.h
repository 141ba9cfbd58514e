// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving the frame on show as a PNG, for course notes (Ctrl+S).
#include <ctime>
#include <string>

#include "gfx/image.h"

namespace app {

// The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs (under
// XDG_CONFIG_HOME, else ~/.config) when that folder exists, else the home
// folder; "" when not even HOME is known.
std::string dossier_images();

// "poutrix-<scene>-<YYYY-MM-DD-HHMMSS>.png", from the local time t.
std::string nom_export(const std::string& cle_scene, std::time_t t);

// Writes the frame as dossier/nom and returns that path. On failure throws
// std::runtime_error with the reason, and leaves no partial file behind:
// the picture is written beside its name first, then renamed.
std::string exporter_image(const gfx::Image& frame, const std::string& dossier, const std::string& nom);

}  // namespace app
