// SPDX-License-Identifier: GPL-3.0-or-later
// The stresses of the Section scene against the textbook.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "mechanics/section_model.h"

using namespace mechanics;
using namespace mechanics::section;

namespace {

TEST(SectionModel, StartState) {
    const ParamsSection p;
    EXPECT_NEAR(igz(p), 1'066'666'666.67, 0.01);
    EXPECT_DOUBLE_EQ(sigma_N(p), 0.03125);
    EXPECT_NEAR(sigma_f(p), 0.9, 1e-12) << "T·(L1 - x)·(H/2)/Igz";
    EXPECT_DOUBLE_EQ(tau(p), 0.025);
}

TEST(SectionModel, AtAndBeyondTheForceNoBending) {
    struct Cas {
        double x;
        double sigma_f, tau;
    };
    for (const Cas c : {Cas{2500, 0, 0.025}, Cas{2600, 0, 0}, Cas{2400, 2000 * 100 * 200 / (200 * 64e6 / 12), 0.025}}) {
        ParamsSection p;
        p.position_x = c.x;
        EXPECT_NEAR(sigma_f(p), c.sigma_f, 1e-12) << "x = " << c.x;
        EXPECT_DOUBLE_EQ(tau(p), c.tau) << "x = " << c.x;
        EXPECT_DOUBLE_EQ(sigma_N(p), 0.03125) << "the axial force reaches every section";
    }
}

TEST(SectionModel, TheLargestBendingStressIs150MPa) {
    ParamsSection p;
    p.position_x = 0;
    p.position_et = 5000;
    p.l_poutre = 5000;
    p.intensite_et = 5000;
    p.h = p.b = 100;
    EXPECT_NEAR(sigma_f(p), 150, 1e-9);
    p.intensite_en = 10000;
    EXPECT_DOUBLE_EQ(sigma_N(p), 1);
    EXPECT_DOUBLE_EQ(tau(p), 0.5);
}

}  // namespace

namespace {

// A section, a force and the expected internal forces of the textbook: what
// the part beyond x carries, summed at the section.
struct CasEfforts {
    double x, L1, T, N;
    double Ty, Mfz;  // N, N·mm
};

TEST(SectionModel, InternalForcesAreTheLoadsBeyondTheSection) {
    for (const CasEfforts c : {CasEfforts{100, 2500, 2000, 2500, -2000, -4.8e6},
                               CasEfforts{0, 5000, 5000, 10000, -5000, -2.5e7},
                               CasEfforts{1000, 1000, 3000, 0, -3000, 0},   // at the force: its shear, no moment
                               CasEfforts{1200, 1000, 3000, 500, 0, 0},     // beyond it: nothing but N
                               CasEfforts{400, 900, 0, 700, 0, 0},          // no transverse force
                               CasEfforts{0, 0, 4000, 100, -4000, 0}}) {    // the force on the clamp
        ParamsSection p;
        p.l_poutre = 5000;
        p.position_x = c.x;
        p.position_et = c.L1;
        p.intensite_et = c.T;
        p.intensite_en = c.N;
        const EffortsInterieurs e = efforts(p);
        const std::string cas = "x = " + std::to_string(c.x) + ", L1 = " + std::to_string(c.L1);
        EXPECT_DOUBLE_EQ(e.N, c.N) << cas;
        EXPECT_DOUBLE_EQ(e.Ty, c.Ty) << cas;
        EXPECT_NEAR(e.Mfz, c.Mfz, 1e-6) << cas;
        EXPECT_FALSE(std::signbit(e.Ty) && e.Ty == 0) << cas << ": no -0";
        // The outer fibres' bending stress is |Mfz|·(H/2)/Igz.
        EXPECT_NEAR(sigma_f(p), std::abs(e.Mfz) * p.h / 2 / igz(p), 1e-12) << cas;
    }
}

TEST(SectionModel, MomentSlopeIsMinusTheShear) {
    ParamsSection p;
    for (double x : {0.0, 700.0, 2400.0}) {
        p.position_x = x;
        const double m0 = efforts(p).Mfz;
        p.position_x = x + 1;
        EXPECT_NEAR(efforts(p).Mfz - m0, -efforts(p).Ty, 1e-6) << "dMfz/dx = -Ty at x = " << x;
    }
}

TEST(SectionModel, CombinedStressAndItsNeutralAxis) {
    struct Cas {
        double x, T, N;
        bool axe;  // the neutral axis lies within the section
    };
    // Both forces either way: T up puts the top fibre in compression and the
    // axis above the centroid; N pushing near the force compresses it all.
    for (const Cas c : {Cas{100, 2000, 2500, true}, Cas{2450, 2000, 10000, false}, Cas{100, 2000, 0, true},
                        Cas{2600, 2000, 2500, false}, Cas{0, 0, 0, false}, Cas{100, -2000, 2500, true},
                        Cas{100, 2000, -10000, true}, Cas{2450, -2000, -10000, false}}) {
        ParamsSection p;
        p.position_x = c.x;
        p.intensite_et = c.T;
        p.intensite_en = c.N;
        const ContrainteTotale t = contrainte_totale(p);
        EXPECT_NEAR(t.haut, sigma_N(p) + sigma_f(p), 1e-12) << c.x;
        EXPECT_NEAR(t.bas, sigma_N(p) - sigma_f(p), 1e-12) << c.x;
        ASSERT_EQ(t.axe_neutre.has_value(), c.axe) << c.x << " " << c.N;
        if (!c.axe) continue;
        const double y0 = *t.axe_neutre;
        EXPECT_NEAR(sigma(p, y0), 0, 1e-12);
        EXPECT_NEAR(y0, -sigma_N(p) * p.h / (2 * sigma_f(p)), 1e-9) << "y0 = -σN·H/(2σf)";
        EXPECT_LE(std::abs(y0), p.h / 2);
        EXPECT_EQ(y0 > 0, c.T * c.N < 0) << "above the centroid when the axial force and the top fibre's bending differ in sign";
    }
    // The start state: the axis lies 6.94 mm below the centroid.
    EXPECT_NEAR(*contrainte_totale(ParamsSection{}).axe_neutre, -0.03125 * 400 / (2 * 0.9), 1e-9);
}

TEST(SectionModel, ParabolicShearCarriesTheWholeForce) {
    for (const auto& [h, b, x, T] : {std::tuple{400.0, 200.0, 100.0, 2000.0}, {100.0, 500.0, 0.0, 2000.0},
                                     {500.0, 100.0, 2500.0, 2000.0}, {400.0, 200.0, 100.0, -3000.0}}) {
        ParamsSection p;
        p.h = h;
        p.b = b;
        p.position_x = x;
        p.intensite_et = T;
        EXPECT_DOUBLE_EQ(tau_max(p), 1.5 * tau(p));
        EXPECT_DOUBLE_EQ(tau_parabolique(p, 0), tau_max(p));
        EXPECT_DOUBLE_EQ(tau_parabolique(p, h / 2), 0);
        EXPECT_DOUBLE_EQ(tau_parabolique(p, -h / 2), 0);
        EXPECT_NEAR(tau_parabolique(p, h / 4), 0.75 * tau_max(p), 1e-12);
        // ∫ τ·B dy over the height gives back T (Simpson's rule is exact on a parabola).
        const int n = 10;
        double s = 0;
        for (int i = 0; i <= n; ++i) {
            const double y = -h / 2 + h * i / n;
            s += (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * tau_parabolique(p, y);
        }
        EXPECT_NEAR(s * h / n / 3 * b, p.intensite_et, 1e-6);
    }
}

}  // namespace
