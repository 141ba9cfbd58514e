// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson's file on disk: read whole and checked before anything changes,
// written so that an interrupted save leaves the old file whole.
#include <string>

#include "lecons/lecon.h"

namespace app {

// The lesson in the file at `chemin`; lecons::ErreurLecon, naming the file,
// when it cannot be read or is no lesson.
lecons::Lecon ouvrir_lecon(const std::string& chemin);

// Writes the lesson to `chemin`: a temporary file beside it, synced to the
// disk, then renamed over the old one. On failure throws std::runtime_error
// with the reason in French; the old file, if any, is as it was.
void enregistrer_lecon(const lecons::Lecon& lecon, const std::string& chemin);

}  // namespace app
