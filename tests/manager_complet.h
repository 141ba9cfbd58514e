// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene manager holding every scene of the catalogue, as the program
// builds it, and typed access to one of them.
#include "app/scene_manager.h"
#include "scenes/catalogue.h"

namespace test {

// Each scene with its title and its factory, as the program registers them.
inline void enregistrer_catalogue(app::SceneManager& m) {
    for (const scenes::EntreeCatalogue& e : scenes::catalogue())
        m.register_scene(e.cle, scenes::construire(e, m), e.titre,
                         [e](widgets::Navigator& n) { return scenes::construire(e, n); });
    m.go_to(scenes::cle_accueil());
}

template <class S>
S* scene_de(const app::SceneManager& m, scenes::IdScene id) {
    return dynamic_cast<S*>(m.scenes.at(scenes::entree(id).cle).get());
}

}  // namespace test
