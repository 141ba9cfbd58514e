// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's faces are found: the system's font configuration on
// the desktop, the faces the page carries in a browser. The one file of the
// two that is built is chosen for the platform.
#include <string>

namespace gfx {

struct Faces {
    std::string fichiers[2];     // regular, bold (the regular one when there is no bold)
    bool gras_synthetique = false;  // the bold is the regular face made bold
};

// The faces the labels are laid out for; throws ResourceError when there is none.
Faces trouver_faces();
// Gives back what the search kept (the font configuration's memory).
void oublier_faces();

}  // namespace gfx
