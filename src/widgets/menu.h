#pragma once
// The left navigation panel: four load-case tiles and, inside the scenes, a
// "Menu" button back to the home page. Navigation happens on the left press.
#include <SDL_events.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gfx/image.h"
#include "gfx/raster.h"
#include "gfx/text.h"
#include "widgets/bouton.h"
#include "widgets/navigator.h"

namespace widgets {

class Menu {
public:
    static constexpr core::Couleur C_FOND_MENU = core::palette::FOND_MENU;
    static constexpr core::Couleur C_BORDURE_MENU = core::palette::BORDURE;
    static constexpr core::Couleur C_TEXTE = core::palette::TEXTE;

    Menu(Navigator& manager, bool afficher_retour = false, std::optional<std::string> nom_scene_propre = std::nullopt);

    void handle_event(const SDL_Event& event);
    void draw(gfx::Image& surface) const;
    // What its opaque panel covers, for the page's background to leave out.
    gfx::Recouvert panneau() const;

    Navigator& manager;
    bool afficher_retour;
    std::optional<std::string> nom_scene_propre;
    gfx::Font _font_titre;
    gfx::Image image_section, image_console, image_bi_rot, image_bi_encastree;
    gfx::Rect rect_menu;
    static const std::array<std::pair<const char*, const char*>, 4> labels_scenes;
    Groupe groupe_scenes;
    std::vector<std::pair<std::unique_ptr<Bouton>, std::string>> boutons_scenes;
    Groupe groupe_retour;
    std::unique_ptr<Bouton> btn_retour;
};

}  // namespace widgets
