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
    const char* titre;  // over its sliders: "Effort 1"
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
};

// The same loads on other supports, drawn in red under the case's own.
struct ComparaisonDecrite {
    std::vector<AppuiDecrit> appuis;
    const char* nom;          // in the legend: "Bi-Rotulée"
    const char* nom_lecture;  // in the readout: "Bi-rotulée"
    Couleur couleur_charge_1;  // load 1's arrow meanwhile: the comparison's red is not the load's
};

struct DescriptionCas {
    const char* nom;  // in the comparison's legend
    std::vector<AppuiDecrit> appuis;
    std::vector<ChargeDecrite> charges;
    // The third toggle: none, each load's share, or the comparison.
    enum class Option { Aucune, Detail, Comparaison };
    Option option = Option::Aucune;
    const char* titre_option = nullptr;
    std::optional<ComparaisonDecrite> comparaison;
    // The diagrams' scale floors (N, N·mm) and where the moment's zero line stands.
    double plancher_ty, plancher_mfz;
    Diagramme::Zero zero_moment;
};

}  // namespace scenes
