// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/bi_enc_model.h"

namespace mechanics::bi_enc {

// Runs from 0 at a = 0 to 1 at a = L; at midspan 3/4 - 1/4 gives 1/2, each clamp taking half the
// load.
double k(double a, double L) { return 3 * a * a / (L * L) - 2 * a * a * a / (L * L * L); }
// Zero with the load on either clamp; at midspan L/4 · (-1/2) gives -L/8.
double m(double a, double L) { return a * a / L * (a / L - 1); }

namespace {

// One point load F at a on a span L: its piece left and right of the load.
Efforts gauche(double F, double a, double L, double x) {
    // At x = a this moment equals that of droite, while the shear is lower by F, the jump at the
    // load.
    return {F * (k(a, L) - 1), F * ((x - a) + k(a, L) * (L - x) + m(a, L))};
}
Efforts droite(double F, double a, double L, double x) { return {F * k(a, L), F * (k(a, L) * (L - x) + m(a, L))}; }

// K(a) is k(a) computed from the ratio a/L.
double K(double a, double L) {
    const double r = a / L;
    return 3 * r * r - 2 * r * r * r;
}
// The leading minus makes downward positive. The bracket differs from that of v_droite by (x -
// a)³/6, so deflection, slope and curvature agree at the load.
double v_gauche(double F, double a, double L, double EI, double x) {
    return -F / EI *
           (-a * x * x / 2 + x * x * x / 6 + K(a, L) * (L * x * x / 2 - x * x * x / 6) + x * x / 2 * (a * a / L) * (a / L - 1));
}
double v_droite(double F, double a, double L, double EI, double x) {
    return -F / EI *
           (K(a, L) * (L * x * x / 2 - x * x * x / 6) + x * x / 2 * (a * a / L) * (a / L - 1) - x / 2 * a * a + a * a * a / 6);
}

}  // namespace

FormulesEfforts formule_Ty_Mfz(const ParamsPoutre& p) {
    // The moment is -QL/12 at both clamps and QL/24 at midspan.
    return lier_efforts(p, gauche, droite, [](double Q, double L, double x) {
        const double q = Q / L;
        return Efforts{q * (x - L / 2), q * ((L - x) * x / 2 - L * L / 12)};
    });
}

FormulesDeformee formule_def(const ParamsPoutre& p) {
    // At midspan this gives QL³/(384·EI).
    return lier_deformee(p, v_gauche, v_droite,
                         [](double Q, double L, double EI, double x) { return -1 / EI * (Q / 2) * (x * x * x / 6 - x * x * x * x / (12 * L) - x * x * L / 12); });
}

}  // namespace mechanics::bi_enc
