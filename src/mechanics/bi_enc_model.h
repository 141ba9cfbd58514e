// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Beam clamped at both ends, under two point loads and a uniform load over
// the whole span, by superposition. The clamps carry hogging (negative)
// moments; the deflection and its slope vanish at both ends.
#include "mechanics/deux_appuis.h"

namespace mechanics::bi_enc {

// The share of a point load at a carried by the right clamp, k(a), and that
// clamp's moment per unit load, m(a) ≤ 0.
double k(double a, double L);
double m(double a, double L);

// Tables bound to a record: each call reads its current values.
FormulesEfforts formule_Ty_Mfz(const ParamsPoutre& p);
FormulesDeformee formule_def(const ParamsPoutre& p);

}  // namespace mechanics::bi_enc
