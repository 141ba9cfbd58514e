// SPDX-License-Identifier: GPL-3.0-or-later
// The beam clamped at both ends against the textbook and equilibrium, and
// its pinned-pinned comparison on the same record.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/bi_enc_model.h"
#include "mechanics/bi_rot_model.h"

using namespace mechanics;

namespace {

// The scene's initial state: 2000 N at mid-span of a 1000 mm steel beam,
// hollow rectangle 200 × 100 × 10; load 2 (1500 N at 250) and the
// distributed load (2500 N) set but off.
struct Modele {
    // Members initialise in declaration order, so p must stay first: c refers to its charges and
    // the formulas below are built from it. Tests then move or switch loads through c and expect
    // the existing formulas to follow, without rebuilding them.
    ParamsPoutre p = [] {
        ParamsPoutre q;
        // The zero after 1500 and the one after 2500 are the effective intensities, which tests
        // raise to switch those loads on; the set values beside them stay as they are.
        q.charges = {1000, 500, 2000, 250, 1500, 0, 2500, 0};
        q.dims = {200, 100, 10, 75, 10};
        // Igz needs the dimensions set first: (100·200³ − 80·180³)/12 = 2.7787 × 10⁷ mm⁴.
        q.Igz = proprietes(IdForme::RectCreux, q.dims).Igz;
        return q;
    }();
    Chargement& c = p.charges;
    TableFormules Ty_Mfz = zones(bi_enc::formule_Ty_Mfz(p), Morceau::Total);
    FormulesDeformee def = bi_enc::formule_def(p);
    TableFormules Ty_Mfz_bi_rot = zones(bi_rot::formule_Ty_Mfz(p), Morceau::Total);
    FormulesDeformee def_bi_rot = bi_rot::formule_def(p);

    double EI() const { return p.E * p.Igz; }
    Courbe courbe(const TableFormules& t, Indice i) const {
        return _calculer_courbe(t, c.l_poutre, c.position_effort_1, c.position_effort_2, i);
    }
    // The sample at x itself, by the zone rule.
    Efforts efforts(double x) const { return efforts_en(Ty_Mfz, x, c.position_effort_1, c.position_effort_2); }
    double v(double x) const { return deformee(def, c, x).total; }
};

// The value keeps its sign, and the first sample wins a tie: the clamped beam's moment gives
// -250000 at x = 0 rather than +250000 at mid-span, so callers wanting a magnitude take std::abs.
double extreme(const std::vector<double>& v) { return v[indice_extreme(v)]; }

TEST(BiEnc, InitialStateAndItsComparisonMatchTheTextbook) {
    Modele m;
    const Courbe Mfz = m.courbe(m.Ty_Mfz, Indice::Mfz), Ty = m.courbe(m.Ty_Mfz, Indice::Ty);
    // The samples stand 5 mm apart on this beam: index 0 is clamp A, 100 is mid-span and 200 is
    // clamp B.
    EXPECT_NEAR(Mfz.y[0], -250'000, 1e-6) << "-F·L/8 at the clamps";
    EXPECT_NEAR(Mfz.y[100], 250'000, 1e-6) << "+F·L/8 under the load";
    EXPECT_NEAR(Mfz.y[200], -250'000, 1e-6);
    const double Mfz_max = std::abs(extreme(Mfz.y));
    EXPECT_NEAR(Mfz_max, 250'000, 1e-6);
    EXPECT_NEAR(contrainte_max(Mfz_max, IdForme::RectCreux, m.p.dims, m.p.Igz), 0.899712, 1e-6);
    const double fleche = extreme(deformees(m.def, m.c).total);
    EXPECT_NEAR(fleche, 2000 * 1e9 / (192 * m.EI()), 1e-12) << "F·L³/(192EI)";
    EXPECT_NEAR(fleche, 0.00178514, 1e-8);
    EXPECT_DOUBLE_EQ(Ty.y[99], -1000);
    EXPECT_DOUBLE_EQ(Ty.y[100], 1000) << "at x = a1 > a2 load 1 takes its right piece";
    EXPECT_EQ(indice_extreme(Ty.y), 0) << "-1000 at x = 0 wins the tie";

    const double Mfz_bi_rot = extreme(m.courbe(m.Ty_Mfz_bi_rot, Indice::Mfz).y);
    EXPECT_DOUBLE_EQ(Mfz_bi_rot, 500'000);
    EXPECT_NEAR(contrainte_max(Mfz_bi_rot, IdForme::RectCreux, m.p.dims, m.p.Igz), 1.79942, 1e-5);
    const double fleche_bi_rot = extreme(deformees(m.def_bi_rot, m.c).total);
    EXPECT_NEAR(fleche_bi_rot, 0.00714057, 1e-8);
    // The same load and section leave only the coefficients: F·L³/48EI over F·L³/192EI is 4.
    EXPECT_NEAR(fleche_bi_rot / fleche, 4, 1e-9);
}

TEST(BiEnc, DistributedLoadMatchesTheTextbook) {
    Modele m;
    m.c.intensite_effort_1 = 0;
    m.c.intensite_effort_rep_eff = 2400;
    // Q is the whole load in N, not a load per millimetre: 2400 N over 1000 mm gives 200000 N·mm
    // at the clamps and 100000 at mid-span.
    const double Q = 2400, L = 1000;
    EXPECT_NEAR(m.efforts(0).Ty, -Q / 2, 1e-9);
    EXPECT_NEAR(m.efforts(L).Ty, Q / 2, 1e-9);
    EXPECT_NEAR(m.efforts(0).Mfz, -Q * L / 12, 1e-6);
    EXPECT_NEAR(m.efforts(L).Mfz, -Q * L / 12, 1e-6);
    EXPECT_NEAR(m.efforts(L / 2).Mfz, Q * L / 24, 1e-6);
    EXPECT_NEAR(m.v(L / 2), Q * L * L * L / (384 * m.EI()), 1e-15);
}

TEST(BiEnc, ElasticLineIsFlatAtBothClampsAndMeetsItselfUnderTheLoad) {
    Modele m;
    m.c.position_effort_1 = 300;
    const double F = 2000, a = 300, L = 1000, EI = m.EI(), h = 1e-3;
    // A central difference reads h on both sides of x, so x must stay inside the beam; the clamps
    // and the load point use one-sided quotients on a single piece instead.
    const auto pente = [&](double x) { return (m.v(x + h) - m.v(x - h)) / (2 * h); };
    EXPECT_NEAR(m.v(0), 0, 1e-18);
    EXPECT_NEAR(m.v(L), 0, 1e-15);
    EXPECT_NEAR(m.def.effort_1_inf(h) / h, 0, 1e-9) << "no slope at the left clamp";
    EXPECT_NEAR(m.def.effort_1_sup(L - h) / h, 0, 1e-9) << "no slope at the right clamp";
    EXPECT_NEAR(m.def.effort_1_inf(a), m.def.effort_1_sup(a), 1e-15);
    // The left piece is differenced up to a and the right piece from a, so a kink under the load
    // would show even where the deflections agree.
    EXPECT_NEAR((m.def.effort_1_inf(a) - m.def.effort_1_inf(a - h)) / h,
                (m.def.effort_1_sup(a + h) - m.def.effort_1_sup(a)) / h, 1e-9);
    const double x = 200;
    // This form holds only for x ≤ a, with L − a as the distance from the load to the right clamp;
    // 200 lies before the load at 300.
    EXPECT_NEAR(m.v(x), F * (L - a) * (L - a) * x * x * (3 * a * L - (3 * a + (L - a)) * x) / (6 * EI * L * L * L), 1e-15);
    EXPECT_GT(pente(100), 0);
}

TEST(BiEnc, LoadsOnTheClampsGoIntoThem) {
    Modele m;
    m.c.position_effort_1 = 0;
    EXPECT_NEAR(m.efforts(0).Ty, -2000, 1e-9) << "the step itself, at the load";
    // The diagram's samples, its ends included, show no shear in the beam.
    const Courbe Ty = m.courbe(m.Ty_Mfz, Indice::Ty), Mfz = m.courbe(m.Ty_Mfz, Indice::Mfz);
    for (std::size_t i = 0; i < Ty.y.size(); ++i) EXPECT_NEAR(Ty.y[i], 0, 1e-9) << Ty.x[i];
    for (double v : Mfz.y) EXPECT_NEAR(v, 0, 1e-9);
    for (double v : deformees(m.def, m.c).total) EXPECT_NEAR(v, 0, 1e-18);

    // Load 1 now lies beyond load 2, so at x = 1000 exactly the zone rule would take its right
    // piece; the shear is therefore read at 999 and on the curve's last sample.
    m.c.position_effort_1 = 1000;  // on the right clamp, load 2 at 250 (off)
    EXPECT_NEAR(m.efforts(999).Ty, 0, 1e-6);
    EXPECT_NEAR(m.courbe(m.Ty_Mfz, Indice::Ty).y.back(), 0, 1e-9);
}

TEST(BiEnc, TwoLoadsAtOnePlaceActAsOne) {
    Modele m;
    // Equal positions are the boundary of the zone rule: load 1 takes its right piece only when a1
    // > a2, so the shear here is -3500/2 and not +1750.
    m.c.position_effort_2 = 500;
    m.c.intensite_effort_2_eff = 1500;
    EXPECT_NEAR(m.efforts(500).Mfz, 3500 * 1000 / 8.0, 1e-6);
    EXPECT_NEAR(m.efforts(500).Ty, -1750, 1e-9) << "both take their left pieces at x = a1 = a2";
}

}  // namespace
