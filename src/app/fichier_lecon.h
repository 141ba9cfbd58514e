// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson's file on disk: read whole and checked before anything changes,
// written so that an interrupted save leaves the old file whole.
#include <functional>
#include <string>
#include <vector>

#include "lecons/lecon.h"

namespace app {

// The lesson in the file at `chemin`; lecons::ErreurLecon, naming the file,
// when it cannot be read or is no lesson.
// A view of a scene `scene_connue` does not know is refused.
lecons::Lecon ouvrir_lecon(const std::string& chemin, const std::function<bool(const std::string&)>& scene_connue = {});

// The user's lessons folder: "Poutrix" in the documents folder
// (XDG_DOCUMENTS_DIR, from the environment or user-dirs.dirs), else in the
// home folder; "" when no home is known. It may not exist yet.
std::string dossier_lecons();
// A lesson file the "Ouvrir" list offers: its path, the name shown (its
// title), and which folder it is in ("Mes leçons", "Exemples").
// The lessons the "Ouvrir" list offers: the user's, then the examples in
// `dossier_exemples`, each list by name; a file that is no lesson is shown
// by its file name, to be refused with its reason when opened.
struct FichierLecon {
    std::string chemin, nom, dossier;
};
std::vector<FichierLecon> lecons_trouvees(const std::string& dossier_exemples);

// Writes the lesson to `chemin`: a temporary file beside it, synced to the
// disk, then renamed over the old one. On failure throws std::runtime_error
// with the reason in French; the old file, if any, is as it was.
void enregistrer_lecon(const lecons::Lecon& lecon, const std::string& chemin);

}  // namespace app
