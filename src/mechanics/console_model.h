// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cantilever clamped at x = 0, free at x = L, one downward point load F at L_f.
// Units: mm, N, N·mm, MPa, mm⁴, mm², kg/m³, kg; deflections come out in mm,
// positive downward.
#include <vector>

#include "mechanics/courbe.h"
#include "mechanics/sections.h"

namespace mechanics {

struct ParamsConsole {
    double l_poutre = 2500;   // L
    double position = 2500;   // L_f, from the clamp
    double intensite = 500;   // F, never negative
    Dimensions dims;
};

namespace console {

inline constexpr int N_ECHANTILLONS = 200;  // 201 samples, both ends included

// v(x): cubic up to the load, straight beyond it.
double deflexion(const ParamsConsole& p, double EI, double x);

// The 201 deflection samples at x_i = (i/200)·L.
std::vector<double> deflexions(const ParamsConsole& p, double EI);

// Bending moment at the clamp in magnitude, F·L_f (N·mm).
double moment_encastrement(const ParamsConsole& p);

// σ_max = M·v/Igz in MPa. Without load the stress is 0.
double contrainte_max(const ParamsConsole& p, double v_fibre, double Igz);

double effort_tranchant(const ParamsConsole& p, double x);   // Ty(x), N
double moment_flechissant(const ParamsConsole& p, double x); // Mfz(x), N·mm

// Mass of the beam in kg from its area (mm²), length (mm) and density (kg/m³).
double masse(double A, double L, double rho);

}  // namespace console
}  // namespace mechanics
