// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A load case as data: its supports, its loads with their sliders and
// toggles, and what its third toggle shows (each load's share, or the same
// loads on other supports). The beam scene is built from one of these; the
// catalogue holds one a load case.
#include <optional>
#include <vector>

#include "core/config.h"
#include "mechanics/poutre.h"
#include "scenes/commun/graphes.h"
#include "widgets/curseur.h"

namespace scenes {

using core::Couleur;

// A support: its kind, and its place as a fraction of the beam's length
// (0 the left end, 1 the right end).
struct AppuiDecrit {
    mechanics::TypeAppui type;
    double place;
};

struct ChargeDecrite {
    enum class Type { Ponctuelle, Uniforme };
    Type type;
    const char* titre;  // over its sliders: "Effort 1"; nullptr: none
    bool interrupteur;  // behind a toggle, off at start; else always on
    // A point load's position (its upper bound follows the beam's length) and
    // its intensity; a uniform load's resultant, over the whole span.
    widgets::DescriptionCurseur position, intensite;
    // Its arrow and its own deflection; what it adds in the loads' detail,
    // its name there and in the readout.
    Couleur couleur;
    double epaisseur_deformee;  // screen pixels at 1536
    Couleur trait_cumul, zone_cumul_ty, zone_cumul_mfz;
    const char* nom_legende;
    const char* nom_lecture;
    // Its name beside its arrow or band: "F1 = 2000 N", "Q = 2500 N".
    const char* symbole;
    // Its share's stroke in the loads' detail, its line in the legend.
    Motif motif_cumul = Motif::Plein;
};

// The same loads on other supports, drawn in the comparison's colour under
// the case's own: given supports, or the case's own each made a pin.
struct ComparaisonDecrite {
    std::vector<AppuiDecrit> appuis;
    const char* nom;          // in the legend: "Bi-Rotulée"
    const char* nom_lecture;  // in the readout: "Bi-rotulée"
    bool en_rotules = false;
};

// How the diagrams read: where each zero line stands, the scales' floors
// (N, N·mm), whether the vertical axis is graduated, whether the shear's
// largest magnitude is marked as the moment's is, and how far from the axis's
// end a line's label on the right stands (screen pixels at 1536).
struct StyleDiagrammes {
    Diagramme::Zero zero_ty, zero_mfz;
    double plancher_ty, plancher_mfz;
    bool graduations;
    bool marque_ty;
    double retrait_droite;
};

struct DescriptionCas {
    // The page's layout: the beam panel under the loads (length, section
    // and Igz, steel), or the cantilever's, with its own length slider
    // beside the load's, a section panel, materials and the second moment's
    // panel, and the beam drawn at its length against the longest.
    enum class Presentation { DeuxAppuis, Console };
    Presentation presentation = Presentation::DeuxAppuis;
    const char* nom;  // in the comparison's legend
    std::vector<AppuiDecrit> appuis;
    std::vector<ChargeDecrite> charges;
    // The third toggle: none, each load's share, or the comparison.
    enum class Option { Aucune, Detail, Comparaison };
    Option option = Option::Aucune;
    const char* titre_option = nullptr;
    std::optional<ComparaisonDecrite> comparaison = std::nullopt;
    StyleDiagrammes diagrammes;
    // The cantilever's length slider (the beam panel holds the others').
    std::optional<widgets::DescriptionCurseur> longueur = std::nullopt;
    // Supports the class sets, in place of `appuis`: kind and place at
    // start, the last ones behind a toggle. Their controls take two rows
    // over the loads', on a lower graph; the loads' detail may then have a
    // toggle of its own at their end, the third toggle being the comparison.
    struct AppuiReglable {
        mechanics::TypeAppui type;
        double place;
        bool interrupteur;
    };
    std::vector<AppuiReglable> appuis_reglables = {};
    const char* titre_detail = nullptr;
};

}  // namespace scenes
