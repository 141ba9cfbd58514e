// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/courbe.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace mechanics {

namespace {
const FormuleZone& zone(const TableFormules& formules, double x, double L_1, double L_2) {
    if (x <= L_1 && x <= L_2) return formules.x_inf_L1_L2;
    if (x >= L_1 && x >= L_2) return formules.x_sup_L1_L2;
    if (x <= L_1 && x > L_2) return formules.x_inf_L1_sup_L2;
    return formules.x_sup_L1_inf_L2;
}
}  // namespace

Efforts efforts_en(const TableFormules& formules, double x, double L_1, double L_2) {
    return zone(formules, x, L_1, L_2)(x);
}

Courbe _calculer_courbe(const TableFormules& formules, double l_poutre, double L_1, double L_2, Indice indice,
                        int n_points) {
    Courbe c;
    c.x.reserve(n_points + 1);
    c.y.reserve(n_points + 1);
    // A load standing on an end goes straight into the support there: the
    // end samples take the zone just inside the beam, not the load's step.
    const auto plus_proche = [](std::initializer_list<double> ecarts) {
        double m = HUGE_VAL;
        for (double e : ecarts)
            if (e > 0) m = std::min(m, e);
        return m;
    };
    const double L = l_poutre;
    const double dedans_gauche = plus_proche({L_1, L_2, L}) / 2, dedans_droite = L - plus_proche({L - L_1, L - L_2, L}) / 2;
    for (int i = 0; i <= n_points; ++i) {
        const double x = (double(i) / n_points) * l_poutre;
        const double xz = i == 0 ? dedans_gauche : i == n_points ? dedans_droite : x;  // where the zone is read
        const Efforts e = zone(formules, xz, L_1, L_2)(x);
        c.x.push_back(x);
        c.y.push_back(indice == Indice::Ty ? e.Ty : e.Mfz);
    }
    return c;
}

Courbe echantillonner(const std::function<double(double)>& f, double l_poutre, int n) {
    Courbe c;
    c.x.reserve(n + 1);
    c.y.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double x = (double(i) / n) * l_poutre;
        c.x.push_back(x);
        c.y.push_back(f(x));
    }
    return c;
}

int indice_max(const std::vector<double>& v) {
    int best = 0;
    for (int i = 1; i < int(v.size()); ++i)
        if (v[i] > v[best]) best = i;
    return best;
}

int indice_extreme(const std::vector<double>& v) {
    int best = 0;
    for (int i = 1; i < int(v.size()); ++i)
        if (std::abs(v[i]) > std::abs(v[best])) best = i;
    return best;
}

}  // namespace mechanics
