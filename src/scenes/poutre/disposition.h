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
#include "scenes/poutre/description.h"

namespace scenes {

// One load's row: its title, its toggle's square (for a load that has one),
// and its sliders' places: position and intensity side by side, or a lone
// intensity in the middle column.
struct LigneCharge {
    gfx::Point titre;
    gfx::Rect interrupteur;
    gfx::PointF position, intensite, intensite_seule;
};

// One support's controls (a case whose supports the class sets): its title,
// its toggle's square (for one that has one), its kind buttons and its
// position slider.
struct LigneAppui {
    gfx::Point titre;
    gfx::Rect interrupteur;
    std::vector<gfx::PointF> boutons;
    double cote_bouton;
    gfx::PointF position;
    double largeur;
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
    // Where the comparison's or the detail's legend starts: after the third
    // toggle's title, or under the graph in a presentation.
    gfx::Point legende;
    // The supports' rows, and the loads' detail's own toggle beside them.
    std::vector<LigneAppui> lignes_appuis;
    gfx::Rect rect_detail;
    gfx::Point titre_detail;
    int centre_params, haut_titre_params, haut_igz, haut_valeur_igz, haut_materiau;
    // The letter x at the end of each diagram's horizontal axis.
    gfx::Point lettre_x_ty, lettre_x_mfz;
    // The deformed-shape graph's frame on its HR image: the beam's start and
    // axis, its drawn length (the longest beam's, and the shortest drawn, when
    // a beam is drawn at its length against the longest), the height a
    // deflection of the scale takes, and the deflection's sample intervals.
    int ox, oy, P_max, P_min;
    double A;
    bool longueur_proportionnelle;
    int n_deformee;
    // The loads' arrows' and band's lengths against the window's (shorter in
    // a presentation's graph, whose room above the beam is shorter).
    double echelle_charges = 1;

    // The cantilever's own: its length slider beside the load's, the section
    // panel with its title, the materials' buttons under the section's
    // sliders with the modulus at the panel's foot, and the second moment's
    // panel ("Formule :", the gap to its picture, three lines of values, the
    // density under them).
    gfx::PointF longueur;
    gfx::Rect rect_section, rect_moment_quad;
    std::vector<gfx::PointF> boutons_materiau;
    gfx::PointF taille_materiau;
    int haut_titre_section, bas_module;
    gfx::Point formule;
    double formule_x, ecart_image;
    int x_lignes, y_lignes[3];
    gfx::Point rho;
};
// The layout of a load case: its presentation's, one row a load.
DispositionPoutre disposition_poutre(const core::Settings& s, const DescriptionCas& cas);

}  // namespace scenes
