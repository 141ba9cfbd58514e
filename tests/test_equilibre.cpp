// SPDX-License-Identifier: GPL-3.0-or-later
// Every load case of the catalogue, solved by the beam model, against
// statics over one table of load states
// (loads on the supports, loads together, nothing applied): the internal
// forces at the two ends balance the loads and their moments about the left
// end, the supports' reactions hold the beam, and Ty = −dMfz/dx between the
// loads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mechanics/poutre.h"
#include "scenes/catalogue.h"
#include "scenes/poutre/description.h"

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

struct Efforts {
    double Ty, Mfz;
};

// A load case: its internal forces at x for a load state (the diagrams' ends
// are the cuts just inside the beam), and whether it takes load 2 and the
// uniform load (the cantilever takes load 1 only).
struct Modele {
    std::string nom;
    std::function<Efforts(const Etat&, double)> efforts;
    bool trois_charges;
    friend void PrintTo(const Modele& m, std::ostream* os) { *os << m.nom; }
};

// A case's supports at start: its own, or those the class sets, switched on.
std::vector<scenes::AppuiDecrit> appuis(const scenes::DescriptionCas& d) {
    std::vector<scenes::AppuiDecrit> v = d.appuis;
    for (const auto& a : d.appuis_reglables)
        if (!a.interrupteur) v.push_back({a.type, a.place});
    return v;
}

SolutionPoutre solution(const scenes::DescriptionCas& d, const Etat& e) {
    Poutre p{e.L, 210000 * 2.7787e7, {}};
    for (const scenes::AppuiDecrit& a : appuis(d)) p.appuis.push_back({a.type, a.place * e.L});
    Charges c;
    c.forces = {{e.a1, e.F1}, {e.a2, e.F2}};
    c.uniformes = {{0, e.L, e.Q / e.L}};
    return resoudre(p, c);
}

std::vector<Modele> modeles() {
    std::vector<Modele> v;
    for (const scenes::EntreeCatalogue& e : scenes::catalogue()) {
        if (!e.description) continue;
        const scenes::DescriptionCas* d = e.description;
        const bool trois = d->charges.size() >= 3;
        v.push_back({e.cle,
                     [d, trois](const Etat& s, double x) {
                         const SolutionPoutre p = solution(*d, trois ? s : Etat{s.L, s.a1, s.F1, 0, 0, 0});
                         const Cote c = x < s.L ? Cote::Droite : Cote::Gauche;
                         return Efforts{p.Ty(x, c), p.Mfz(x, c)};
                     },
                     trois});
    }
    return v;
}

class Equilibre : public ::testing::TestWithParam<Modele> {};

TEST_P(Equilibre, TheEndsBalanceTheLoadsAndTheirMoments) {
    const Modele& m = GetParam();
    for (const Etat& e : ETATS) {
        const double F2 = m.trois_charges ? e.F2 : 0, Q = m.trois_charges ? e.Q : 0;
        const Efforts debut = m.efforts(e, 0), fin = m.efforts(e, e.L);
        // The cuts at the ends lie just inside the beam: a point load right on
        // an end, on a support or at a free end, is not crossed by them.
        const auto dedans = [&](double a, double F) { return a == 0 || a == e.L ? 0 : F; };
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

INSTANTIATE_TEST_SUITE_P(Modeles, Equilibre, ::testing::ValuesIn(modeles()),
                         [](const ::testing::TestParamInfo<Modele>& i) { return i.param.nom; });

// Each case's supports hold the beam: the forces balance the loads, and the
// moments about the left end vanish, loads on the supports included.
TEST(Reactions, EveryCaseOfTheCatalogueHoldsItsBeam) {
    for (const scenes::EntreeCatalogue& entree : scenes::catalogue()) {
        if (!entree.description) continue;
        for (const Etat& e : ETATS) {
            const SolutionPoutre s = solution(*entree.description, e);
            ASSERT_TRUE(s.stable()) << entree.cle;
            double forces = 0, moments = 0;
            for (std::size_t i = 0; i < s.reactions().size(); ++i) {
                const double x = appuis(*entree.description)[i].place * e.L;
                forces += s.reactions()[i].R;
                moments += s.reactions()[i].M + s.reactions()[i].R * x;
            }
            const double charge = e.F1 + e.F2 + e.Q, tol = 1e-9 * (1 + charge * e.L);
            EXPECT_NEAR(forces, charge, tol) << entree.cle << " L = " << e.L << " a1 = " << e.a1;
            EXPECT_NEAR(moments, e.F1 * e.a1 + e.F2 * e.a2 + e.Q * e.L / 2, tol) << entree.cle << " L = " << e.L;
        }
    }
}

}  // namespace
