// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cross-section shapes and materials: pure numbers, shared by the beam scenes
// (each scene holds its own copy of the tables).
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mechanics {

// Section dimensions in mm, as the record of a beam scene holds them.
struct Dimensions {
    double h = 100;   // overall height (rectangle, tube, I)
    double b = 50;    // overall width (flange width of the I)
    double e = 10;    // wall, or flange and web, thickness
    double D = 50;    // outside diameter
    double e_c = 10;  // round tube wall
};

inline constexpr double PI_SECTION = 3.14159;  // five decimals, as the formulas are taught

// What a section formula gives: the second moment of area about z, in mm⁴,
// and the area, in mm².
struct ProprietesSection {
    double Igz = 0, A = 0;
};

// Shape key -> its formula.
using FormuleSection = std::function<ProprietesSection(const Dimensions&)>;
std::map<std::string, FormuleSection> formule_section();

// Distance from the neutral axis to the outer fibre: h/2 or D/2.
double fibre_extreme(const std::string& forme, const Dimensions& d);

// Young's modulus in MPa and density in kg/m³.
// Young's modulus E (MPa), density rho (kg/m³), elastic limit Re (MPa):
// steel S235 (EN 10025-2), aluminium 6061-T6 (EN 755-2), oak of class D30
// (EN 338, bending strength), titanium grade 2 (ASTM B265).
struct Materiau {
    double E = 0, rho = 0, Re = 0;
    bool operator==(const Materiau&) const = default;
};

// Material name -> its properties; names in the order of the buttons.
std::map<std::string, Materiau> propri_mat();
// The two-support beams are of steel S235.
inline constexpr double RE_ACIER_S235 = 235;
const std::vector<std::string>& noms_materiaux();

}  // namespace mechanics
