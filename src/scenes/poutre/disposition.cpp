// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/poutre/disposition.h"

#include <cmath>

namespace scenes {

DispositionPoutre disposition_poutre(const core::Settings& s, int n_charges) {
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR, Ls = 235 * u;
    const int size_font_titre = polices_cas_charge(u).size_font_titre;
    using Ancrage = SceneCasCharge::Ancrage;
    DispositionPoutre d;
    d.Ls = Ls;
    d.zone_x = int(s.MENU_LARGEUR + 2 * M);
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(d.zone_x, M, 760 * u, 335 * u);
    d.encart_contrainte = {gfx::Rect::of(G.x + M, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    d.encart_fleche = {gfx::Rect::of(G.right() - 200 * u + 4 * M, G.y + M, 200 * u - 5 * M, 35 * u), Ancrage::Droite,
                       int(6 * u), int(6 * u)};
    d.encart_contrainte_compa = d.encart_contrainte;
    d.encart_contrainte_compa.rect.y = int(G.y + 2 * M + 35 * u);
    d.encart_fleche_compa = d.encart_fleche;
    d.encart_fleche_compa.rect.y = d.encart_contrainte_compa.rect.y;

    const double bas = G.bottom() + 4 * M, pas = 6.5 * M;
    d.bas_graphe = int(bas);
    const double tx = G.right() + 2 * M, tw = W - tx - M;
    const gfx::Rect titre = gfx::Rect::of(tx, M, tw, size_font_titre + M);
    const gfx::Rect T1 = gfx::Rect::of(tx + 2 * M, titre.bottom(), tw - 3 * M, 290 * u);
    const gfx::Rect T2 = gfx::Rect::of(tx + 2 * M, T1.bottom() + M, tw - 3 * M, 290 * u);
    d.torseurs = {titre, T1, T2, {int(tx), T1.centery()}, {int(tx), T2.centery()}, {T2.centerx(), int(T2.bottom() + 5 * u)}};
    const int demi_M = int(std::floor(M / 2));
    const ColonnesCurseurs col = colonnes_curseurs(G, Ls, M);
    const int x_label = int(d.zone_x + 18 * u + M);
    // Row k: its toggle beside its title, its sliders on the row's rail.
    for (int k = 0; k < n_charges; ++k) {
        LigneCharge l;
        l.titre = {x_label, int(d.bas_graphe + M + k * pas)};
        l.interrupteur = gfx::Rect::of(d.zone_x + demi_M, bas + 12 * u + k * pas, 18 * u, 18 * u);
        l.position = {col.gauche, bas + k * pas};
        l.intensite = {col.droite, bas + k * pas};
        l.intensite_seule = {col.milieu, bas + k * pas};
        d.lignes.push_back(l);
    }
    const double bas_toggles = bas + 12 * u + n_charges * pas;
    d.rect_option = gfx::Rect::of(col.gauche, bas_toggles, 18 * u, 18 * u);
    d.rect_toggle_reactions = gfx::Rect::of(d.zone_x + demi_M, bas_toggles, 18 * u, 18 * u);
    d.titre_option = {d.rect_option.right() + demi_M, int(d.bas_graphe + M + n_charges * pas)};
    d.titre_reactions = {x_label, int(d.bas_graphe + M + n_charges * pas)};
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
    d.haut_valeurs_mm = int(P.bottom() - 2 * M);
    d.haut_igz = int(d.rect_igz_pos.y + 2 * M);
    d.haut_valeur_igz = int(d.rect_igz_pos.y + 5 * M);
    d.haut_materiau = int(d.rect_igz_pos.y + 8.5 * M);
    d.lettre_x_1 = {int(T1.right() - 1.7 * M), int(T1.centery() - 1.5 * M)};
    d.lettre_x_2_bas = {int(T2.right() - 1.7 * M), int(T2.bottom() - 3.5 * M)};
    d.lettre_x_2_milieu = {int(T2.right() - 1.7 * M), int(T2.centery() - 1.5 * M)};
    return d;
}

}  // namespace scenes
