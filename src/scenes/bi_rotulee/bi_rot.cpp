#include "scenes/bi_rotulee/bi_rot.h"

#include <algorithm>
#include <cmath>

#include "core/cles_scenes.h"
#include "gfx/number_format.h"
#include "widgets/illustration.h"

namespace scenes {

namespace br = mechanics::bi_rot;

Bi_rot::Bi_rot(widgets::Navigator& manager_)
    : SceneCasCharge(manager_, core::CLE_BI_ROT), section(SectionControls::Variante::DeuxAppuis) {
    const core::Settings& s = core::settings();
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR, Ls = 235 * u;

    zone_x = int(s.MENU_LARGEUR + 2 * M);
    const gfx::Rect G = rect_graphe_deforme = gfx::Rect::of(zone_x, M, 760 * u, 335 * u);
    encart_contrainte = {gfx::Rect::of(G.x + M, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    encart_fleche = {gfx::Rect::of(G.right() - 200 * u + 4 * M, G.y + M, 200 * u - 5 * M, 35 * u), Ancrage::Droite,
                     int(6 * u), int(6 * u)};
    const double bas = G.bottom() + 4 * M, pas = 6.5 * M;
    bas_graphe = int(bas);
    const double tx = G.right() + 2 * M, tw = W - tx - M;
    const gfx::Rect titre = gfx::Rect::of(tx, M, tw, size_font_titre + M);
    const gfx::Rect T1 = gfx::Rect::of(tx + 2 * M, titre.bottom(), tw - 3 * M, 290 * u);
    const gfx::Rect T2 = gfx::Rect::of(tx + 2 * M, T1.bottom() + M, tw - 3 * M, 290 * u);
    torseurs = {titre, T1, T2, {int(tx), T1.centery()}, {int(tx), T2.centery()}, {T2.centerx(), int(T2.bottom() + 5 * u)}};
    const int demi_M = int(std::floor(M / 2));
    rect_toggle_e2 = gfx::Rect::of(zone_x + demi_M, bas + 12 * u + pas, 18 * u, 18 * u);
    rect_toggle_rep = gfx::Rect::of(zone_x + demi_M, bas + 12 * u + 2 * pas, 18 * u, 18 * u);
    rect_detail_act = gfx::Rect::of(G.right() - 2 * Ls - 8 * M, bas + 12 * u + 3 * pas, 18 * u, 18 * u);
    const gfx::Rect P = rect_params = gfx::Rect::of(zone_x, H - 180 * u - 2 * M, W - zone_x - 2 * M, 180 * u);

    const double x_pos = G.right() - 2 * Ls - 8 * M, x_int = G.right() - Ls - 5 * M;
    const auto curseur = [&](const char* nom, double x, double y, double init, std::optional<double> ratio,
                             const char* unite) {
        return std::make_unique<widgets::Curseur>(nom, 0, 5000, gfx::PointF{x, y}, Ls, init, ratio, unite);
    };
    slider_e1_pos = curseur("Position", x_pos, bas, 500, 0.5, "mm");
    slider_e1_int = curseur("Intensité", x_int, bas, 2000, std::nullopt, "N");
    slider_e2_pos = curseur("Position", x_pos, bas + pas, 250, 0.25, "mm");
    slider_e2_int = curseur("Intensité", x_int, bas + pas, 1500, std::nullopt, "N");
    slider_rep_int = curseur("Résultante", G.right() - int(1.5 * Ls) - 5 * M, bas + 2 * pas, 2500, std::nullopt, "N");

    const double x1 = P.x + 2 * M, x2 = P.x + Ls + 4 * M;
    const double y1 = P.y + size_font_titre + 3 * M, y2 = P.y + size_font_titre + 9 * M;
    section.slider("longueur").pos = {x1, y1};
    section.slider("hauteur").pos = {x1, y2};
    section.slider("largeur").pos = {x2, y1};
    section.slider("epaisseur").pos = {x2, y2};
    section.slider("diametre").pos = {x2, y1};
    section.slider("epaisseur_cercle").pos = {x1, y2};
    const double cote = 0.9 * s.HAUTEUR_BOUTON;
    const double section_x = P.x + 2 * Ls + 6 * M, section_y = P.centery() - std::floor(cote / 2);
    for (std::size_t i = 0; i < section.boutons_section.size(); ++i) {
        section.boutons_section[i]->pos = {section_x + i * (cote + M), section_y};
        section.boutons_section[i]->taille = {cote, cote};
    }
    const double xf = section_x + 4 * (cote + M);
    rect_igz_pos = gfx::Rect::of(xf, section_y, W - 3 * M - xf, cote);

    lien_longueur = std::make_unique<widgets::LienProportionnel>(
        slider_longueur(), std::vector{slider_e1_pos.get(), slider_e2_pos.get()});
    _img_pivot = widgets::load_illustration("pivot.png");
    _img_gliss = widgets::load_illustration("lineaire.png");
    formule_section = mechanics::formule_section();
    formule_Ty_Mfz = br::formule_Ty_Mfz(params);
    formule_def = br::formule_def(params);
    zones_total = mechanics::zones(formule_Ty_Mfz, mechanics::Part::Total);
    zones_effort_1 = mechanics::zones(formule_Ty_Mfz, mechanics::Part::Effort1);
    zones_efforts_12 = mechanics::zones(formule_Ty_Mfz, mechanics::Part::Efforts12);
    update();
}

void Bi_rot::update() {
    // The thickness caps, then the section's dimensions into the record.
    section.appliquer(params.dims);
    mechanics::Chargement& c = params.charges;
    c.position_effort_1 = slider_e1_pos->valeur;
    c.intensite_effort_1 = slider_e1_int->valeur;
    c.position_effort_2 = slider_e2_pos->valeur;
    c.intensite_effort_2 = slider_e2_int->valeur;
    c.intensite_effort_rep = slider_rep_int->valeur;
    c.l_poutre = slider_longueur().valeur;
    // The bound follows the length after the copy: a load cut back by a
    // shorter beam reaches the record on the next frame.
    for (widgets::Curseur* s : {slider_e1_pos.get(), slider_e2_pos.get()}) {
        s->val_max = slider_longueur().valeur;
        s->valeur = std::min(s->valeur, s->val_max);
    }
    c.intensite_effort_2_eff = effort2_actif ? c.intensite_effort_2 : 0;
    c.intensite_effort_rep_eff = effort_rep_actif ? c.intensite_effort_rep : 0;
    params.Igz = formule_section.at(section.forme())(params.dims).Igz;
}

std::vector<widgets::Curseur*> Bi_rot::_sliders() const {
    std::vector<widgets::Curseur*> v{slider_e1_pos.get(), slider_e1_int.get()};
    if (effort2_actif) {
        v.push_back(slider_e2_pos.get());
        v.push_back(slider_e2_int.get());
    }
    if (effort_rep_actif) v.push_back(slider_rep_int.get());
    for (widgets::Curseur* s : section._sliders_actifs()) v.push_back(s);
    return v;
}

void Bi_rot::handle_event(const SDL_Event& e) {
    menu.handle_event(e);
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        const int x = e.button.x, y = e.button.y;
        if (rect_toggle_e2.contains(x, y)) effort2_actif = !effort2_actif;
        if (rect_toggle_rep.contains(x, y)) effort_rep_actif = !effort_rep_actif;
        if (rect_detail_act.contains(x, y)) detail_actif = !detail_actif;
    }
    _distribuer(_sliders(), e);
    section.handle_boutons(e);
    // Last, so that they see the drags this very event started.
    lien_longueur->handle_event(e);
    section.handle_ratio_dimensions(e);
}

Bi_rot::Courbes Bi_rot::calculer() const {
    const mechanics::Chargement& c = params.charges;
    const double L = std::max(c.l_poutre, 1.0), a1 = c.position_effort_1, a2 = c.position_effort_2;
    const auto courbe = [&](const mechanics::TableFormules& t, mechanics::Indice i) {
        return mechanics::_calculer_courbe(t, L, a1, a2, i);
    };
    Courbes k;
    k.deformee = mechanics::deformees(formule_def, c);
    k.Ty = courbe(zones_total, mechanics::Indice::Ty);
    k.Mfz = courbe(zones_total, mechanics::Indice::Mfz);
    if (detail_actif) {
        k.Ty_1 = courbe(zones_effort_1, mechanics::Indice::Ty);
        k.Ty_12 = courbe(zones_efforts_12, mechanics::Indice::Ty);
        k.Mfz_1 = courbe(zones_effort_1, mechanics::Indice::Mfz);
        k.Mfz_12 = courbe(zones_efforts_12, mechanics::Indice::Mfz);
    }
    return k;
}

double Bi_rot::contrainte() const { return mechanics::contrainte_max(Mfz_max, section.forme(), params.dims, params.Igz); }

void Bi_rot::draw(gfx::Image& surface) {
    _draw_fond(surface);
    const Courbes k = calculer();
    // This frame's largest moment, before the stress box shows it.
    Mfz_max = std::abs(k.Mfz.y[mechanics::indice_extreme(k.Mfz.y)]);

    _draw_zone(surface, rect_graphe_deforme);
    _draw_graphe_deforme(surface, k);
    _draw_encart(surface, encart_contrainte, "Sigma max: " + gfx::generale(gfx::arrondi(contrainte(), 4), 4) + " MPa");
    _draw_encart(surface, encart_fleche, "Flèche : " + gfx::generale(gfx::arrondi(fleche, 2), 3) + " mm");

    _draw_panneau_torseurs(surface, torseurs);
    _draw_graphe_torseur_1(surface, k);
    _draw_graphe_torseur_2(surface, k);
    _draw_commandes(surface);
    _draw_params(surface);

    const double M = core::marge();
    const gfx::Rect &T1 = torseurs.graphe_1, &T2 = torseurs.graphe_2;
    _draw_texte(surface, "x", {int(T1.right() - 1.7 * M), int(T1.centery() - 1.5 * M)}, font_axe);
    _draw_texte(surface, "x", {int(T2.right() - 1.7 * M), int(T2.bottom() - 3.5 * M)}, font_axe);
}

void Bi_rot::_draw_commandes(gfx::Image& surface) {
    const double u = core::u(), M = core::marge(), pas = 6.5 * M;
    const int x_label = int(zone_x + 18 * u + M);
    const auto gris = [](bool actif) { return actif ? C_TEXTE : C_GRISE; };
    const auto couleur = [](bool actif) { return actif ? std::nullopt : std::optional<Couleur>(C_GRISE); };

    _draw_texte(surface, "Effort 1", {x_label, int(bas_graphe + 10 * u)}, _font_titre);
    slider_e1_pos->draw(surface);
    slider_e1_int->draw(surface);

    _draw_toggle(surface, rect_toggle_e2, effort2_actif);
    _draw_texte(surface, "Effort 2", {x_label, int(bas_graphe + 7.5 * M)}, _font_titre, gris(effort2_actif));
    slider_e2_pos->color = slider_e2_int->color = couleur(effort2_actif);
    slider_e2_pos->draw(surface);
    slider_e2_int->draw(surface);

    _draw_toggle(surface, rect_toggle_rep, effort_rep_actif);
    _draw_texte(surface, "Effort reparti", {x_label, int(bas_graphe + M + 2 * pas)}, _font_titre, gris(effort_rep_actif));
    slider_rep_int->color = couleur(effort_rep_actif);
    slider_rep_int->draw(surface);

    _draw_toggle(surface, rect_detail_act, detail_actif);
    _draw_texte(surface, "Détail des efforts",
                {rect_detail_act.right() + int(std::floor(M / 2)), int(bas_graphe + M + 3 * pas)}, _font_titre,
                gris(detail_actif));
}

void Bi_rot::_draw_params(gfx::Image& surface) const {
    const double u = core::u(), M = core::marge(), Ls = 235 * u;
    const gfx::Rect& P = rect_params;
    _draw_zone(surface, P, C_FOND_PARAMS, int(6 * u));
    const int centre = int(P.x + Ls + 2 * M);
    gfx::draw_text_centre_x(surface, _font_titre, "Paramètres poutre", centre, int(P.y + M), C_TEXTE);
    section.draw_sliders(surface);
    section.draw_boutons(surface);
    gfx::draw_text_centre_x(surface, _font_label, "Valeurs en mm", centre, int(P.bottom() - 2 * M), C_TEXTE_LEGER);
    const gfx::Rect& I = rect_igz_pos;
    _draw_texte_centre(surface, "Igz", I, int(I.y + 2 * M), _font_encart);
    const std::string valeur = gfx::generale(params.Igz, 5);
    _draw_texte_centre(surface, std::string(" ").append(valeur).append(" mm⁴"), I, int(I.y + 5 * M), _font_encart);
}

}  // namespace scenes
