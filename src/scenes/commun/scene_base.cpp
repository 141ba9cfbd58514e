// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/scene_base.h"

#include "gfx/number_format.h"

#include <algorithm>
#include <vector>

#include "core/config.h"
#include "core/langue.h"
#include "scenes/commun/graphes.h"

namespace scenes {

// Draws the panels, texts and toggles that scenes share, and connects their controls to the
// keyboard focus. The drawing helpers fall back to the scene's label font or default colours when
// given none. The focus methods ask _cibles() for a fresh list and look the focused control up in
// it, keeping no list between calls; the cible overloads build entries from sliders, buttons and
// toggles. _garder_focus and _rendre_focus carry the focus through an EtatScene as a position
// relative to the scene's own controls.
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
    const gfx::Salle salle(gfx::Rect(sur.x, sur.y, sur.w, 0));
    gfx::draw_text_centre_x(surface, font.value_or(_font_label), texte, sur.centerx(), y, couleur);
}

void SceneBase::_draw_toggle(gfx::Image& surface, const gfx::Rect& rect, bool actif) const {
    // Off, an empty box: white within a dark rim, as usable as when on.
    const int rayon = int(3 * core::u());
    if (!actif) {
        gfx::fill_rounded_rect(surface, rect, core::palette::BLANC, rayon);
        gfx::stroke_rounded_rect(surface, rect, C_TOGGLE_ON, rayon, std::max(1, int(2 * core::u())));
        return;
    }
    gfx::fill_rounded_rect(surface, rect, C_TOGGLE_ON, rayon);
    // On, it shows a white check mark, drawn four times finer then averaged.
    const double w = _hr(rect.w), h = _hr(rect.h);
    // The points are fractions of the HR size, so the mark scales with the square: 20 pixels a
    // side give 80, hence (17, 41), (33, 57), (62, 22) and a stroke 11 wide.
    const std::vector<gfx::Point> trait{{int(0.22 * w), int(0.52 * h)}, {int(0.42 * w), int(0.72 * h)},
                                        {int(0.78 * w), int(0.28 * h)}};
    dessiner_hr(surface, rect, [&](gfx::Image& img) {
        _courbe_arrondie(img, trait, core::palette::BLANC, std::max(2, int(0.14 * w)));
    });
}

gfx::Rect SceneBase::_zone_toggle(const gfx::Rect& carre, gfx::Point titre, const std::string& texte,
                                  const gfx::Font& font) {
    // The result is the smallest rectangle around both, the gap between them included: a 20-pixel
    // square at (10, 10) and a 100 by 16 title at (36, 12) give (10, 10, 126, 20).
    const gfx::Point t = gfx::text_size(font, texte);
    const int x = std::min(carre.x, titre.x), y = std::min(carre.y, titre.y);
    return {x, y, std::max(carre.right(), titre.x + t.x) - x, std::max(carre.bottom(), titre.y + t.y) - y};
}

bool SceneBase::clavier(const SDL_Event& e) {
    if (_clavier_pris()) return false;
    const std::vector<widgets::Cible> c = _cibles();
    // A presentation shows no entry: Enter on a slider opens none.
    const SDL_Keycode k = e.type == SDL_KEYDOWN ? e.key.keysym.sym : SDLK_UNKNOWN;
    if (presentation && (k == SDLK_RETURN || k == SDLK_KP_ENTER)) {
        const int i = focus.indice(c);
        // Answering true reports the key as taken, and focus.touche does not see it.
        if (i >= 0 && c[std::size_t(i)].curseur) return true;
    }
    return focus.touche(e, c);
}

std::optional<Reglage> SceneBase::reglage_focalise() {
    const std::vector<widgets::Cible> c = _cibles();
    const int i = focus.indice(c);
    if (i < 0) return std::nullopt;
    const widgets::Cible& f = c[std::size_t(i)];
    return Reglage{f.nom, f.etat ? f.etat() : ""};
}

// The target holds the slider's address and a lambda capturing it by reference, so the slider must
// outlive it; the value is read when etat is called, not when the list is built.
widgets::Cible SceneBase::cible(widgets::Curseur& s, std::vector<widgets::LienProportionnel*> liens) {
    widgets::Cible c{&s, s._rect_focus(), &s, std::move(liens), {}};
    c.nom = s.nom;
    c.etat = [&s] { return gfx::fixe(s.valeur_affichee(), 0) + gfx::unite(s.unite); };
    return c;
}

widgets::Cible SceneBase::cible(widgets::Bouton& b, std::function<void()> activer, std::string groupe) {
    if (!activer) activer = [&b] { b._activer(); };
    widgets::Cible c{&b, b._rect(b.actif), nullptr, {}, std::move(activer)};
    c.nom = groupe.empty() ? b.nom : std::move(groupe);
    // The state is composed here: the name in the language in force, then the mark.
    c.etat = [&b] { return b.actif ? core::trf("{} (choisi)", {core::tr(b.nom.c_str())}) : b.nom; };
    return c;
}

widgets::Cible SceneBase::cible(bool& interrupteur, const gfx::Rect& carre, gfx::Point titre, const std::string& texte,
                                const gfx::Font& font) {
    // Both lambdas refer to the caller's bool, which must stay at the same address while the
    // target is in use.
    widgets::Cible c{&interrupteur, _zone_toggle(carre, titre, texte, font), nullptr, {},
                     [&interrupteur] { interrupteur = !interrupteur; }};
    c.nom = texte;
    c.etat = [&interrupteur] { return std::string(interrupteur ? N_("oui") : N_("non")); };
    return c;
}

void SceneBase::_garder_focus(EtatScene& e) {
    // Counted from the scene's own controls: the menu's are not listed in a
    // presentation, and the focus keeps its control from one layout to the other.
    const int i = focus.indice(_cibles());
    // With 5 menu controls, index 7 is stored as 2, and index 3 as -2.
    e.focus = i < 0 ? EtatScene::SANS_FOCUS : i - _cibles_menu();
    e.focus_visible = focus.visible;
}

void SceneBase::_rendre_focus(const EtatScene& e) {
    const std::vector<widgets::Cible> c = _cibles();
    // With no menu controls listed, a stored 2 selects index 2, while a stored -2 stays below 0
    // and leaves the focus as it was.
    const int i = e.focus == EtatScene::SANS_FOCUS ? -1 : e.focus + _cibles_menu();
    if (i < 0 || i >= int(c.size())) return;
    focus.id = c[std::size_t(i)].id;
    focus.rang = i;
    focus.visible = e.focus_visible;
}

void SceneBase::_draw_legende_vertical(gfx::Image& surface, gfx::Point pos, const std::string& texte,
                                       std::optional<gfx::Font> font) const {
    const gfx::Font f = font.value_or(_font_label);
    // Once turned, the text's width runs vertically, so half of it goes above pos.y: a width of 80
    // at pos.y 200 starts at 160.
    gfx::draw_text_vertical(surface, f, texte, pos.x, pos.y - gfx::text_size(f, texte).x / 2, C_TEXTE_LEGER);
}

}  // namespace scenes
