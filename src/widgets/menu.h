// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The left navigation panel: a tile per load case and, inside the scenes, a
// "Présentation" button, a "Leçon" button (the lesson window) and a "Menu"
// button back to the home page. Navigation happens on the left press.
// It lays out as many tiles as its map holds: at their full height while
// they fit above the "Menu" button (or the panel's foot), evenly shorter
// when they do not.
#include <SDL_events.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "gfx/image.h"
#include "gfx/raster.h"
#include "gfx/text.h"
#include "widgets/bouton.h"
#include "widgets/carte.h"
#include "widgets/focus.h"
#include "widgets/navigator.h"

namespace widgets {

class Menu {
public:
    static constexpr core::Couleur C_FOND_MENU = core::palette::FOND_MENU;
    static constexpr core::Couleur C_BORDURE_MENU = core::palette::BORDURE;
    static constexpr core::Couleur C_TEXTE = core::palette::TEXTE;

    // Home: wide, each tile with its picture, no "Menu" button. Scene:
    // narrow, the scene's own tile highlighted, "Menu" at the foot.
    enum class Variante { Accueil, Scene };

    Menu(Navigator& manager, Carte carte, Variante variante, std::optional<std::string> nom_scene_propre = std::nullopt);

    void handle_event(const SDL_Event& event);
    void draw(gfx::Image& surface) const;
    // Its tiles, then "Présentation", "Leçon" and "Menu", for the keyboard: each goes
    // where a press goes.
    std::vector<Cible> cibles();
    int nombre_cibles() const { return int(boutons_scenes.size()) + (afficher_retour ? 4 : 0); }
    // What its opaque panel covers, for the page's background to leave out.
    gfx::Recouvert panneau() const;

    Navigator& manager;
    Carte carte;
    bool afficher_retour;
    std::optional<std::string> nom_scene_propre;
    gfx::Font _font_titre;
    std::vector<gfx::Image> images_tuiles;  // drawn on the home page only
    gfx::Rect rect_menu;
    double hauteur_tuile;
    Groupe groupe_scenes;
    std::vector<std::pair<std::unique_ptr<Bouton>, std::string>> boutons_scenes;
    Groupe groupe_retour, groupe_presentation, groupe_lecon, groupe_reinitialiser;
    std::unique_ptr<Bouton> btn_retour, btn_presentation, btn_lecon, btn_reinitialiser;
};

}  // namespace widgets
