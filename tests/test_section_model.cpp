// SPDX-License-Identifier: GPL-3.0-or-later
// The stresses of the Section scene against the textbook.
#include <gtest/gtest.h>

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
