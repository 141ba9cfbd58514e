// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene manager holding every scene of the catalogue, as the program
// builds it, and typed access to one of them.
#include "app/pages.h"
#include "app/scene_manager.h"
#include "scenes/catalogue.h"

namespace test {

// Each scene with its title and its factory, as the program registers them:
// the home page built, the others when first asked for.
inline void enregistrer_catalogue(app::SceneManager& m) { app::enregistrer_pages(m); }

template <class S>
S* scene_de(app::SceneManager& m, scenes::IdScene id) {
    return dynamic_cast<S*>(&m.scene(scenes::entree(id).cle));
}

}  // namespace test
