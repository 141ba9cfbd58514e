// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything of a beam scene stands, for one set of settings: the
// deformed-shape graph and its boxes, one row of controls a load, the
// display toggles' row, the beam panel, the internal-forces panel.
#include <map>
#include <string>
#include <vector>

#include "core/config.h"
#include "scenes/commun/scene_cas_charge.h"

namespace scenes {

// One load's row: its title, its toggle's square (for a load that has one),
// and its sliders' places: position and intensity side by side, or a lone
// intensity in the middle column.
struct LigneCharge {
    gfx::Point titre;
    gfx::Rect interrupteur;
    gfx::PointF position, intensite, intensite_seule;
};

struct DispositionPoutre {
    double Ls;  // slider width
    int zone_x, bas_graphe;
    gfx::Rect rect_graphe_deforme, rect_option, rect_toggle_reactions, rect_params, rect_igz_pos;
    SceneCasCharge::Encart encart_contrainte, encart_fleche;
    // The comparison's boxes, under the first two.
    SceneCasCharge::Encart encart_contrainte_compa, encart_fleche_compa;
    SceneCasCharge::PanneauTorseurs torseurs;
    std::vector<LigneCharge> lignes;
    std::map<std::string, gfx::PointF> sliders_poutre;  // by the section's slider keys
    std::vector<gfx::PointF> boutons_section;
    double cote_bouton;
    // Top-left corners of the third toggle's label and of "Réactions".
    gfx::Point titre_option, titre_reactions;
    int centre_params, haut_titre_params, haut_valeurs_mm, haut_igz, haut_valeur_igz, haut_materiau;
    // The letter x at the end of each diagram's horizontal axis, the
    // moment's for a zero line at the bottom and in the middle.
    gfx::Point lettre_x_1, lettre_x_2_bas, lettre_x_2_milieu;
};
// The layout for a number of load rows; the display toggles take the row after them.
DispositionPoutre disposition_poutre(const core::Settings& s, int n_charges);

}  // namespace scenes
