// SPDX-License-Identifier: GPL-3.0-or-later
// The pinned-pinned beam against the textbook and equilibrium.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/bi_rot_model.h"

using namespace mechanics;
using namespace mechanics::bi_rot;  // formule_Ty_Mfz, formule_def

namespace {

// The scene's initial state: 2000 N at mid-span of a 1000 mm steel beam,
// hollow rectangle 200 × 100 × 10; load 2 (1500 N at 250) and the
// distributed load (2500 N) set but off.
ParamsPoutre depart() {
    ParamsPoutre p;
    // Loads 2 and 3 each hold a set value followed by the effective one the formulas use. The
    // zeros in the sixth and eighth places are what keep them off.
    p.charges = {1000, 500, 2000, 250, 1500, 0, 2500, 0};
    p.dims = {200, 100, 10, 75, 10};
    // Needs dims filled in first. Igz is a stored result, so changing dims later would not update
    // it.
    p.Igz = proprietes(IdForme::RectCreux, p.dims).Igz;
    return p;
}

// Bundles the parameters with the formulas built from them. Member order matters: p is initialised
// first because f, fd and c all depend on it. The tests move and switch loads through c after f
// and fd exist and expect new results, so the formulas must follow p's current values. c refers to
// this object's own p, so a copied Modele would still point at the source's loads.
struct Modele {
    ParamsPoutre p = depart();
    FormulesEfforts f = formule_Ty_Mfz(p);
    FormulesDeformee fd = formule_def(p);
    Chargement& c = p.charges;
    double EI() const { return p.E * p.Igz; }
    Efforts efforts(double x, Morceau morceau = Morceau::Total) const {
        return efforts_en(zones(f, morceau), x, c.position_effort_1, c.position_effort_2);
    }
    Courbe courbe(Indice i, Morceau morceau = Morceau::Total) const {
        return _calculer_courbe(zones(f, morceau), c.l_poutre, c.position_effort_1, c.position_effort_2, i);
    }
};

TEST(BiRot, InitialStateMatchesTheTextbook) {
    Modele m;
    // Outer rectangle minus the hole: 100·200³/12 − 80·180³/12 = 66 666 666.67 − 38 880 000.
    EXPECT_NEAR(m.p.Igz, 27'786'666.67, 0.01);
    const Courbe Mfz = m.courbe(Indice::Mfz), Ty = m.courbe(Indice::Ty);
    const double Mfz_max = std::abs(Mfz.y[indice_extreme(Mfz.y)]);
    EXPECT_DOUBLE_EQ(Mfz_max, 500'000) << "the sample at x = 500 falls on the load: F·L/4";
    // Moment times half the height over Igz: 500 000 · 100 / 27 786 666.67 = 1.79942 N/mm².
    EXPECT_NEAR(contrainte_max(Mfz_max, IdForme::RectCreux, m.p.dims, m.p.Igz), 1.79942, 1e-5);
    const Deformees d = deformees(m.fd, m.c);
    ASSERT_EQ(d.total.size(), 1001u);
    const double fleche = d.total[indice_extreme(d.total)];
    EXPECT_NEAR(fleche, 2000 * 1e9 / (48 * m.EI()), 1e-12) << "F·L³/(48EI) at mid-span";
    // The line above would hold for whatever E the parameters carry. This literal also pins E
    // itself, at about 210 000 N/mm².
    EXPECT_NEAR(fleche, 0.0071406, 1e-7);
    const int i = indice_extreme(Ty.y);
    EXPECT_EQ(i, 0) << "-1000 at x = 0 wins the tie with +1000";
    EXPECT_DOUBLE_EQ(Ty.y[i], -1000);
    // Samples are 5 mm apart, so index 100 is x = 500, the load itself, where the value right of
    // the load is expected.
    EXPECT_DOUBLE_EQ(Ty.y[100], 1000) << "from the load on";
}

TEST(BiRot, OffCentreLoadAndDistributedLoadMatchTheTextbook) {
    Modele m;
    m.c.position_effort_1 = 300;
    const double F = 2000, a = 300, L = 1000, EI = m.EI();
    // One point left of the load, one on it and one right of it. At x = a both branches of the
    // expected value agree.
    for (double x : {100.0, 300.0, 650.0}) {
        const double attendu = x <= a ? F * (L - a) * x * (2 * a * L - a * a - x * x) / (6 * EI * L)
                                      : F * a * (L - x) * (2 * L * x - x * x - a * a) / (6 * EI * L);
        EXPECT_NEAR(deformee(m.fd, m.c, x).total, attendu, 1e-15) << "x = " << x;
    }
    EXPECT_NEAR(m.efforts(300).Mfz, F * a * (L - a) / L, 1e-9);

    // The distributed load alone.
    m.c.intensite_effort_1 = 0;
    m.c.intensite_effort_rep_eff = 2500;
    // Q is the whole load in newtons, not a load per millimetre. Each support therefore carries
    // 1250 N, and the mid-span moment is 2500 · 1000 / 8 = 312 500 N·mm.
    const double Q = 2500;
    EXPECT_DOUBLE_EQ(m.efforts(0).Ty, -Q / 2);
    EXPECT_DOUBLE_EQ(m.efforts(1000).Ty, Q / 2);
    EXPECT_DOUBLE_EQ(m.efforts(500).Mfz, Q * L / 8);
    EXPECT_NEAR(deformee(m.fd, m.c, 500).total, 5 * Q * L * L * L / (384 * EI), 1e-15);
}

TEST(BiRot, NoMomentAtThePinsAndContinuousDeflection) {
    Modele m;
    m.c.position_effort_1 = 300;
    m.c.intensite_effort_2_eff = 1500;
    m.c.position_effort_2 = 800;
    m.c.intensite_effort_rep_eff = 2500;
    EXPECT_NEAR(m.efforts(0).Mfz, 0, 1e-9);
    EXPECT_NEAR(m.efforts(1000).Mfz, 0, 1e-9);
    // Both zone formulas of a load meet at the load.
    for (double a : {300.0, 800.0}) {
        // The formulas for the left and right zones are both evaluated at the load's own position.
        // A difference here would be a jump in the deflected shape.
        const double g = a == 300 ? m.fd.effort_1_inf(a) : m.fd.effort_2_inf(a);
        const double d = a == 300 ? m.fd.effort_1_sup(a) : m.fd.effort_2_sup(a);
        EXPECT_NEAR(g, d, 1e-15);
    }
    // The detail shares add up to the total.
    const Deformee d = deformee(m.fd, m.c, 420);
    EXPECT_NEAR(d.effort_1 + d.effort_2 + d.repartie, d.total, 1e-15);
    // Efforts12 covers the two point loads only, so the distributed share has to be added to reach
    // the total.
    EXPECT_NEAR(m.efforts(420, Morceau::Efforts12).Ty + m.f.effort_rep(420).Ty, m.efforts(420).Ty, 1e-9);
}

// A point on a load belongs to the first zone if that load is the leftmost or both coincide, and
// to the last zone if it is the rightmost. With a1 = 300 and a2 = 700, x = 300 takes the left
// value, 2000 · (0.3 − 1) = −1400. With the positions swapped, x = 700 takes the right value, 2000
// · 0.7 = +1400.
TEST(BiRot, TiesAtTheLoadsFollowTheJointZoneTest) {
    struct Cas {
        double a1, a2, F2;
        double Ty_at_a1;  // load 1's contribution at x = a1 (F1 = 2000)
    };
    // Load 2's position decides, even while it is off (F2 = 0).
    for (const Cas c : {Cas{300, 700, 0, 2000 * (0.3 - 1)}, Cas{700, 300, 0, 2000 * 0.7},
                        Cas{500, 500, 0, 2000 * (0.5 - 1)}}) {
        Modele m;
        m.c.position_effort_1 = c.a1;
        m.c.position_effort_2 = c.a2;
        EXPECT_DOUBLE_EQ(m.efforts(c.a1, Morceau::Effort1).Ty, c.Ty_at_a1) << "a1 = " << c.a1 << ", a2 = " << c.a2;
    }
    // Two loads at one place act as one.
    Modele m;
    m.c.position_effort_2 = 500;
    m.c.intensite_effort_2_eff = 1500;
    EXPECT_DOUBLE_EQ(m.efforts(500).Mfz, 3500 * 500 * 0.5);
    EXPECT_DOUBLE_EQ(m.efforts(400).Ty, -3500 / 2.0);
}

TEST(BiRot, ALoadOnASupportOnlyShowsInTheShearThere) {
    Modele m;
    m.c.position_effort_1 = 0;
    EXPECT_DOUBLE_EQ(m.efforts(0).Ty, -2000);
    const Courbe Ty = m.courbe(Indice::Ty), Mfz = m.courbe(Indice::Mfz);
    // Starts at 1 because sample 0 sits on the support and carries the full −2000 checked above.
    for (std::size_t i = 1; i < Ty.y.size(); ++i) EXPECT_DOUBLE_EQ(Ty.y[i], 0) << Ty.x[i];
    for (double v : Mfz.y) EXPECT_DOUBLE_EQ(v, 0);
    const Deformees d = deformees(m.fd, m.c);
    for (double v : d.total) EXPECT_NEAR(v, 0, 1e-18);
}

TEST(BiRot, ALoadBetweenTwoSamplesPeaksBelowItsTrueMoment) {
    Modele m;
    m.c.position_effort_1 = 502;  // samples every 5 mm
    const Courbe Mfz = m.courbe(Indice::Mfz);
    // The nearest samples are x = 500, with 2000 · 0.498 · 500 = 498 000, and x = 505, with 496
    // 980. The true peak is 499 992, so the sampled one falls short by about 0.4 %.
    const double pic = std::abs(Mfz.y[indice_extreme(Mfz.y)]), vrai = 2000 * 502 * 498 / 1000.0;
    EXPECT_LT(pic, vrai);
    EXPECT_GT(pic, 0.99 * vrai);
}

}  // namespace
