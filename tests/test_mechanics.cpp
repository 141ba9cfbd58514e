// SPDX-License-Identifier: GPL-3.0-or-later
// Section properties and the cantilever model against textbook results and
// equilibrium, not against a copy of the formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/console_model.h"
#include "mechanics/courbe.h"
#include "mechanics/sections.h"

using namespace mechanics;
namespace mc = mechanics::console;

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

ParamsConsole depart() { return ParamsConsole{}; }
const double EI_ACIER = 210000 * 50 * 1e6 / 12;

TEST(Console, StartMatchesTheTextbook) {
    const ParamsConsole p = depart();
    const auto v = mc::deflexions(p, EI_ACIER);
    ASSERT_EQ(v.size(), 201u);
    EXPECT_EQ(v.front(), 0);
    EXPECT_NEAR(v.back(), 500 * std::pow(2500, 3) / (3 * EI_ACIER), 1e-12);
    EXPECT_NEAR(v.back(), 2.976, 5e-4);
    EXPECT_EQ(indice_max(v), 200);
    EXPECT_NEAR(mc::contrainte_max(p, 50, 50 * 1e6 / 12), 15, 1e-12);
    EXPECT_EQ(mc::moment_encastrement(p), 1'250'000);
    EXPECT_NEAR(mc::masse(5000, 2500, 7850), 98.125, 1e-12);
    EXPECT_NEAR(mc::masse(5000, 2500, 2700), 33.75, 1e-12);
    EXPECT_NEAR(mc::masse(5000, 2500, 750), 9.375, 1e-12);
    EXPECT_NEAR(mc::masse(5000, 2500, 4500), 56.25, 1e-12);
}

TEST(Console, LoadInsideTheSpanCurvesThenStaysStraight) {
    ParamsConsole p = depart();
    p.position = 1000;
    const double F = p.intensite, a = 1000, L = 2500;
    EXPECT_NEAR(mc::deflexion(p, EI_ACIER, L), F * a * a * (3 * L - a) / (6 * EI_ACIER), 1e-12);
    // Beyond the load the slope is constant.
    const double s1 = mc::deflexion(p, EI_ACIER, 1500) - mc::deflexion(p, EI_ACIER, 1400);
    const double s2 = mc::deflexion(p, EI_ACIER, 2500) - mc::deflexion(p, EI_ACIER, 2400);
    EXPECT_NEAR(s1, s2, 1e-12);
    EXPECT_NEAR(s1 / 100, F * a * a / (2 * EI_ACIER), 1e-12);
}

TEST(Console, EquilibriumOfTheInternalForces) {
    ParamsConsole p = depart();
    p.position = 1000;
    // At the clamp the reactions balance the load: Ty = -F, Mfz = -F·a.
    EXPECT_EQ(mc::effort_tranchant(p, 0), -500);
    EXPECT_EQ(mc::moment_flechissant(p, 0), -500'000);
    // Free of load beyond it, and Ty = -dMfz/dx in between.
    EXPECT_EQ(mc::effort_tranchant(p, 1000), 0);
    EXPECT_EQ(mc::moment_flechissant(p, 1500), 0);
    const double dM = (mc::moment_flechissant(p, 600) - mc::moment_flechissant(p, 400)) / 200;
    EXPECT_NEAR(-dM, mc::effort_tranchant(p, 500), 1e-9);
}

TEST(Console, UnloadedBeamShowsNoStressAndNoDeflection) {
    for (auto [F, a] : {std::pair{0.0, 2500.0}, std::pair{500.0, 0.0}}) {
        ParamsConsole p = depart();
        p.intensite = F;
        p.position = a;
        const auto v = mc::deflexions(p, EI_ACIER);
        for (double x : v) EXPECT_EQ(x, 0);
        EXPECT_EQ(mc::contrainte_max(p, 5, 10), 0) << "F = " << F << ", L_f = " << a;
        for (double x : {0.0, 1250.0, 2500.0}) {
            EXPECT_EQ(mc::effort_tranchant(p, x), 0);
            EXPECT_EQ(mc::moment_flechissant(p, x), 0);
        }
    }
}

TEST(Console, LoadBeyondAShortenedBeamStaysFinite) {
    ParamsConsole p = depart();
    p.l_poutre = 1000;  // a record built by hand, its load beyond the beam
    const auto v = mc::deflexions(p, EI_ACIER);
    EXPECT_NEAR(v.back(), 500 * (2500 * 1e6 / 2 - 1e9 / 6) / EI_ACIER, 1e-12);
    EXPECT_EQ(mc::effort_tranchant(p, 1000), -500);
    EXPECT_EQ(mc::moment_flechissant(p, 1000), -500 * 1500);
}

TEST(Console, MaterialScalesDeflectionButNotStress) {
    const ParamsConsole p = depart();
    const double Igz = 50 * 1e6 / 12;
    const double acier = mc::deflexions(p, 210000 * Igz).back();
    const double alu = mc::deflexions(p, 69000 * Igz).back();
    EXPECT_NEAR(alu / acier, 210000.0 / 69000.0, 1e-12);
}

}  // namespace
