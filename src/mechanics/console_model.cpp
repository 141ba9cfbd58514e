// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/console_model.h"

namespace mechanics::console {

double deflexion(const ParamsConsole& p, double EI, double x) {
    const double F = p.intensite, a = p.position;
    if (x <= a) return F / EI * (a * x * x / 2 - x * x * x / 6);
    const double v_f = a == 0 ? 0.0 : F / EI * a * a * a / 3;
    // Beyond the load the beam carries no moment and stays straight, so it leaves at the slope
    // reached there. The cubic at x = a also gives F·a³/(3·EI), so the two parts meet.
    const double theta_f = F / EI * a * a / 2;
    return v_f + theta_f * (x - a);
}

std::vector<double> deflexions(const ParamsConsole& p, double EI) {
    return echantillonner([&](double x) { return deflexion(p, EI, x); }, p.l_poutre, N_ECHANTILLONS).y;
}

// The magnitude of moment_flechissant at x = 0, which is negative there.
double moment_encastrement(const ParamsConsole& p) { return p.intensite * p.position; }

double contrainte_max(const ParamsConsole& p, double v_fibre, double Igz) {
    return moment_encastrement(p) * v_fibre / Igz;
}

// The strict test gives 0 at the load itself, hence at the free end when the load sits there.
double effort_tranchant(const ParamsConsole& p, double x) { return x < p.position ? -p.intensite : 0.0; }

double moment_flechissant(const ParamsConsole& p, double x) {
    return x <= p.position ? -p.intensite * (p.position - x) : 0.0;
}

// 1e9 turns mm³ into m³: 1000 mm² over 2000 mm at 7850 kg/m³ gives 15.7 kg.
double masse(double A, double L, double rho) { return A * L / 1e9 * rho; }

}  // namespace mechanics::console
