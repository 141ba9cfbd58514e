// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Beam on a pin at x = 0 and a sliding support at x = L, under two point
// loads and a uniform load over the whole span, by superposition.
#include "mechanics/deux_appuis.h"

namespace mechanics::bi_rot {

// Tables bound to a record: each call reads its current values.
FormulesEfforts formule_Ty_Mfz(const ParamsPoutre& p);
FormulesDeformee formule_def(const ParamsPoutre& p);

}  // namespace mechanics::bi_rot
