// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages.h"

#include "scenes/catalogue.h"

namespace app {

// Registers each catalogue scene with a factory, sets the map, then goes to the home page.
void enregistrer_pages(SceneManager& m) {
    // Each factory keeps its own copy of the entry.
    for (const scenes::EntreeCatalogue& e : scenes::catalogue())
        m.register_scene(e.cle, nullptr, e.titre, [e](widgets::Navigator& n) { return scenes::construire(e, n); });
    m.carte = scenes::carte();
    m.go_to(scenes::cle_accueil());
}

}  // namespace app
