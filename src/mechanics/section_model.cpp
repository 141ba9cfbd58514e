// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/section_model.h"

#include <algorithm>
#include <cmath>

namespace mechanics::section {

double igz(const ParamsSection& p) { return p.b * p.h * p.h * p.h / 12; }

double sigma_N(const ParamsSection& p) { return p.intensite_en / (p.h * p.b); }

double sigma_f(const ParamsSection& p) {
    const double bras = std::max(0.0, p.position_et - p.position_x);
    // 0 × −T would be −0: a section at or beyond the force carries no bending.
    return bras > 0 && p.intensite_et != 0 ? bras * p.intensite_et * p.h / (2 * igz(p)) : 0.0;
}

double tau(const ParamsSection& p) { return p.position_x <= p.position_et ? p.intensite_et / (p.h * p.b) : 0.0; }

EffortsInterieurs efforts(const ParamsSection& p) {
    const bool avant = p.position_x <= p.position_et;
    const double bras = std::max(0.0, p.position_et - p.position_x);
    // 0 * -T would write "-0": a section beyond the force carries nothing.
    return {p.intensite_en, avant && p.intensite_et != 0 ? -p.intensite_et : 0.0,
            bras > 0 && p.intensite_et != 0 ? -p.intensite_et * bras : 0.0};
}

double sigma(const ParamsSection& p, double y) {
    const EffortsInterieurs e = efforts(p);
    return e.N / (p.h * p.b) - e.Mfz * y / igz(p);
}

ContrainteTotale contrainte_totale(const ParamsSection& p) {
    ContrainteTotale c{sigma(p, p.h / 2), sigma(p, -p.h / 2), std::nullopt};
    // σ is linear in y; it changes sign within the section unless both
    // fibres lie on the same side of zero. A uniform stress has no axis.
    if (c.haut != c.bas && c.haut * c.bas <= 0) {
        const double y = p.h / 2 - (c.haut / (c.haut - c.bas)) * p.h;
        c.axe_neutre = std::clamp(y, -p.h / 2, p.h / 2);
    }
    return c;
}

double tau_parabolique(const ParamsSection& p, double y) {
    const double r = 2 * y / p.h;
    return 1.5 * tau(p) * std::max(0.0, 1 - r * r);
}

double tau_max(const ParamsSection& p) { return 1.5 * tau(p); }

}  // namespace mechanics::section
