// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cross-section shapes and materials: pure numbers, shared by the beam
// scenes. Each is an id and a row of a table; nothing compares names.
#include <array>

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

enum class IdForme { RectPlein, RectCreux, I, CerclePlein, CercleCreux };
inline constexpr std::array<IdForme, 5> FORMES{IdForme::RectPlein, IdForme::RectCreux, IdForme::I,
                                               IdForme::CerclePlein, IdForme::CercleCreux};

// A shape's key in saved states and pictures' names: "rect_plein"…
const char* cle(IdForme f);
ProprietesSection proprietes(IdForme f, const Dimensions& d);
// Distance from the neutral axis to the outer fibre: h/2, or D/2 for the round shapes.
double fibre_extreme(IdForme f, const Dimensions& d);

// Young's modulus E (MPa), density rho (kg/m³), elastic limit Re (MPa).
struct Materiau {
    double E = 0, rho = 0, Re = 0;
    bool operator==(const Materiau&) const = default;
};

enum class IdMateriau { Acier, Aluminium, Chene, Titane };
struct DescriptionMateriau {
    IdMateriau id;
    const char* nom;  // as its button reads
    Materiau proprietes;
};
// Steel S235 (EN 10025-2), aluminium 6061-T6 (EN 755-2), oak of class D30
// (EN 338, bending strength), titanium grade 2 (ASTM B265), in the order of
// the buttons.
const std::array<DescriptionMateriau, 4>& materiaux();
const DescriptionMateriau& materiau(IdMateriau m);

// The two-support beams are of steel S235.
inline constexpr double RE_ACIER_S235 = 235;

}  // namespace mechanics
