// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quantities sampled along a beam, and the search for the largest sample.
#include <functional>
#include <vector>

namespace mechanics {

// A curve sampled along the beam: abscissae in mm and their values, of equal length.
struct Courbe {
    std::vector<double> x, y;
};

inline constexpr int N_POINTS = 200;  // intervals: 201 samples, both ends included

// Samples one function at x_i = (i / n)·l_poutre.
Courbe echantillonner(const std::function<double(double)>& f, double l_poutre, int n = N_POINTS);

// Index of the largest sample, the first on ties.
int indice_max(const std::vector<double>& v);

}  // namespace mechanics
