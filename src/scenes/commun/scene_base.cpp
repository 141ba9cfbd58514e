// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/scene_base.h"

#include <algorithm>
#include <vector>

#include "core/config.h"
#include "scenes/commun/graphes.h"

namespace scenes {

void SceneBase::_draw_zone(gfx::Image& surface, const gfx::Rect& rect, std::optional<Couleur> couleur_fond,
                           std::optional<int> rayon) const {
    gfx::draw_panel(surface, rect, couleur_fond.value_or(C_FOND_ZONE), C_BORDURE, rayon.value_or(int(8 * core::u())));
}

void SceneBase::_draw_texte(gfx::Image& surface, const std::string& texte, gfx::Point pos,
                            std::optional<gfx::Font> font, Couleur couleur) const {
    gfx::draw_text(surface, font.value_or(_font_label), texte, pos.x, pos.y, couleur);
}

void SceneBase::_draw_texte_centre(gfx::Image& surface, const std::string& texte, const gfx::Rect& sur, int y,
                                   std::optional<gfx::Font> font, Couleur couleur) const {
    gfx::draw_text_centre_x(surface, font.value_or(_font_label), texte, sur.centerx(), y, couleur);
}

void SceneBase::_draw_toggle(gfx::Image& surface, const gfx::Rect& rect, bool actif) const {
    gfx::fill_rounded_rect(surface, rect, actif ? C_TOGGLE_ON : C_TOGGLE_OFF, int(3 * core::u()));
    if (!actif) return;
    // On, it shows a white check mark, drawn four times finer then averaged.
    const double w = _hr(rect.w), h = _hr(rect.h);
    const std::vector<gfx::Point> trait{{int(0.22 * w), int(0.52 * h)}, {int(0.42 * w), int(0.72 * h)},
                                        {int(0.78 * w), int(0.28 * h)}};
    dessiner_hr(surface, rect, [&](gfx::Image& img) {
        _courbe_arrondie(img, trait, core::palette::BLANC, std::max(2, int(0.14 * w)));
    });
}

gfx::Rect SceneBase::_zone_toggle(const gfx::Rect& carre, gfx::Point titre, const std::string& texte,
                                  const gfx::Font& font) {
    const gfx::Point t = gfx::text_size(font, texte);
    const int x = std::min(carre.x, titre.x), y = std::min(carre.y, titre.y);
    return {x, y, std::max(carre.right(), titre.x + t.x) - x, std::max(carre.bottom(), titre.y + t.y) - y};
}

bool SceneBase::clavier(const SDL_Event& e) { return !_clavier_pris() && focus.touche(e, _cibles()); }

widgets::Cible SceneBase::cible(widgets::Curseur& s, std::vector<widgets::LienProportionnel*> liens) {
    return {&s, s._rect_focus(), &s, std::move(liens), {}};
}

widgets::Cible SceneBase::cible(widgets::Bouton& b, std::function<void()> activer) {
    if (!activer) activer = [&b] { b._activer(); };
    return {&b, b._rect(b.actif), nullptr, {}, std::move(activer)};
}

widgets::Cible SceneBase::cible(bool& interrupteur, const gfx::Rect& carre, gfx::Point titre, const std::string& texte,
                                const gfx::Font& font) {
    return {&interrupteur, _zone_toggle(carre, titre, texte, font), nullptr, {},
            [&interrupteur] { interrupteur = !interrupteur; }};
}

void SceneBase::_garder_focus(EtatScene& e) {
    e.focus = focus.indice(_cibles());
    e.focus_visible = focus.visible;
}

void SceneBase::_rendre_focus(const EtatScene& e) {
    const std::vector<widgets::Cible> c = _cibles();
    if (e.focus < 0 || e.focus >= int(c.size())) return;
    focus.id = c[std::size_t(e.focus)].id;
    focus.rang = e.focus;
    focus.visible = e.focus_visible;
}

void SceneBase::_draw_legende_vertical(gfx::Image& surface, gfx::Point pos, const std::string& texte,
                                       std::optional<gfx::Font> font) const {
    const gfx::Image& tourne = gfx::render_text_vertical(font.value_or(_font_label), texte, C_TEXTE_LEGER);
    gfx::blit(surface, tourne, pos.x, pos.y - tourne.height() / 2);
}

}  // namespace scenes
