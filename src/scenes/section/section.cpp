#include "scenes/section/section.h"

#include <algorithm>
#include <cmath>

#include "core/cles_scenes.h"
#include "widgets/illustration.h"

namespace scenes {

Section::Section(widgets::Navigator& manager_) : SceneCasCharge(manager_, core::CLE_SECTION) {
    const core::Settings& s = core::settings();
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, Ls = 235 * u;
    zone_x = int(s.MENU_LARGEUR + 2 * M);
    const gfx::Rect G = rect_graphe_deforme = gfx::Rect::of(zone_x, M, 700 * u, 335 * u);
    const double mq_x = G.right() + 2 * M, mq_w = W - mq_x - M;
    const gfx::Rect C = rect_section_contrainte = gfx::Rect::of(mq_x, 2 * M, mq_w, 30 * u);
    rect_graphe_torseur_1 = gfx::Rect::of(mq_x + M, C.bottom() + M, mq_w - 2 * M, 495 * u);
    rect_graphe_torseur_2 = gfx::Rect::of(mq_x + M, rect_graphe_torseur_1.bottom() + 3 * M, mq_w - 2 * M, 495 * u / 2);

    const double bas = G.bottom() + 4 * M, pas = 55 * u + M;
    bas_graphe = int(bas);
    const double xl = G.right() - 2 * Ls - 8 * M, xr = G.right() - Ls - 5 * M;
    const auto curseur = [&](const char* nom, double min, double max, double x, double y, double init,
                             std::optional<double> ratio, const char* unite) {
        return std::make_unique<widgets::Curseur>(nom, min, max, gfx::PointF{x, y}, Ls, init, ratio, unite);
    };
    slider_longueur = curseur("Longeur Poutre", 10, 5000, xl, bas, 2500, 0.5, "mm");
    slider_position_x = curseur("Position x", 0, 5000, xr, bas, 100, 0.2, "mm");
    slider_et_pos = curseur("Position", 0, 5000, xl, bas + pas, 2500, 0.5, "mm");
    slider_et_int = curseur("Intensité", 0, 5000, xr, bas + pas, 2000, std::nullopt, "N");
    slider_en_int = curseur("Intensité", 0, 10000, G.right() - int(1.5 * Ls) - 5 * M, bas + 2 * pas, 2500, std::nullopt, "N");
    slider_hauteur = curseur("Hauteur", 100, 500, xl, bas + 3 * pas, 400, std::nullopt, "mm");
    slider_largeur = curseur("Largeur", 100, 500, xr, bas + 3 * pas, 200, std::nullopt, "mm");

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
    // The bounds follow the length after the copy: a position cut back by a
    // shorter beam reaches the record on the next frame.
    for (widgets::Curseur* s : {slider_position_x.get(), slider_et_pos.get()}) {
        s->val_max = slider_longueur->valeur;
        s->valeur = std::min(s->valeur, s->val_max);
    }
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

void Section::draw(gfx::Image& surface) {
    _draw_fond(surface);
    _draw_zone(surface, rect_graphe_deforme);
    _draw_graphe_deforme(surface);
    for (widgets::Curseur* s : _sliders()) s->draw(surface);
    _draw_texte_centre(surface, "Contrainte dans la section", rect_section_contrainte, rect_section_contrainte.y,
                       _font_titre);
    _draw_zone(surface, rect_graphe_torseur_1);
    _draw_zone(surface, rect_graphe_torseur_2);
    _draw_graphe_torseur_1(surface);
    _draw_graphe_torseur_2(surface);
    _draw_legendes(surface);
}

void Section::_draw_legendes(gfx::Image& surface) const {
    const double u = core::u(), M = core::marge();
    const int xc = int(zone_x + M), xi = int(zone_x + 4 * M), pas = int(55 * u + M), b = bas_graphe;
    const int decale = int(22 * u);
    const struct {
        const char* texte;
        int x, y;
    } lignes[] = {
        {"Paramètres", xc, b},
        {"généraux", xi, b + decale},
        {"Effort", xc, b + pas},
        {"tranchant", xi, b + decale + pas},
        {"Effort normal", xc, b + int(10 * u) + 2 * pas},
        {"Paramètres", xc, b + 3 * pas},
        {"sections", xi, b + decale + 3 * pas},
    };
    for (const auto& l : lignes) _draw_texte(surface, l.texte, {l.x, l.y}, _font_titre);

    const gfx::Rect &T1 = rect_graphe_torseur_1, &T2 = rect_graphe_torseur_2;
    const auto a_droite = [&](const std::string& t, const gfx::Rect& r) {
        _draw_texte(surface, t, {int(T2.right() - gfx::text_size(_font_label, t).x - M), int(r.y + M)});
    };
    _draw_texte_centre(surface, "Vue de coté", T2, int(T1.bottom() + 5 * u), _font_label, C_TEXTE_LEGER);
    a_droite("Contrainte normale", T1);
    _draw_texte_centre(surface, "Vue de face", T2, int(T2.bottom() + 5 * u), _font_label, C_TEXTE_LEGER);
    a_droite("Contrainte de cisaillement", T2);
}

}  // namespace scenes
