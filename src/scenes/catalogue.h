// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pages, once: the home page and the load cases, in menu
// order. The program, the menu, the screenshot tool, the benches and the
// tests all read this table; nothing else lists scenes. A new load case is
// its own folder and one row here.
#include <memory>
#include <string>
#include <vector>

#include "scenes/commun/scene.h"
#include "widgets/menu.h"
#include "widgets/navigator.h"

namespace scenes {

enum class IdScene { Accueil, Section, Console, BiRot, BiEnc, AuChoix };

// A state of a scene that the tools draw, reached from the scene at start.
struct Mode {
    // Which tools draw it.
    enum Usage : unsigned { Capture = 1, Banc = 2, Documentation = 4 };
    std::string nom;  // "" for the start state; else appended to the key: "bi_rot-detail"
    unsigned usages;
    void (*regler)(Scene&);  // nullptr: the start state
};

struct EntreeCatalogue {
    IdScene id;
    const char* cle;
    const char* titre;  // the tile's title; the home page has no tile
    const char* image_tuile;
    // The picture's offset from its tile's centre, in pixels of the
    // 1536-pixel layout (some pictures sit a little high).
    double decalage_image;
    std::unique_ptr<Scene> (*fabrique)(const Contexte&);
    std::vector<Mode> modes;
    // A load case's supports, loads and toggles; nullptr for the other pages.
    const DescriptionCas* description = nullptr;
};

const std::vector<EntreeCatalogue>& catalogue();
const EntreeCatalogue& entree(IdScene id);
// The key of the page shown at start, to which "Menu" goes back.
const char* cle_accueil();

// The menu's tiles, one per load case, in catalogue order.
widgets::Carte carte();
// The context a row's scene is built with.
Contexte contexte(const EntreeCatalogue& e, widgets::Navigator& nav);
// A row's scene, built for the given navigator.
std::unique_ptr<Scene> construire(const EntreeCatalogue& e, widgets::Navigator& nav);

// Each scene in each state a tool draws, named "<key>[-<mode>]".
struct CasDessine {
    std::string nom;
    const EntreeCatalogue* entree;
    const Mode* mode;
    std::unique_ptr<Scene> construire(widgets::Navigator& nav) const;
};
std::vector<CasDessine> cas_dessines(Mode::Usage usage);

}  // namespace scenes
