#include "mechanics/bi_enc_model.h"

namespace mechanics::bi_enc {

double k(double a, double L) { return 3 * a * a / (L * L) - 2 * a * a * a / (L * L * L); }
double m(double a, double L) { return a * a / L * (a / L - 1); }

namespace {

// One point load F at a on a span L: its piece left and right of the load.
Efforts gauche(double F, double a, double L, double x) {
    return {F * (k(a, L) - 1), F * ((x - a) + k(a, L) * (L - x) + m(a, L))};
}
Efforts droite(double F, double a, double L, double x) { return {F * k(a, L), F * (k(a, L) * (L - x) + m(a, L))}; }

// K(a) is k(a) computed from the ratio a/L.
double K(double a, double L) {
    const double r = a / L;
    return 3 * r * r - 2 * r * r * r;
}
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
    const Chargement& c = p.charges;
    return {
        [&c](double x) { return gauche(c.intensite_effort_1, c.position_effort_1, c.l_poutre, x); },
        [&c](double x) { return droite(c.intensite_effort_1, c.position_effort_1, c.l_poutre, x); },
        [&c](double x) { return gauche(c.intensite_effort_2_eff, c.position_effort_2, c.l_poutre, x); },
        [&c](double x) { return droite(c.intensite_effort_2_eff, c.position_effort_2, c.l_poutre, x); },
        [&c](double x) {
            const double q = c.intensite_effort_rep_eff / c.l_poutre, L = c.l_poutre;
            return Efforts{q * (x - L / 2), q * ((L - x) * x / 2 - L * L / 12)};
        },
    };
}

FormulesDeformee formule_def(const ParamsPoutre& p) {
    const Chargement& c = p.charges;
    return {
        [&p, &c](double x) { return v_gauche(c.intensite_effort_1, c.position_effort_1, c.l_poutre, p.E * p.Igz, x); },
        [&p, &c](double x) { return v_droite(c.intensite_effort_1, c.position_effort_1, c.l_poutre, p.E * p.Igz, x); },
        [&p, &c](double x) { return v_gauche(c.intensite_effort_2_eff, c.position_effort_2, c.l_poutre, p.E * p.Igz, x); },
        [&p, &c](double x) { return v_droite(c.intensite_effort_2_eff, c.position_effort_2, c.l_poutre, p.E * p.Igz, x); },
        [&p, &c](double x) {
            const double Q = c.intensite_effort_rep_eff, L = c.l_poutre;
            return -1 / (p.E * p.Igz) * (Q / 2) * (x * x * x / 6 - x * x * x * x / (12 * L) - x * x * L / 12);
        },
    };
}

}  // namespace mechanics::bi_enc
