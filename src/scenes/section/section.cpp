// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/section/section.h"

#include <algorithm>
#include <cmath>

#include "widgets/illustration.h"

namespace scenes {

namespace ms = mechanics::section;

DispositionSection disposition_section(const core::Settings& s) {
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, Ls = 235 * u;
    DispositionSection d;
    d.Ls = Ls;
    d.zone_x = int(s.MENU_LARGEUR + 2 * M);
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(d.zone_x, M, 700 * u, 335 * u);
    const double mq_x = G.right() + 2 * M, mq_w = W - mq_x - M;
    const gfx::Rect C = d.rect_section_contrainte = gfx::Rect::of(mq_x, 2 * M, mq_w, 30 * u);
    const gfx::Rect T1 = d.rect_graphe_torseur_1 = gfx::Rect::of(mq_x + M, C.bottom() + M, mq_w - 2 * M, 495 * u);
    const gfx::Rect T2 = d.rect_graphe_torseur_2 =
        gfx::Rect::of(mq_x + M, T1.bottom() + 3 * M, mq_w - 2 * M, 495 * u / 2);

    const double bas = G.bottom() + 4 * M, pas = 55 * u + M;
    d.bas_graphe = int(bas);
    const ColonnesCurseurs col = colonnes_curseurs(G, Ls, M);
    const double xl = col.gauche, xr = col.droite;
    d.longueur = {xl, bas};
    d.position_x = {xr, bas};
    d.et_pos = {xl, bas + pas};
    d.et_int = {xr, bas + pas};
    d.en_int = {col.milieu, bas + 2 * pas};
    d.hauteur = {xl, bas + 3 * pas};
    d.largeur = {xr, bas + 3 * pas};

    // Each row's title on two lines, the second set in.
    const int xc = int(d.zone_x + M), xi = int(d.zone_x + 4 * M), p = int(pas), b = d.bas_graphe, decale = int(22 * u);
    d.legendes = {{"Paramètres", {xc, b}},
                  {"généraux", {xi, b + decale}},
                  {"Effort", {xc, b + p}},
                  {"tranchant", {xi, b + decale + p}},
                  {"Effort normal", {xc, b + int(10 * u) + 2 * p}},
                  {"Paramètres", {xc, b + 3 * p}},
                  {"sections", {xi, b + decale + 3 * p}}};
    d.haut_vue_cote = int(T1.bottom() + 5 * u);
    d.haut_vue_face = int(T2.bottom() + 5 * u);
    d.haut_titre_cote = int(T1.y + M);
    d.haut_titre_face = int(T2.y + M);
    d.droite_titres = T2.right() - M;
    return d;
}

Section::Section(const Contexte& c) : SceneCasCharge(c), disposition(disposition_section(core::settings())) {
    const DispositionSection& d = disposition;
    const auto curseur = [&](const char* nom, double min, double max, gfx::PointF pos, double init,
                             std::optional<double> ratio, const char* unite) {
        return std::make_unique<widgets::Curseur>(nom, min, max, pos, d.Ls, init, ratio, unite);
    };
    slider_longueur = curseur("Longeur Poutre", 10, 5000, d.longueur, 2500, 0.5, "mm");
    slider_position_x = curseur("Position x", 0, 5000, d.position_x, 100, 0.2, "mm");
    slider_et_pos = curseur("Position", 0, 5000, d.et_pos, 2500, 0.5, "mm");
    slider_et_int = curseur("Intensité", 0, 5000, d.et_int, 2000, std::nullopt, "N");
    slider_en_int = curseur("Intensité", 0, 10000, d.en_int, 2500, std::nullopt, "N");
    slider_hauteur = curseur("Hauteur", 100, 500, d.hauteur, 400, std::nullopt, "mm");
    slider_largeur = curseur("Largeur", 100, 500, d.largeur, 200, std::nullopt, "mm");

    lien_longueur = std::make_unique<widgets::LienProportionnel>(*slider_longueur, std::vector{slider_et_pos.get()});
    lien_hauteur = std::make_unique<widgets::LienProportionnel>(*slider_hauteur, std::vector{slider_largeur.get()});
    lien_largeur = std::make_unique<widgets::LienProportionnel>(*slider_largeur, std::vector{slider_hauteur.get()});
    _img_encastrement = widgets::load_illustration("encastrement.png");
    update();
}

void Section::update() {
    params.l_poutre = slider_longueur->valeur;
    params.position_x = slider_position_x->valeur;
    params.intensite_et = slider_et_int->valeur;
    params.position_et = slider_et_pos->valeur;
    params.intensite_en = slider_en_int->valeur;
    params.h = slider_hauteur->valeur;
    params.b = slider_largeur->valeur;
    _suivre_longueur({slider_position_x.get(), slider_et_pos.get()}, slider_longueur->valeur);
    resultats = {ms::sigma_f(params),     ms::sigma_N(params),     ms::tau(params),
                 slider_longueur->val_max, slider_et_int->val_max,  slider_en_int->val_max,
                 slider_hauteur->val_max,  slider_largeur->val_max, {}};
    resultats.etiquettes = _etiquettes_vues();
}

std::vector<widgets::Curseur*> Section::_sliders() const {
    return {slider_longueur.get(), slider_position_x.get(), slider_et_int.get(), slider_et_pos.get(),
            slider_en_int.get(),   slider_hauteur.get(),    slider_largeur.get()};
}

void Section::handle_event(const SDL_Event& e) {
    menu.handle_event(e);
    _distribuer(_sliders(), e);
    for (auto* lien : {lien_longueur.get(), lien_hauteur.get(), lien_largeur.get()}) lien->handle_event(e);
}

void Section::draw(gfx::Image& surface) const {
    _draw_fond(surface);
    _draw_zone(surface, disposition.rect_graphe_deforme);
    _draw_graphe_deforme(surface);
    for (widgets::Curseur* s : _sliders()) s->draw(surface);
    _draw_texte_centre(surface, "Contrainte dans la section", disposition.rect_section_contrainte,
                       disposition.rect_section_contrainte.y, _font_titre);
    _draw_zone(surface, disposition.rect_graphe_torseur_1);
    _draw_zone(surface, disposition.rect_graphe_torseur_2);
    _draw_graphe_torseur_1(surface);
    _draw_graphe_torseur_2(surface);
    draw_etiquettes(surface, resultats.etiquettes);
    _draw_legendes(surface);
}

void Section::_draw_legendes(gfx::Image& surface) const {
    const DispositionSection& d = disposition;
    for (const DispositionSection::Legende& l : d.legendes) _draw_texte(surface, l.texte, l.pos, _font_titre);
    const auto a_droite = [&](const std::string& t, int y) {
        _draw_texte(surface, t, {int(d.droite_titres - gfx::text_size(_font_label, t).x), y});
    };
    _draw_texte_centre(surface, "Vue de coté", disposition.rect_graphe_torseur_2, d.haut_vue_cote, _font_label,
                       C_TEXTE_LEGER);
    a_droite(TITRE_COTE, d.haut_titre_cote);
    _draw_texte_centre(surface, "Vue de face", disposition.rect_graphe_torseur_2, d.haut_vue_face, _font_label,
                       C_TEXTE_LEGER);
    a_droite(TITRE_FACE, d.haut_titre_face);
}

}  // namespace scenes
