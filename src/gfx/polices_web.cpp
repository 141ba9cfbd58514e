// SPDX-License-Identifier: GPL-3.0-or-later
// In a browser: the Lato faces the page carries in its own files (the
// build puts them at /polices), the faces the labels are laid out for.
#include "gfx/polices.h"

namespace gfx {

Faces trouver_faces() {
    Faces f;
    f.fichiers[0] = "/polices/Lato-Regular.ttf";
    f.fichiers[1] = "/polices/Lato-Bold.ttf";
    return f;
}

void oublier_faces() {}

}  // namespace gfx
