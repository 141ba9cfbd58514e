// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two-support beams share: their loads and record, the five
// formulas of a model (one per load and zone), the joint zone rule that adds
// them up along the beam, the deflection by load, and the stress.
// Units: mm, N, N·mm, MPa, mm⁴; deflections in mm, positive downward.
#include <functional>
#include <string>
#include <vector>

#include "mechanics/courbe.h"
#include "mechanics/sections.h"

namespace mechanics {

// The loads of a two-support beam, as the scenes' sliders and toggles give
// them: load 2 and the distributed load act through their applied values,
// which are 0 while they are switched off.
struct Chargement {
    double l_poutre = 50;                  // L
    double position_effort_1 = 50;         // a1, from the left support
    double intensite_effort_1 = 1380;      // F1
    double position_effort_2 = 50;         // a2
    double intensite_effort_2 = 1380;      // as set on its slider
    double intensite_effort_2_eff = 0;     // F2, applied
    double intensite_effort_rep = 1380;    // resultant as set on its slider
    double intensite_effort_rep_eff = 0;   // Q, applied
};

// The record of a two-support scene.
struct ParamsPoutre {
    Chargement charges;
    Dimensions dims{200, 100, 10, 200, 10};
    double E = 210000;  // MPa, steel: these scenes offer no other material
    double Igz = 1000;  // mm⁴, of the active shape, every frame
};

inline constexpr int N_DEFORMEE = 1000;  // intervals of the deflection sampling

// The five formulas of the internal forces: each point load's piece left
// and right of it, and the distributed load over the whole span.
struct FormulesEfforts {
    FormuleZone effort_1_inf, effort_1_sup, effort_2_inf, effort_2_sup, effort_rep;
};
// The five formulas of the deflection.
struct FormulesDeformee {
    std::function<double(double)> effort_1_inf, effort_1_sup, effort_2_inf, effort_2_sup, effort_rep;
};

// A model's pieces: a point load F at a on a span L, at x (left or right of
// the load), and the distributed load of resultant Q.
using PieceEfforts = Efforts (*)(double F, double a, double L, double x);
using PieceEffortsRepartie = Efforts (*)(double Q, double L, double x);
using PieceDeformee = double (*)(double F, double a, double L, double EI, double x);
using PieceDeformeeRepartie = double (*)(double Q, double L, double EI, double x);

// The five formulas of a model, bound to a record: each call reads the
// current loads (load 2 and the distributed load by their applied values).
FormulesEfforts lier_efforts(const ParamsPoutre& p, PieceEfforts gauche, PieceEfforts droite, PieceEffortsRepartie rep);
FormulesDeformee lier_deformee(const ParamsPoutre& p, PieceDeformee gauche, PieceDeformee droite,
                               PieceDeformeeRepartie rep);

// Which loads a curve adds up: all three, load 1 alone, loads 1 and 2.
enum class Morceau { Total, Effort1, Efforts12 };

// The internal forces by zone: one joint test on both positions
// picks each load's piece, whether load 2 is on or not; the distributed load
// joins the total everywhere.
TableFormules zones(const FormulesEfforts& f, Morceau morceau);

// The deflection at x: each load by its own zone, at or before its
// position or after it.
struct Deformee {
    double total = 0, effort_1 = 0, effort_2 = 0, repartie = 0;
};
Deformee deformee(const FormulesDeformee& f, const Chargement& c, double x);

// The 1001 samples of the deflection along the beam.
struct Deformees {
    std::vector<double> total, effort_1, effort_2, repartie;
};
Deformees deformees(const FormulesDeformee& f, const Chargement& c, int n = N_DEFORMEE);

// σ_max in MPa from a moment magnitude (N·mm): the outer fibre is h/2, or
// D/2 for the round shapes.
double contrainte_max(double Mfz_max, IdForme forme, const Dimensions& d, double Igz);

inline Efforts operator+(Efforts a, Efforts b) { return {a.Ty + b.Ty, a.Mfz + b.Mfz}; }

}  // namespace mechanics
