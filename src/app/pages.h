// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pages put into a manager: every scene of the catalogue with
// its title and its factory, the map its Alt shortcuts follow, and the home
// page on show, the only one built yet (see SceneManager::preparer_suivante).
#include "app/scene_manager.h"

namespace app {

void enregistrer_pages(SceneManager& m);

}  // namespace app
