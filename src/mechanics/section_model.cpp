// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/section_model.h"

#include <algorithm>

namespace mechanics::section {

double igz(const ParamsSection& p) { return p.b * p.h * p.h * p.h / 12; }

double sigma_N(const ParamsSection& p) { return p.intensite_en / (p.h * p.b); }

double sigma_f(const ParamsSection& p) {
    return std::max(0.0, (p.position_et - p.position_x) * p.intensite_et * p.h / (2 * igz(p)));
}

double tau(const ParamsSection& p) { return p.position_x <= p.position_et ? p.intensite_et / (p.h * p.b) : 0.0; }

}  // namespace mechanics::section
