// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stresses in one solid rectangular cross-section of a cantilever
// clamped at x = 0, under a transverse force T at L1 and an axial force N at
// the free end. Units: mm, N, MPa, mm⁴.
//
// Internal forces follow the program's convention for this cantilever (the
// one its diagrams show): the downward force gives Ty = -T and a hogging
// moment Mfz = -T·(L1 - x) between the clamp and the force. With y upward
// from the section's centroid, σ(y) = N/S - Mfz·y/Igz: the top fibre is in
// tension.
#include <optional>

namespace mechanics {

struct ParamsSection {
    double l_poutre = 2500;     // L
    double position_x = 100;    // x, the studied section, from the clamp
    double position_et = 2500;  // L1, where T acts
    double intensite_et = 2000; // T, downward when positive, upward when negative
    double intensite_en = 2500; // N, pulling away from the clamp when positive, pushing when negative
    double h = 400;             // H
    double b = 200;             // B
};

namespace section {

double igz(const ParamsSection& p);       // B·H³/12
double sigma_N(const ParamsSection& p);   // N/(H·B), uniform
// At the top fibre, from the moment T·(L1 − x), with its sign (tension
// positive; the bottom fibre has the opposite); none at or beyond the force.
double sigma_f(const ParamsSection& p);
// Mean shear T/(H·B) up to the force, with T's sign, none beyond it.
double tau(const ParamsSection& p);

// What the part of the beam beyond x exerts on the section: N (N), Ty (N)
// and Mfz (N·mm). A section at the force carries its shear, not its moment.
struct EffortsInterieurs {
    double N, Ty, Mfz;
};
EffortsInterieurs efforts(const ParamsSection& p);

// The normal stress at height y (mm, upward from the centroid, within ±H/2):
// the axial part plus the bending part.
double sigma(const ParamsSection& p, double y);

// The combined normal stress over the height: its values at the top and
// bottom fibres (the largest and the smallest), and the height of the
// neutral axis (σ = 0) when it lies within the section.
struct ContrainteTotale {
    double haut, bas;                 // MPa
    std::optional<double> axe_neutre; // mm, upward from the centroid
};
ContrainteTotale contrainte_totale(const ParamsSection& p);

// The shear stress at height y by the parabolic law of a rectangle,
// (3T / 2BH)·(1 - 4y²/H²): zero at the edges, 1.5 × the mean at the centroid.
double tau_parabolique(const ParamsSection& p, double y);
double tau_max(const ParamsSection& p);

}  // namespace section
}  // namespace mechanics
