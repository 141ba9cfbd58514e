// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/sections.h"

#include <cmath>

#include "core/langue.h"

namespace mechanics {

// Computes section properties from closed formulas picked by shape, and serves materials from one
// constant table. Dimensions are used as given, so a wall must stay thinner than half the outside
// size.
const char* cle(IdForme f) {
    switch (f) {
        case IdForme::RectPlein: return "rect_plein";
        case IdForme::RectCreux: return "rect_creux";
        case IdForme::I: return "I";
        case IdForme::CerclePlein: return "cercle_plein";
        // Falls out to the final return, so every path yields a key.
        case IdForme::CercleCreux: break;
    }
    return "cercle_creux";
}

ProprietesSection proprietes(IdForme f, const Dimensions& d) {
    const double pi = PI_SECTION;
    switch (f) {
        case IdForme::RectPlein: return {d.b * std::pow(d.h, 3) / 12, d.b * d.h};
        case IdForme::RectCreux:
            // Outer rectangle minus the hole: with the default dimensions, (50·100³ − 30·80³)/12 ≈
            // 2,886,667 mm⁴.
            return {(d.b * std::pow(d.h, 3) - (d.b - 2 * d.e) * std::pow(d.h - 2 * d.e, 3)) / 12,
                    d.b * d.h - (d.b - 2 * d.e) * (d.h - 2 * d.e)};
        case IdForme::I:
            // Subtracts the two voids beside the web, together b − e wide: the defaults give
            // (50·100³ − 40·80³)/12 = 2,460,000 mm⁴.
            return {(d.b * std::pow(d.h, 3) - (d.b - d.e) * std::pow(d.h - 2 * d.e, 3)) / 12,
                    d.e * (2 * d.b + (d.h - 2 * d.e))};
        case IdForme::CerclePlein: return {pi * std::pow(d.D, 4) / 64, pi * d.D * d.D / 4};
        case IdForme::CercleCreux: break;
    }
    // The wall is crossed twice along a diameter: 50 − 2·10 = 30 mm by default.
    const double di = d.D - 2 * d.e_c;
    return {pi * (std::pow(d.D, 4) - std::pow(di, 4)) / 64, pi * (d.D * d.D - di * di) / 4};
}

double fibre_extreme(IdForme f, const Dimensions& d) {
    return (f == IdForme::CerclePlein || f == IdForme::CercleCreux) ? d.D / 2 : d.h / 2;
}

const std::array<DescriptionMateriau, 4>& materiaux() {
    static const std::array<DescriptionMateriau, 4> m{{{IdMateriau::Acier, N_("Acier"), {210000, 7850, RE_ACIER_S235}},
                                                       {IdMateriau::Aluminium, N_("Aluminium"), {69000, 2700, 240}},
                                                       {IdMateriau::Chene, N_("Chêne"), {12000, 750, 30}},
                                                       {IdMateriau::Titane, N_("Titane"), {115000, 4500, 275}}}};
    return m;
}

// The enum value is the row index, so the table must keep the order of IdMateriau.
const DescriptionMateriau& materiau(IdMateriau m) { return materiaux()[std::size_t(m)]; }

}  // namespace mechanics
