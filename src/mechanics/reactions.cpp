// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/reactions.h"

#include <algorithm>

namespace mechanics {

// Turns the first and last samples of the shear and moment curves into support reactions, flipping
// the sign at the left end for the moment and shear but keeping it at the right.
Reactions reactions(const TableFormules& formules, const Chargement& c) {
    const double L = std::max(c.l_poutre, 1.0);
    const double a1 = c.position_effort_1, a2 = c.position_effort_2;
    // The end samples: just inside each support.
    const Courbe ty = _calculer_courbe(formules, L, a1, a2, Indice::Ty, 1);
    const Courbe mf = _calculer_courbe(formules, L, a1, a2, Indice::Mfz, 1);
    const auto sur = [&](double x) {
        // Exact comparison: a load counts only when it stands precisely on that end, and two loads
        // there add up.
        return (a1 == x ? c.intensite_effort_1 : 0) + (a2 == x ? c.intensite_effort_2_eff : 0);
    };
    return {-ty.y.front() + sur(0), ty.y.back() + sur(L), -mf.y.front(), mf.y.back()};
}

}  // namespace mechanics
