// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/courbe.h"

namespace mechanics {

Courbe echantillonner(const std::function<double(double)>& f, double l_poutre, int n) {
    Courbe c;
    c.x.reserve(n + 1);
    c.y.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        // Dividing first makes the last ratio exactly 1, so the final sample falls on l_poutre
        // itself. n must be at least 1.
        const double x = (double(i) / n) * l_poutre;
        c.x.push_back(x);
        c.y.push_back(f(x));
    }
    return c;
}

// An empty vector also gives 0, so a caller must check for that before using the index.
int indice_max(const std::vector<double>& v) {
    int best = 0;
    for (int i = 1; i < int(v.size()); ++i)
        if (v[i] > v[best]) best = i;
    return best;
}

}  // namespace mechanics
