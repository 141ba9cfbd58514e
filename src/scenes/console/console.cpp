#include "scenes/console/console.h"

#include <algorithm>
#include <cmath>

#include "core/cles_scenes.h"
#include "gfx/number_format.h"
#include "widgets/illustration.h"

namespace scenes {

namespace mc = mechanics::console;

Console::Console(widgets::Navigator& manager_)
    : SceneCasCharge(manager_, core::CLE_CONSOL), section(SectionControls::Variante::Console) {
    const core::Settings& s = core::settings();
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR;

    const double zone_x = s.MENU_LARGEUR + 2 * M, Ls = 235 * u;
    const gfx::Rect G = rect_graphe_deforme = gfx::Rect::of(zone_x, M, 760 * u, 335 * u);
    encart_contrainte = {gfx::Rect::of(G.x + M, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    encart_fleche = {gfx::Rect::of(G.right() - 200 * u + 50 * u - M, G.y + M, 200 * u - 50 * u, 35 * u),
                     Ancrage::Droite, int(6 * u), int(6 * u)};
    const double bas_graphe = G.bottom() + 4 * M;
    const double bas_slider = bas_graphe + 2 * M + 6 * M;
    const double params_x = zone_x + 2 * M + 450 * u + 2 * M, params_w = Ls + 4 * M;
    const double mq_x = G.right() + 2 * M, mq_w = W - mq_x - M;
    rect_section = gfx::Rect::of(zone_x + 2 * M, bas_slider, 450 * u, H - bas_slider - M);
    const gfx::Rect P = rect_params = gfx::Rect::of(params_x, bas_slider + 3 * M, params_w, H - bas_slider - 6 * M);
    rect_moment_quad = gfx::Rect::of(mq_x, 2 * M, mq_w, 260 * u);
    const gfx::Rect T2 = gfx::Rect::of(mq_x + 2 * M, H - M - 250 * u - size_little_font - M, mq_w - 3 * M, 250 * u);
    const gfx::Rect T1 = gfx::Rect::of(mq_x + 2 * M, T2.y - 250 * u - M, mq_w - 3 * M, 250 * u);
    torseurs = {gfx::Rect::of(mq_x, T1.y - size_font_titre - M, mq_w, size_font_titre + M),
                T1,
                T2,
                {int(mq_x), T1.centery()},
                {int(mq_x), T2.centery()},
                {T2.centerx(), int(T2.bottom() + std::floor(M / 2))}};

    slider_longueur = std::make_unique<widgets::Curseur>("Longueur poutre", 100, 5000, gfx::PointF{zone_x + 2 * M, bas_graphe},
                                                         Ls, 2500, std::nullopt, "mm");
    slider_position = std::make_unique<widgets::Curseur>("Position", 0, slider_longueur->valeur,
                                                         gfx::PointF{zone_x + Ls + 3 * M, bas_graphe}, Ls,
                                                         slider_longueur->valeur, 0.8, "mm");
    slider_intensite = std::make_unique<widgets::Curseur>("Intensité", 0, 1000, gfx::PointF{zone_x + 2 * Ls + 4 * M, bas_graphe},
                                                          Ls, 500, std::nullopt, "N");
    lien_longueur = std::make_unique<widgets::LienProportionnel>(*slider_longueur, std::vector{slider_position.get()});

    const double slider_x = params_x + 2 * M, y0 = P.y + 4 * M;
    section.slider("hauteur").pos = section.slider("diametre").pos = {slider_x, y0};
    section.slider("largeur").pos = section.slider("epaisseur_cercle").pos = {slider_x, y0 + s.h_slider};
    section.slider("epaisseur").pos = {slider_x, y0 + 2 * s.h_slider};

    const double cote = s.HAUTEUR_BOUTON, pas = cote + 2 * M;
    for (std::size_t i = 0; i < section.boutons_section.size(); ++i) {
        const int c = int(i % 3), r = int(i / 3);
        section.boutons_section[i]->pos = {zone_x + 2 * M + c * pas + (r / 2.0) * pas, bas_slider + 4 * M + r * pas};
    }
    const double wm = params_w / 2 - 1.5 * M, hm = 4 * M;
    const double ym = P.bottom() - 2 * (M + hm) - gfx::text_size(_font_titre, "E ").y - M;
    for (std::size_t i = 0; i < section.boutons_materiau.size(); ++i) {
        const int c = int(i % 2), r = int(i / 2);
        section.boutons_materiau[i]->pos = {P.x + M + c * (M + wm), ym + r * (hm + M)};
        section.boutons_materiau[i]->taille = {wm, hm};
    }

    _image_Igz["rect_plein"] = widgets::load_illustration("Igz_cube_plein.png");
    _image_Igz["rect_creux"] = widgets::load_illustration("Igz_cube_creux.png");
    _image_Igz["I"] = widgets::load_illustration("Igz_I.png");
    _image_Igz["cercle_plein"] = widgets::load_illustration("Igz_rond_plein.png");
    _image_Igz["cercle_creux"] = widgets::load_illustration("Igz_rond_creux.png");
    _img_encastrement = widgets::load_illustration("encastrement.png");
    formule_section = mechanics::formule_section();
    propri_mat = mechanics::propri_mat();
    update();
}

void Console::update() {
    params.l_poutre = slider_longueur->valeur;
    params.position = slider_position->valeur;
    params.intensite = slider_intensite->valeur;
    section.appliquer(params.dims);
    // The bound follows the length after the copy: a position cut back by a
    // shorter beam reaches the record on the next frame.
    slider_position->val_max = slider_longueur->valeur;
    slider_position->valeur = std::min(slider_position->valeur, slider_position->val_max);
}

std::vector<widgets::Curseur*> Console::_sliders() const {
    std::vector<widgets::Curseur*> tous{slider_longueur.get(), slider_position.get(), slider_intensite.get()};
    for (widgets::Curseur* s : section._sliders_actifs()) tous.push_back(s);
    return tous;
}

void Console::handle_event(const SDL_Event& e) {
    menu.handle_event(e);
    // The buttons first: a new shape's sliders take the event that chose it.
    section.handle_boutons(e);
    _distribuer(_sliders(), e);
    lien_longueur->handle_event(e);
    section.handle_ratio_dimensions(e);
}

Console::Resultats Console::resultats() const {
    const std::string forme = section.forme();
    const mechanics::ProprietesSection ps = formule_section.at(forme)(params.dims);
    const mechanics::Materiau m = propri_mat.at(section.materiau());
    const double sigma = mc::contrainte_max(params, mechanics::fibre_extreme(forme, params.dims), ps.Igz);
    return {ps, m, sigma, mc::masse(ps.A, params.l_poutre, m.rho)};
}

void Console::draw(gfx::Image& surface) {
    const double u = core::u(), M = core::marge();
    _draw_fond(surface);

    const Resultats r = resultats();
    _draw_zone(surface, rect_graphe_deforme);
    _draw_graphe_deforme(surface, r);
    _draw_encart(surface, encart_contrainte, "Sigma max: " + gfx::generale(gfx::arrondi(r.sigma, 4), 4) + " MPa");
    _draw_encart(surface, encart_fleche, "Flèche : " + gfx::generale(gfx::arrondi(fleche, 2), 3) + " mm");

    _draw_moment_quadratique(surface, r);

    for (auto* s : {slider_longueur.get(), slider_position.get(), slider_intensite.get()}) s->draw(surface);

    _draw_texte_centre(surface, "Section de la poutre", rect_section, int(rect_section.y + 5 * u), _font_titre);
    section.draw_boutons(surface);

    const gfx::Rect& P = rect_params;
    _draw_zone(surface, P, C_FOND_PARAMS, int(6 * u));
    _draw_texte_centre(surface, "Paramètres section", P, int(P.y + M), _font_titre);
    section.draw_sliders(surface);
    _draw_texte_centre(surface, "Valeurs en mm", P, int(P.bottom() + std::floor(M / 2)), _font_label, C_TEXTE_LEGER);
    const std::string module = "E = " + gfx::fixe(r.materiau.E / 1000, 1) + " GPa";
    _draw_texte_centre(surface, module, P, int(P.bottom() - M - gfx::text_size(_font_titre, module).y), _font_titre);

    _draw_panneau_torseurs(surface, torseurs);
    _draw_graphe_torseur_1(surface);
    _draw_graphe_torseur_2(surface);

    section.draw_materiaux(surface);
}

void Console::_draw_moment_quadratique(gfx::Image& surface, const Resultats& r) const {
    const double M = core::marge();
    const gfx::Rect& Q = rect_moment_quad;
    _draw_texte_centre(surface, "Moment quadratique", Q, Q.y, _font_titre);
    const std::string formule = "Formule :";
    const int fy = int(Q.y + 6 * M);
    _draw_texte(surface, formule, {int(Q.x + M), fy}, _font_titre);
    const gfx::Image& img = _image_Igz.at(section.forme());
    gfx::blit(surface, img, int(Q.x + M + gfx::text_size(_font_titre, formule).x + 3 * M),
              fy + (gfx::line_height(_font_titre) - img.height()) / 2);
    const std::string lignes[] = {
        "Valeur numérique : " + gfx::generale(r.section.Igz, 4) + " mm⁴",
        "Aire de la section : " + gfx::generale(r.section.A, 4) + " mm²",
        "Masse de la poutre : " + gfx::generale(r.masse, 4) + " kg",
    };
    for (int i = 0; i < 3; ++i) _draw_texte(surface, lignes[i], {int(Q.x + M), int(Q.y + 10 * M + 4 * i * M)}, _font_titre);
    _draw_texte(surface, "avec ρ = " + gfx::fixe(r.materiau.rho, 0) + " kg/m³", {int(Q.x + 3 * M), int(Q.y + 21 * M)},
                _font_label, C_TEXTE_LEGER);
}

}  // namespace scenes
