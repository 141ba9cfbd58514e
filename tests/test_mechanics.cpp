// SPDX-License-Identifier: GPL-3.0-or-later
// Section properties and materials against textbook results, not against a
// copy of the formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/courbe.h"
#include "mechanics/sections.h"

using namespace mechanics;

namespace {

struct CasSection {
    IdForme forme;
    Dimensions d;
    double Igz, A;
    friend void PrintTo(const CasSection& c, std::ostream* os) {
        *os << cle(c.forme) << " h" << c.d.h << " b" << c.d.b << " e" << c.d.e << " D" << c.d.D << " ec" << c.d.e_c;
    }
};

class Sections : public ::testing::TestWithParam<CasSection> {};

TEST_P(Sections, SecondMomentAndArea) {
    const CasSection c = GetParam();
    const auto r = proprietes(c.forme, c.d);
    EXPECT_NEAR(r.Igz, c.Igz, 1e-9 * c.Igz) << cle(c.forme);
    EXPECT_NEAR(r.A, c.A, 1e-9 * c.A) << cle(c.forme);
}

const double PI5 = 3.14159;
INSTANTIATE_TEST_SUITE_P(
    Shapes, Sections,
    ::testing::Values(
        CasSection{IdForme::RectPlein, {100, 50, 10, 50, 10}, 50 * 1e6 / 12, 5000},
        // A tube whose wall is half its side has no hole.
        CasSection{IdForme::RectCreux, {100, 100, 50, 50, 10}, 100 * 1e6 / 12, 10000},
        CasSection{IdForme::RectCreux, {100, 50, 10, 50, 10}, (50 * 1e6 - 30 * std::pow(80, 3)) / 12, 5000 - 30 * 80},
        CasSection{IdForme::I, {200, 100, 10, 50, 10}, (100 * 8e6 - 90 * std::pow(180, 3)) / 12, 10 * (200 + 180)},
        CasSection{IdForme::CerclePlein, {0, 0, 0, 10, 0}, PI5 * 1e4 / 64, PI5 * 100 / 4},
        // A round tube with e_c = D/2 is the solid bar.
        CasSection{IdForme::CercleCreux, {0, 0, 0, 10, 5}, PI5 * 1e4 / 64, PI5 * 100 / 4},
        CasSection{IdForme::CercleCreux, {0, 0, 0, 50, 10}, PI5 * (std::pow(50, 4) - std::pow(30, 4)) / 64,
                   PI5 * (2500 - 900) / 4}));

TEST(Sections, OuterFibreAndMaterials) {
    const Dimensions d{100, 50, 10, 60, 10};
    EXPECT_EQ(fibre_extreme(IdForme::I, d), 50);
    EXPECT_EQ(fibre_extreme(IdForme::CercleCreux, d), 30);
    EXPECT_EQ(materiau(IdMateriau::Acier).proprietes, (Materiau{210000, 7850, 235}));
    EXPECT_EQ(materiau(IdMateriau::Chene).proprietes, (Materiau{12000, 750, 30}));
    // The buttons' order, each row at its id's place.
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < materiaux().size(); ++i) {
        EXPECT_EQ(std::size_t(materiaux()[i].id), i);
        noms.push_back(materiaux()[i].nom);
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"Acier", "Aluminium", "Chêne", "Titane"}));
}

}  // namespace
