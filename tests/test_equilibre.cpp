// SPDX-License-Identifier: GPL-3.0-or-later
// Every beam model against statics, over one table of load states (loads on
// the supports, loads together, nothing applied): the internal forces at the
// two ends balance the loads and their moments about the left end, and
// Ty = −dMfz/dx between the loads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mechanics/bi_enc_model.h"
#include "mechanics/bi_rot_model.h"
#include "mechanics/console_model.h"
#include "mechanics/reactions.h"

using namespace mechanics;

namespace {

struct Etat {
    double L, a1, F1, a2, F2, Q;
};
const Etat ETATS[] = {
    {1000, 300, 2000, 800, 1500, 2500},    // the three loads apart
    {1000, 0, 5000, 1000, 5000, 0},        // both point loads on the supports
    {1000, 500, 2000, 500, 1500, 2500},    // both point loads together
    {100, 100, 1, 0, 3, 5000},             // a short beam, tiny loads on its ends
    {2500, 2499.5, 4321, 0.5, 1234, 777},  // loads a hair from the ends
    {5000, 2500, 0, 1000, 0, 0},           // nothing applied
};

// A model: its internal forces at x for a load state (a cantilever takes
// load 1 only), and whether it takes load 2 and the distributed load.
struct Modele {
    const char* nom;
    std::function<Efforts(const Etat&, double)> efforts;
    bool trois_charges;
};

Efforts deux_appuis(FormulesEfforts (*formules)(const ParamsPoutre&), const Etat& e, double x) {
    ParamsPoutre p;
    p.charges = {e.L, e.a1, e.F1, e.a2, e.F2, e.F2, e.Q, e.Q};
    const Courbe ty = _calculer_courbe(zones(formules(p), Morceau::Total), e.L, e.a1, e.a2, Indice::Ty);
    const Courbe mf = _calculer_courbe(zones(formules(p), Morceau::Total), e.L, e.a1, e.a2, Indice::Mfz);
    // The diagram's samples: its ends are the cuts just inside the supports.
    if (x == 0) return {ty.y.front(), mf.y.front()};
    if (x == e.L) return {ty.y.back(), mf.y.back()};
    return efforts_en(zones(formules(p), Morceau::Total), x, e.a1, e.a2);
}

const Modele MODELES[] = {
    {"bi_rot", [](const Etat& e, double x) { return deux_appuis(bi_rot::formule_Ty_Mfz, e, x); }, true},
    {"bi_enc", [](const Etat& e, double x) { return deux_appuis(bi_enc::formule_Ty_Mfz, e, x); }, true},
    {"console",
     [](const Etat& e, double x) {
         ParamsConsole p;
         p.l_poutre = e.L;
         p.position = e.a1;
         p.intensite = e.F1;
         return Efforts{console::effort_tranchant(p, x), console::moment_flechissant(p, x)};
     },
     false},
};

class Equilibre : public ::testing::TestWithParam<Modele> {};

TEST_P(Equilibre, TheEndsBalanceTheLoadsAndTheirMoments) {
    const Modele& m = GetParam();
    for (const Etat& e : ETATS) {
        const double F2 = m.trois_charges ? e.F2 : 0, Q = m.trois_charges ? e.Q : 0;
        const Efforts debut = m.efforts(e, 0), fin = m.efforts(e, e.L);
        // The cuts at the ends lie just inside the supports: a point load right
        // on a support goes into it without crossing the cut (the cantilever's
        // free end is no support: its cut at L carries nothing either way).
        const auto dedans = [&](double a, double F) { return a == 0 || (m.trois_charges && a == e.L) ? 0 : F; };
        const double F1 = dedans(e.a1, e.F1), F2d = dedans(e.a2, F2);
        const double charge = F1 + F2d + Q, moment = F1 * e.a1 + F2d * e.a2 + Q * e.L / 2;
        const double tol = 1e-9 * (1 + charge * e.L);
        // The cut at the start carries −Ty(0) up, the cut at the end Ty(L).
        EXPECT_NEAR(-debut.Ty + fin.Ty, charge, tol) << m.nom << " L = " << e.L << " a1 = " << e.a1;
        EXPECT_NEAR(-debut.Mfz + fin.Mfz + fin.Ty * e.L, moment, tol) << m.nom << " L = " << e.L << " a1 = " << e.a1;
        // Between the loads the moment's slope is the shear, with its sign.
        for (double s : {0.13, 0.37, 0.61, 0.89}) {
            const double x = s * e.L, h = 1e-4 * e.L;
            if (std::abs(x - e.a1) < 2 * h || std::abs(x - e.a2) < 2 * h) continue;
            const double dM = (m.efforts(e, x + h).Mfz - m.efforts(e, x - h).Mfz) / (2 * h);
            EXPECT_NEAR(-dM, m.efforts(e, x).Ty, 1e-6 * (1 + charge)) << m.nom << " x = " << x;
        }
    }
}

// The supports' reactions hold the beam: the forces balance the loads, and
// the moments about the left support vanish, loads on the supports included.
TEST(Reactions, BalanceTheLoadsAndTheirMoments) {
    for (const auto formules : {bi_rot::formule_Ty_Mfz, bi_enc::formule_Ty_Mfz}) {
        for (const Etat& e : ETATS) {
            ParamsPoutre p;
            p.charges = {e.L, e.a1, e.F1, e.a2, e.F2, e.F2, e.Q, e.Q};
            const Reactions r = reactions(zones(formules(p), Morceau::Total), p.charges);
            const double charge = e.F1 + e.F2 + e.Q, tol = 1e-9 * (1 + charge * e.L);
            EXPECT_NEAR(r.R_A + r.R_B, charge, tol) << "L = " << e.L << " a1 = " << e.a1;
            EXPECT_NEAR(r.M_A + r.M_B + r.R_B * e.L - e.F1 * e.a1 - e.F2 * e.a2 - e.Q * e.L / 2, 0, tol)
                << "L = " << e.L << " a1 = " << e.a1;
        }
    }
    // Textbook values: a central load on a pinned beam, on a clamped one.
    ParamsPoutre p;
    p.charges = {1000, 500, 2000, 250, 0, 0, 0, 0};
    const Reactions pin = reactions(zones(bi_rot::formule_Ty_Mfz(p), Morceau::Total), p.charges);
    EXPECT_NEAR(pin.R_A, 1000, 1e-9);
    EXPECT_NEAR(pin.M_A, 0, 1e-6);
    const Reactions enc = reactions(zones(bi_enc::formule_Ty_Mfz(p), Morceau::Total), p.charges);
    EXPECT_NEAR(enc.M_A, 2000 * 1000 / 8.0, 1e-6) << "F·L/8, counterclockwise at the left clamp";
    EXPECT_NEAR(enc.M_B, -2000 * 1000 / 8.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Modeles, Equilibre, ::testing::ValuesIn(MODELES),
                         [](const ::testing::TestParamInfo<Modele>& i) { return std::string(i.param.nom); });

}  // namespace
