// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/bi_rot_model.h"

namespace mechanics::bi_rot {

namespace {

// One point load F at a on a span L: left and right of the load.
Efforts gauche(double F, double a, double L, double x) { return {F * (a / L - 1), F * x * (1 - a / L)}; }
// At x = a both pieces give the moment F·a·(1 - a/L), FL/4 for a load at midspan, and the shear
// steps up by F. The moment falls to 0 at x = L.
Efforts droite(double F, double a, double L, double x) { return {F * a / L, F * a * (1 - x / L)}; }

// With a and x both at L/2, the bracket is L³/96 - 3L³/96, which gives a deflection of
// FL³/(48·EI).
double v_gauche(double F, double a, double L, double EI, double x) {
    return -F / EI * (x * x * x / 6 * (1 - a / L) + x * (a * a / 2 - a * L / 3 - a * a * a / (6 * L)));
}
// The bracket cancels at x = L, where the support holds the beam.
double v_droite(double F, double a, double L, double EI, double x) {
    return -F * a / EI * (x * x / 2 - x * x * x / (6 * L) - x * (L / 3 + a * a / (6 * L)) + a * a / 6);
}

}  // namespace

FormulesEfforts formule_Ty_Mfz(const ParamsPoutre& p) {
    // Shear runs from -Q/2 to Q/2, and the moment peaks at QL/8 at midspan.
    return lier_efforts(p, gauche, droite, [](double Q, double L, double x) {
        const double q = Q / L;
        return Efforts{q * (x - L / 2), q * (L - x) * x / 2};
    });
}

FormulesDeformee formule_def(const ParamsPoutre& p) {
    // At midspan the terms add up to 5QL³/(384·EI).
    return lier_deformee(p, v_gauche, v_droite,
                         [](double Q, double L, double EI, double x) { return (-Q * x * x * x / 12 + Q / L * x * x * x * x / 24 + Q * L * L * x / 24) / EI; });
}

}  // namespace mechanics::bi_rot
