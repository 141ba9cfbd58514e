// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/sections.h"

#include <cmath>

namespace mechanics {

std::map<std::string, FormuleSection> formule_section() {
    const double pi = PI_SECTION;
    return {
        {"rect_plein", [](const Dimensions& d) { return ProprietesSection{d.b * std::pow(d.h, 3) / 12, d.b * d.h}; }},
        {"rect_creux",
         [](const Dimensions& d) {
             return ProprietesSection{(d.b * std::pow(d.h, 3) - (d.b - 2 * d.e) * std::pow(d.h - 2 * d.e, 3)) / 12,
                               d.b * d.h - (d.b - 2 * d.e) * (d.h - 2 * d.e)};
         }},
        {"I",
         [](const Dimensions& d) {
             return ProprietesSection{(d.b * std::pow(d.h, 3) - (d.b - d.e) * std::pow(d.h - 2 * d.e, 3)) / 12,
                               d.e * (2 * d.b + (d.h - 2 * d.e))};
         }},
        {"cercle_plein",
         [pi](const Dimensions& d) { return ProprietesSection{pi * std::pow(d.D, 4) / 64, pi * d.D * d.D / 4}; }},
        {"cercle_creux",
         [pi](const Dimensions& d) {
             const double di = d.D - 2 * d.e_c;
             return ProprietesSection{pi * (std::pow(d.D, 4) - std::pow(di, 4)) / 64, pi * (d.D * d.D - di * di) / 4};
         }},
    };
}

double fibre_extreme(const std::string& forme, const Dimensions& d) {
    return (forme == "cercle_plein" || forme == "cercle_creux") ? d.D / 2 : d.h / 2;
}

std::map<std::string, Materiau> propri_mat() {
    return {{"Acier", {210000, 7850, RE_ACIER_S235}},
            {"Aluminium", {69000, 2700, 240}},
            {"Chêne", {12000, 750, 30}},
            {"Titane", {115000, 4500, 275}}};
}

const std::vector<std::string>& noms_materiaux() {
    static const std::vector<std::string> noms{"Acier", "Aluminium", "Chêne", "Titane"};
    return noms;
}

}  // namespace mechanics
