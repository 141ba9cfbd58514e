// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/courbe.h"

#include <cmath>

namespace mechanics {

Courbe _calculer_courbe(const TableFormules& formules, double l_poutre, double L_1, double L_2, Indice indice,
                        int n_points) {
    Courbe c;
    c.x.reserve(n_points + 1);
    c.y.reserve(n_points + 1);
    for (int i = 0; i <= n_points; ++i) {
        const double x = (double(i) / n_points) * l_poutre;
        const FormuleZone* f;
        if (x <= L_1 && x <= L_2)
            f = &formules.x_inf_L1_L2;
        else if (x >= L_1 && x >= L_2)
            f = &formules.x_sup_L1_L2;
        else if (x <= L_1 && x > L_2)
            f = &formules.x_inf_L1_sup_L2;
        else
            f = &formules.x_sup_L1_inf_L2;
        const Efforts e = (*f)(x);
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
