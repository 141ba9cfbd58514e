// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stresses in one solid rectangular cross-section of a cantilever
// clamped at x = 0, under a transverse force T at L1 and an axial force N at
// the free end. Units: mm, N, MPa, mm⁴.
namespace mechanics {

struct ParamsSection {
    double l_poutre = 2500;     // L
    double position_x = 100;    // x, the studied section, from the clamp
    double position_et = 2500;  // L1, where T acts
    double intensite_et = 2000; // T, downward
    double intensite_en = 2500; // N, pulling away from the clamp
    double h = 400;             // H
    double b = 200;             // B
};

namespace section {

double igz(const ParamsSection& p);       // B·H³/12
double sigma_N(const ParamsSection& p);   // N/(H·B), uniform
// At the outer fibres, from the moment T·(L1 − x); none at or beyond the force.
double sigma_f(const ParamsSection& p);
// Mean shear T/(H·B) up to the force, none beyond it.
double tau(const ParamsSection& p);

}  // namespace section
}  // namespace mechanics
