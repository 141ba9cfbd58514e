#pragma once
// What the load-case scenes share above SceneBase: their menu, with "Menu"
// and their own tile highlighted, the page background, the result boxes, the
// internal-forces panel, their fonts, and the routing of a press to one slider.
#include <string>
#include <vector>

#include "scenes/scene_base.h"
#include "widgets/curseur.h"
#include "widgets/menu.h"
#include "widgets/navigator.h"

namespace scenes {

class SceneCasCharge : public SceneBase {
public:
    SceneCasCharge(widgets::Navigator& manager, const char* cle);

    void handle_event(const SDL_Event& event) override { menu.handle_event(event); }
    void update() override {}
    void draw(gfx::Image& surface) override { _draw_fond(surface); }

    // Which side of a result box stays put when its text needs more room.
    enum class Ancrage { Gauche, Droite };
    // Where the text stands in its box: x after the left padding (also kept
    // on the right), y at a top padding or, when absent, centred.
    struct Encart {
        gfx::Rect rect;  // the smallest box
        Ancrage ancrage;
        int marge_x;
        std::optional<int> marge_y;
    };
    // Draws the box, widened on the side away from its anchor to hold its
    // text, and the text; returns the box drawn.
    gfx::Rect _draw_encart(gfx::Image& surface, const Encart& encart, const std::string& texte,
                           Couleur couleur = C_TEXTE) const;

    // The internal-forces panel: its title band, the two diagrams' white
    // panels and the three legends (the diagrams themselves are the scene's).
    struct PanneauTorseurs {
        gfx::Rect titre, graphe_1, graphe_2;
        gfx::Point legende_1, legende_2, legende_bas;
    };
    void _draw_panneau_torseurs(gfx::Image& surface, const PanneauTorseurs& p) const;

    widgets::Navigator& manager;
    widgets::Menu menu;
    int size_font_titre, size_little_font;
    gfx::Font _font_titre, _font_encart, font_axe;

protected:
    // The page colour, then the menu.
    void _draw_fond(gfx::Image& surface) const;
    // The scene's sliders get each event through here (see distribuer_evenement).
    static void _distribuer(const std::vector<widgets::Curseur*>& curseurs, const SDL_Event& e) {
        widgets::distribuer_evenement(curseurs, e);
    }
};

}  // namespace scenes
