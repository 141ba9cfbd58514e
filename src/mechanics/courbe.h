// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quantities sampled along a beam: the piecewise formulas of the two-load
// beams, their zone rule, and the searches for the largest sample.
#include <functional>
#include <vector>

namespace mechanics {

// A curve sampled along the beam: abscissae in mm and their values, of equal length.
struct Courbe {
    std::vector<double> x, y;
};

// Internal forces at one abscissa: shear force in N, bending moment in N·mm.
struct Efforts {
    double Ty = 0, Mfz = 0;
};

using FormuleZone = std::function<Efforts(double x)>;

// One formula per zone of a beam carrying two point loads at L_1 and L_2.
struct TableFormules {
    FormuleZone x_inf_L1_L2;      // at or before both loads
    FormuleZone x_sup_L1_L2;      // at or after both loads
    FormuleZone x_inf_L1_sup_L2;  // after load 2, before load 1
    FormuleZone x_sup_L1_inf_L2;  // after load 1, before load 2
};

enum class Indice { Ty = 0, Mfz = 1 };

inline constexpr int N_POINTS = 200;  // intervals: 201 samples, both ends included

// Samples the table at x_i = (i / n_points)·l_poutre. A sample at a load
// belongs to the zone before both loads when it is at or before both, to the
// zone after both when it is at or after both (the first test wins when the
// loads coincide). The two end samples take the zone just inside the beam: a
// load on a support goes into it and adds no shear to the beam.
Courbe _calculer_courbe(const TableFormules& formules, double l_poutre, double L_1, double L_2, Indice indice,
                        int n_points = N_POINTS);

// The table at one abscissa, by the zone rule above.
Efforts efforts_en(const TableFormules& formules, double x, double L_1, double L_2);

// Samples one function at x_i = (i / n)·l_poutre.
Courbe echantillonner(const std::function<double(double)>& f, double l_poutre, int n = N_POINTS);

// Index of the largest sample, the first on ties.
int indice_max(const std::vector<double>& v);
// Index of the sample of largest magnitude, the first on ties.
int indice_extreme(const std::vector<double>& v);

}  // namespace mechanics
