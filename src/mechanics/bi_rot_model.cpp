#include "mechanics/bi_rot_model.h"

namespace mechanics::bi_rot {

namespace {

// One point load F at a on a span L: left and right of the load.
Efforts gauche(double F, double a, double L, double x) { return {F * (a / L - 1), F * x * (1 - a / L)}; }
Efforts droite(double F, double a, double L, double x) { return {F * a / L, F * a * (1 - x / L)}; }

double v_gauche(double F, double a, double L, double EI, double x) {
    return -F / EI * (x * x * x / 6 * (1 - a / L) + x * (a * a / 2 - a * L / 3 - a * a * a / (6 * L)));
}
double v_droite(double F, double a, double L, double EI, double x) {
    return -F * a / EI * (x * x / 2 - x * x * x / (6 * L) - x * (L / 3 + a * a / (6 * L)) + a * a / 6);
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
            return Efforts{q * (x - L / 2), q * (L - x) * x / 2};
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
            return (-Q * x * x * x / 12 + Q / L * x * x * x * x / 24 + Q * L * L * x / 24) / (p.E * p.Igz);
        },
    };
}

}  // namespace mechanics::bi_rot
