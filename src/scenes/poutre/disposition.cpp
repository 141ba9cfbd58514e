// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/poutre/disposition.h"

#include <cmath>

#include "scenes/commun/graphes.h"

namespace scenes {

namespace {

// The letter x over the zero line's end: in the middle, or at the bottom;
// the beam spans the graph but MARGE_G at each side, half again before it.
void cadre_deux_appuis(DispositionPoutre& d, const core::Settings& s, const DescriptionCas& cas) {
    const double u = s.unit_pixel, M = s.MARGE;
    const gfx::Rect &G = d.rect_graphe_deforme, &T1 = d.torseurs.graphe_1, &T2 = d.torseurs.graphe_2;
    const auto lettre_x = [&](const gfx::Rect& T, Diagramme::Zero zero) {
        return zero == Diagramme::Zero::Bas ? gfx::Point{int(T.right() - 1.7 * M), int(T.bottom() - 3.5 * M)}
                                            : gfx::Point{int(T.right() - 1.7 * M), int(T.centery() - 1.5 * M)};
    };
    d.lettre_x_ty = lettre_x(T1, cas.diagrammes.zero_ty);
    d.lettre_x_mfz = lettre_x(T2, cas.diagrammes.zero_mfz);
    d.ox = hr_u(75);
    d.oy = _hr(G.h / 2);
    d.P_max = d.P_min = _hr(G.w - 150 * u);
    d.A = 0.45 * _hr(G.h);
    d.longueur_proportionnelle = false;
    d.n_deformee = 1000;
}

// The letter x near each diagram's top right; the clamp in the left margin,
// the longest beam ending three margins before the right edge, leaving room
// for the triad's x; a deflection of the scale takes half the plot's height.
void cadre_console(DispositionPoutre& d, const core::Settings& s) {
    const double u = s.unit_pixel, M = s.MARGE;
    const gfx::Rect &G = d.rect_graphe_deforme, &T1 = d.torseurs.graphe_1, &T2 = d.torseurs.graphe_2;
    d.lettre_x_ty = {int(T1.right() - 1.7 * M), int(T1.y + 0.5 * M)};
    d.lettre_x_mfz = {int(T2.right() - 1.7 * M), int(T2.y + 0.5 * M)};
    const double marge_g = 40, marge_b = 15, marge_h = 25;
    d.ox = hr_u(marge_g);
    d.oy = _hr(G.h / 2);
    d.P_max = _hr(G.w - 3 * marge_g * u);
    d.P_min = hr_u(30);
    d.A = _hr(G.h - (marge_b + marge_h) * u) / 2.0;
    d.longueur_proportionnelle = true;
    d.n_deformee = 200;
}

// Where the third toggle's legend starts: after its title, on its line.
int debut_legende(const DispositionPoutre& d, const gfx::Font& titre, const DescriptionCas& cas) {
    return d.titre_option.x + (cas.titre_option ? gfx::text_size(titre, cas.titre_option).x : 0) +
           int(3 * core::marge());
}

// The beam panel under the loads' rows and the display toggles, the
// diagrams at the right.
DispositionPoutre deux_appuis(const core::Settings& s, const DescriptionCas& cas) {
    const int n_charges = int(cas.charges.size());
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR, Ls = 235 * u;
    const int size_font_titre = polices_cas_charge(u).size_font_titre;
    using Ancrage = SceneCasCharge::Ancrage;
    DispositionPoutre d;
    d.Ls = Ls;
    d.zone_x = int(s.MENU_LARGEUR + 2 * M);
    // Supports the class sets take two rows over the loads', from a lower graph.
    const bool au_choix = !cas.appuis_reglables.empty();
    const int rangs_appuis = au_choix ? 2 : 0;
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(d.zone_x, M, 760 * u, (au_choix ? 250 : 335) * u);
    d.encart_contrainte = {gfx::Rect::of(G.x + M, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    d.encart_fleche = {gfx::Rect::of(G.right() - 200 * u + 4 * M, G.y + M, 200 * u - 5 * M, 35 * u), Ancrage::Droite,
                       int(6 * u), int(6 * u)};
    d.encart_contrainte_compa = d.encart_contrainte;
    d.encart_contrainte_compa.rect.y = int(G.y + 2 * M + 35 * u);
    d.encart_fleche_compa = d.encart_fleche;
    d.encart_fleche_compa.rect.y = d.encart_contrainte_compa.rect.y;

    const double bas = G.bottom() + 4 * M, pas = (au_choix ? 5.5 : 6.5) * M;
    d.bas_graphe = int(bas);
    const double tx = G.right() + 2 * M, tw = W - tx - M;
    const gfx::Rect titre = gfx::Rect::of(tx, M, tw, size_font_titre + M);
    const gfx::Rect T1 = gfx::Rect::of(tx + 2 * M, titre.bottom(), tw - 3 * M, 290 * u);
    const gfx::Rect T2 = gfx::Rect::of(tx + 2 * M, T1.bottom() + M, tw - 3 * M, 290 * u);
    d.torseurs = {titre, T1, T2, {int(tx), T1.centery()}, {int(tx), T2.centery()}, {T2.centerx(), int(T2.bottom() + 5 * u)}};
    const int demi_M = int(std::floor(M / 2));
    const ColonnesCurseurs col = colonnes_curseurs(G, Ls, M);
    const int x_label = int(d.zone_x + 18 * u + M);
    // The supports: two a row, each its title, three kind buttons and its
    // position slider; the loads' detail's toggle at the end of the last row.
    const double demi = (G.right() - x_label) / 2.0, cote = 36 * u;
    for (std::size_t k = 0; k < cas.appuis_reglables.size(); ++k) {
        const double x0 = x_label + (k % 2) * demi, y0 = bas + double(k / 2) * pas;
        LigneAppui l;
        l.titre = {int(x0), int(y0 - bas + d.bas_graphe + M)};
        l.interrupteur = gfx::Rect::of(x0 - 18 * u - demi_M, y0 + 12 * u, 18 * u, 18 * u);
        l.cote_bouton = cote;
        for (int i = 0; i < 3; ++i) l.boutons.push_back({x0 + 28 * u + i * (cote + 4 * u), y0 + 2 * u});
        l.position = {x0 + 28 * u + 3 * (cote + 4 * u) + 12 * u, y0};
        l.largeur = demi - (l.position.x - x0) - 16 * u;
        d.lignes_appuis.push_back(l);
    }
    if (cas.titre_detail) {
        const std::size_t k = cas.appuis_reglables.size();
        d.rect_detail = gfx::Rect::of(x_label + (k % 2) * demi, bas + 12 * u + double(k / 2) * pas, 18 * u, 18 * u);
        d.titre_detail = {d.rect_detail.right() + demi_M, int(d.bas_graphe + M + double(k / 2) * pas)};
    }
    // Row k of the loads: its toggle beside its title, its sliders on the row's rail.
    for (int k = 0; k < n_charges; ++k) {
        const double y = bas + (k + rangs_appuis) * pas;
        LigneCharge l;
        l.titre = {x_label, int(y - bas + d.bas_graphe + M)};
        l.interrupteur = gfx::Rect::of(d.zone_x + demi_M, y + 12 * u, 18 * u, 18 * u);
        l.position = {col.gauche, y};
        l.intensite = {col.droite, y};
        l.intensite_seule = {col.milieu, y};
        d.lignes.push_back(l);
    }
    const int rangs = n_charges + rangs_appuis;
    const double bas_toggles = bas + 12 * u + rangs * pas;
    d.rect_option = gfx::Rect::of(col.gauche, bas_toggles, 18 * u, 18 * u);
    d.rect_toggle_reactions = gfx::Rect::of(d.zone_x + demi_M, bas_toggles, 18 * u, 18 * u);
    d.titre_option = {d.rect_option.right() + demi_M, int(d.bas_graphe + M + rangs * pas)};
    d.titre_reactions = {x_label, int(d.bas_graphe + M + rangs * pas)};
    const gfx::Rect P = d.rect_params = gfx::Rect::of(d.zone_x, H - 180 * u - 2 * M, W - d.zone_x - 2 * M, 180 * u);

    // Two columns and two rows; the round tube's sliders take the places of
    // the width and the height, which it never shows.
    const double x1 = P.x + 2 * M, x2 = P.x + Ls + 4 * M;
    const double y1 = P.y + size_font_titre + 3 * M, y2 = P.y + size_font_titre + 9 * M;
    d.sliders_poutre = {{"longueur", {x1, y1}}, {"hauteur", {x1, y2}},  {"largeur", {x2, y1}},
                        {"epaisseur", {x2, y2}}, {"diametre", {x2, y1}}, {"epaisseur_cercle", {x1, y2}}};
    d.cote_bouton = 0.9 * s.HAUTEUR_BOUTON;
    const double section_x = P.x + 2 * Ls + 6 * M, section_y = P.centery() - std::floor(d.cote_bouton / 2);
    for (int i = 0; i < 4; ++i) d.boutons_section.push_back({section_x + i * (d.cote_bouton + M), section_y});
    const double xf = section_x + 4 * (d.cote_bouton + M);
    d.rect_igz_pos = gfx::Rect::of(xf, section_y, W - 3 * M - xf, d.cote_bouton);

    d.centre_params = int(P.x + Ls + 2 * M);
    d.haut_titre_params = int(P.y + M);
    d.haut_igz = int(d.rect_igz_pos.y + 2 * M);
    d.haut_valeur_igz = int(d.rect_igz_pos.y + 5 * M);
    d.haut_materiau = int(d.rect_igz_pos.y + 8.5 * M);
    d.legende = {debut_legende(d, polices_cas_charge(u).titre, cas), d.titre_option.y};
    cadre_deux_appuis(d, s, cas);
    return d;
}

// The cantilever's page: the length's and the load's sliders in one row
// under the graph, the section and its parameters below them, the second
// moment's panel and the diagrams at the right.
DispositionPoutre console(const core::Settings& s, const DescriptionCas& cas) {
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR;
    const PolicesCasCharge polices = polices_cas_charge(u);
    using Ancrage = SceneCasCharge::Ancrage;
    DispositionPoutre d;
    const double zone_x = s.MENU_LARGEUR + 2 * M, Ls = d.Ls = 235 * u;
    d.zone_x = int(zone_x);
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(zone_x, M, 760 * u, 335 * u);
    d.encart_contrainte = {gfx::Rect::of(G.x + M, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    d.encart_fleche = {gfx::Rect::of(G.right() - 200 * u + 50 * u - M, G.y + M, 200 * u - 50 * u, 35 * u),
                       Ancrage::Droite, int(6 * u), int(6 * u)};
    const double bas_graphe = G.bottom() + 4 * M;
    d.bas_graphe = int(bas_graphe);
    const double bas_slider = bas_graphe + 2 * M + 6 * M;
    const double params_x = zone_x + 2 * M + 450 * u + 2 * M, params_w = Ls + 4 * M;
    const double mq_x = G.right() + 2 * M, mq_w = W - mq_x - M;
    d.rect_section = gfx::Rect::of(zone_x + 2 * M, bas_slider, 450 * u, H - bas_slider - M);
    const gfx::Rect P = d.rect_params = gfx::Rect::of(params_x, bas_slider + 3 * M, params_w, H - bas_slider - 6 * M);
    const gfx::Rect Q = d.rect_moment_quad = gfx::Rect::of(mq_x, 2 * M, mq_w, 260 * u);
    const gfx::Rect T2 = gfx::Rect::of(mq_x + 2 * M, H - M - 250 * u - polices.size_little_font - M, mq_w - 3 * M, 250 * u);
    const gfx::Rect T1 = gfx::Rect::of(mq_x + 2 * M, T2.y - 250 * u - M, mq_w - 3 * M, 250 * u);
    d.torseurs = {gfx::Rect::of(mq_x, T1.y - polices.size_font_titre - M, mq_w, polices.size_font_titre + M),
                  T1,
                  T2,
                  {int(mq_x), T1.centery()},
                  {int(mq_x), T2.centery()},
                  {T2.centerx(), int(T2.bottom() + std::floor(M / 2))}};

    d.longueur = {zone_x + 2 * M, bas_graphe};
    for (std::size_t k = 0; k < cas.charges.size(); ++k) {
        LigneCharge l;
        l.position = {zone_x + Ls + 3 * M, bas_graphe};
        l.intensite = l.intensite_seule = {zone_x + 2 * Ls + 4 * M, bas_graphe};
        d.lignes.push_back(l);
    }
    // One column; the round shapes' sliders take the places of the height and the width.
    const double slider_x = params_x + 2 * M, y0 = P.y + 4 * M;
    d.sliders_poutre = {{"hauteur", {slider_x, y0}},
                        {"diametre", {slider_x, y0}},
                        {"largeur", {slider_x, y0 + s.h_slider}},
                        {"epaisseur_cercle", {slider_x, y0 + s.h_slider}},
                        {"epaisseur", {slider_x, y0 + 2 * s.h_slider}}};
    // Three shapes on the first row, two on the second, set half a step in.
    d.cote_bouton = s.HAUTEUR_BOUTON;
    const double pas = s.HAUTEUR_BOUTON + 2 * M;
    for (int i = 0; i < 5; ++i) {
        const int c = i % 3, r = i / 3;
        d.boutons_section.push_back({zone_x + 2 * M + c * pas + (r / 2.0) * pas, bas_slider + 4 * M + r * pas});
    }
    // Two rows of two materials above the modulus at the panel's foot.
    const double wm = params_w / 2 - 1.5 * M, hm = 4 * M;
    const double ym = P.bottom() - 2 * (M + hm) - gfx::text_size(polices.titre, "E ").y - M;
    for (int i = 0; i < 4; ++i) {
        const int c = i % 2, r = i / 2;
        d.boutons_materiau.push_back({P.x + M + c * (M + wm), ym + r * (hm + M)});
    }
    d.taille_materiau = {wm, hm};

    d.haut_titre_section = int(d.rect_section.y + 5 * u);
    d.haut_titre_params = int(P.y + M);
    d.bas_module = int(P.bottom() - M);
    d.formule = {int(Q.x + M), int(Q.y + 6 * M)};
    d.formule_x = Q.x + M;
    d.ecart_image = 3 * M;
    d.x_lignes = int(Q.x + M);
    for (int i = 0; i < 3; ++i) d.y_lignes[i] = int(Q.y + 10 * M + 4 * i * M);
    d.rho = {int(Q.x + 3 * M), int(Q.y + 21 * M)};
    d.rect_toggle_reactions = gfx::Rect::of(zone_x + 2 * M, bas_graphe + 4.5 * M, 18 * u, 18 * u);
    d.titre_reactions = {int(zone_x + 2 * M + 18 * u + M / 2),
                         int(bas_graphe + 4.5 * M + 9 * u) -
                             gfx::text_size(polices.titre, SceneCasCharge::TITRE_REACTIONS).y / 2};
    cadre_console(d, s);
    return d;
}

// The presentation's: the deformed-shape graph over the whole width, the
// legend's line under it, the two diagrams side by side at the bottom, each
// its legend at its left; the controls stay where the window's layout puts
// them, never drawn.
void plein_ecran(DispositionPoutre& d, const core::Settings& s, const DescriptionCas& cas) {
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR;
    const PolicesCasCharge polices = polices_cas_charge(u);
    const double ligne = gfx::line_height(polices.titre), large = gfx::line_height(polices.legende) + M;
    const double reste = H - 3 * M - ligne;
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(M, M, W - 2 * M, std::round(0.57 * reste));
    d.legende = {int(G.x + M), int(G.bottom() + M / 2)};
    const double haut = G.bottom() + M + ligne;
    const double wd = std::floor((W - 3 * M - 2 * large) / 2), hd = H - M - haut;
    const gfx::Rect T1 = gfx::Rect::of(M + large, haut, wd, hd);
    const gfx::Rect T2 = gfx::Rect::of(T1.right() + M + large, haut, wd, hd);
    d.torseurs = {gfx::Rect::of(0, haut, W, 0), T1, T2, {int(M), T1.centery()}, {int(T1.right() + M), T2.centery()},
                  {int(W / 2), int(T1.bottom())}, false};
    if (cas.presentation == DescriptionCas::Presentation::Console) {
        cadre_console(d, s);
    } else {
        cadre_deux_appuis(d, s, cas);
        // The beam a little higher: more room under it for the reactions,
        // the deflection and the notes.
        d.oy = _hr(std::round(0.46 * G.h));
        d.A = 0.9 * (_hr(G.h) - d.oy);
    }
    d.echelle_charges = 0.6;
    // The boxes in the graph's top corners, the left ones clear of the y
    // axis's arrow and letter at the beam's start.
    using Ancrage = SceneCasCharge::Ancrage;
    const double gauche = G.x + d.ox / double(SCALE_AA) + 30 * u;
    d.encart_contrainte = {gfx::Rect::of(gauche, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    d.encart_fleche = {gfx::Rect::of(G.right() - 200 * u - M, G.y + M, 200 * u, 35 * u), Ancrage::Droite, int(M),
                       std::nullopt};
    // The compared beam's values are in the legend, not in boxes.
    d.encart_contrainte_compa = d.encart_contrainte;
    d.encart_fleche_compa = d.encart_fleche;
}

}  // namespace

DispositionPoutre disposition_poutre(const core::Settings& s, const DescriptionCas& cas) {
    DispositionPoutre d =
        cas.presentation == DescriptionCas::Presentation::Console ? console(s, cas) : deux_appuis(s, cas);
    if (s.presentation) plein_ecran(d, s, cas);
    return d;
}

}  // namespace scenes
