/*
 * Sets up the fonts and draws the fixed surroundings of a load-case page: background and menu,
 * result boxes, and the frames and legends of the internal-forces panel. Sizes derive from the
 * configured unit, while positions come from the caller's Encart and PanneauTorseurs.
 */
#include "scenes/scene_cas_charge.h"

#include <algorithm>
#include <cmath>

namespace scenes {

// Font sizes are cut to whole numbers: at a unit of 1.5, 13 becomes 19. _font_label replaces the
// fixed size set by the base class.
SceneCasCharge::SceneCasCharge(widgets::Navigator& manager_, const char* cle)
    : manager(manager_), menu(manager_, true, std::string(cle)) {
    const double u = core::u();
    size_font_titre = int(20 * u);
    size_little_font = int(13 * u);
    _font_titre = gfx::Font{size_font_titre, true};
    _font_label = gfx::Font{size_little_font, false};
    _font_encart = gfx::Font{int(17 * u), true};
    font_axe = gfx::Font{int(16 * u), false};
}

void SceneCasCharge::_draw_fond(gfx::Image& surface) const {
    gfx::fill_background(surface, core::COULEUR_FOND, {menu.panneau()});
    menu.draw(surface);
}

gfx::Rect SceneCasCharge::_draw_encart(gfx::Image& surface, const Encart& e, const std::string& texte,
                                       Couleur couleur) const {
    const gfx::Point taille = gfx::text_size(_font_encart, texte);
    gfx::Rect r = e.rect;
    const int besoin = taille.x + 2 * e.marge_x;
    if (besoin > r.w) {
        // x must move before w changes, since right() depends on both. A box at 500 with width 200
        // that needs 240 moves to 460 and still ends at 700.
        if (e.ancrage == Ancrage::Droite) r.x = r.right() - besoin;
        r.w = besoin;
    }
    _draw_zone(surface, r, C_FOND_ENCART, int(5 * core::u()));
    const int y = e.marge_y ? r.y + *e.marge_y : r.centery() - taille.y / 2;
    _draw_texte(surface, texte, {r.x + e.marge_x, y}, _font_encart, couleur);
    return r;
}

void SceneCasCharge::_draw_panneau_torseurs(gfx::Image& surface, const PanneauTorseurs& p) const {
    _draw_texte_centre(surface, "Diagramme des efforts intérieurs", p.titre, p.titre.y, _font_titre);
    _draw_zone(surface, p.graphe_1);
    _draw_zone(surface, p.graphe_2);
    _draw_legende_vertical(surface, p.legende_1, "Effort tranchant");
    _draw_legende_vertical(surface, p.legende_2, "Moment fléchissant");
    const std::string abscisse = "Abscisse curviligne";
    _draw_texte(surface, abscisse, {p.legende_bas.x - gfx::text_size(_font_label, abscisse).x / 2, p.legende_bas.y},
                _font_label, C_TEXTE_LEGER);
}

}  // namespace scenes
