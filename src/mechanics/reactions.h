// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the supports do to a beam: upward forces at its two ends and the
// moments of its clamps, counterclockwise positive, drawn from its internal
// forces just inside each end.
#include "mechanics/courbe.h"
#include "mechanics/deux_appuis.h"

namespace mechanics {

struct Reactions {
    double R_A = 0, R_B = 0;  // N, upward, at x = 0 and x = L
    double M_A = 0, M_B = 0;  // N·mm, counterclockwise; 0 at a pin
};

// A beam on two supports, from its zone table: R_A = −Ty(0⁺) and
// R_B = Ty(L⁻), each with the point loads that stand right on it;
// M_A = −Mfz(0) and M_B = Mfz(L) (sagging moments positive).
Reactions reactions(const TableFormules& formules, const Chargement& c);

}  // namespace mechanics
