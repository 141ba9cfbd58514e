// SPDX-License-Identifier: GPL-3.0-or-later
// The exact beam model. Statics is the oracle over one table of beams (every
// kind of support, overhangs, three and four supports, loads on supports and
// together, point moments, partial uniform loads, nothing applied); then the
// textbook closed forms, the exact extremes, and the beams the model refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mechanics/poutre.h"

using namespace mechanics;

namespace {

// Solves beams with resoudre and checks the SolutionPoutre it returns in independent ways. The
// tables (STATIQUE, MANUEL, REFUS) hold plain data, and a parameterized fixture runs its TEST_P
// bodies over each row, so a new beam needs a new row and no new code. The statics suite needs no
// expected values: it rebuilds equilibrium, jumps and derivatives from the loads and the reported
// reactions, with tolerances scaled by echelles. The closed-form suite reads one quantity per
// Valeur through lire and compares it with a formula. Two plain tests pin down tie-breaking and
// readings at or beyond the ends, and the last suite checks that a refused beam reads zero.
constexpr TypeAppui SIMPLE = TypeAppui::AppuiSimple, ROTULE = TypeAppui::Rotule, ENCASTRE = TypeAppui::Encastrement;
// The product is 4.2e12 N·mm², so with lengths in mm and forces in N the deflections come out in
// mm.
constexpr double EI = 2.1e5 * 2e7;  // steel, I = 2·10⁷ mm⁴

// One row of the statics table: a beam and its loads, with no expected result. The tests derive
// what they need from p, c and the solution.
struct Cas {
    const char* nom;
    Poutre p;
    Charges c;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name when a test
    // fails; without it the parameter would be dumped as raw bytes.
    friend void PrintTo(const Cas& x, std::ostream* os) { *os << x.nom; }
};

// Forces are {x, F}, uniform loads {a, b, q}, moments {x, M}; F and q act downward, M
// counterclockwise. Positions may equal 0 or L, and a uniform load may have zero length, as {1200,
// 1200, 5} does: these rows must solve, not be refused. The small and large beams check that the
// tolerances follow the size of the problem.
const Cas STATIQUE[] = {
    {"bi_rotule",
     {4000, EI, {{ROTULE, 0}, {SIMPLE, 4000}}},
     {{{1000, 3000}, {2500, -1200}}, {{500, 3200, 2}}, {{3000, 4e5}}}},
    {"console", {4000, EI, {{ENCASTRE, 0}}}, {{{2500, 1500}}, {{1000, 4000, 1.5}}, {{4000, -2e5}}}},
    {"console_a_droite", {4000, EI, {{ENCASTRE, 4000}}}, {{{0, 800}}, {{0, 1500, 3}}, {{1000, 3e5}}}},
    {"bi_encastree", {4000, EI, {{ENCASTRE, 0}, {ENCASTRE, 4000}}}, {{{1300, 5000}}, {{2000, 3500, 4}}, {{2000, 1e6}}}},
    {"deux_porte_a_faux",
     {4000, EI, {{SIMPLE, 800}, {ROTULE, 3000}}},
     {{{0, 1000}, {4000, 2000}}, {{0, 4000, 1}}, {{1900, -5e5}}}},
    {"trois_appuis",
     {4000, EI, {{ROTULE, 0}, {SIMPLE, 1500}, {SIMPLE, 4000}}},
     {{{700, 2000}, {1500, 3000}}, {{0, 4000, 2.5}}, {}}},
    {"quatre_rotules",
     {6000, EI, {{ROTULE, 0}, {ROTULE, 1000}, {ROTULE, 3500}, {ROTULE, 6000}}},
     {{{500, 4000}, {5000, 2500}}, {{1000, 3500, 3}}, {{2000, -8e5}}}},
    {"encastree_appui_porte_a_faux",
     {4000, EI, {{ENCASTRE, 0}, {SIMPLE, 3000}}},
     {{{4000, 500}}, {{1000, 2000, 6}}, {{3000, 2e5}}}},
    {"charges_sur_appuis", {4000, EI, {{ROTULE, 0}, {SIMPLE, 4000}}}, {{{0, 1000}, {4000, 2500}}, {}, {{0, 3e5}}}},
    {"charges_ensemble",
     {4000, EI, {{ROTULE, 0}, {SIMPLE, 4000}}},
     {{{1200, 1000}, {1200, 2000}}, {{1200, 1200, 5}, {1200, 2600, 3}}, {{1200, 1e5}, {1200, -4e5}}}},
    {"encastree_rotule_charges_aux_appuis",
     {4000, EI, {{ENCASTRE, 0}, {ROTULE, 4000}}},
     {{{0, 700}, {4000, 900}}, {{0, 4000, 2}}, {{0, 1e5}, {4000, -3e5}}}},
    {"petite_poutre", {100, 1e6, {{ENCASTRE, 100}}}, {{{0.5, 1e-3}}, {{0, 100, 1e-4}}, {}}},
    {"grande_poutre", {20000, 1e15, {{ROTULE, 0}, {SIMPLE, 20000}}}, {{{19999.5, 1e6}}, {{0, 20000, 50}}, {}}},
    {"rien", {4000, EI, {{ENCASTRE, 0}, {ROTULE, 4000}}}, {}},
    // Vertical loads only: two rollers hold the beam as two pins.
    {"deux_appuis_simples", {4000, EI, {{SIMPLE, 500}, {SIMPLE, 3500}}}, {{{2000, 1500}}, {{0, 4000, 1}}, {}}},
};

// Scales of a solved beam, from its loads and reactions: forces, moments,
// slopes, deflections.
struct Echelles {
    // Used to turn relative tolerances into absolute ones, since a residual near zero has no
    // magnitude of its own to compare with.
    double F, M, pente, v;
};
Echelles echelles(const Cas& e, const SolutionPoutre& s) {
    // Absolute values are summed so that opposite loads do not cancel: the moments 1e5 and −4e5 of
    // "charges_ensemble" count for 5e5, not 3e5.
    double F = 0, M = 0;
    for (const ForcePonctuelle& f : e.c.forces) F += std::abs(f.F);
    for (const ChargeUniforme& u : e.c.uniformes) F += std::abs(u.q) * (u.b - u.a);
    for (const MomentPonctuel& m : e.c.moments) M += std::abs(m.M);
    for (const Reaction& r : s.reactions()) F += std::abs(r.R), M += std::abs(r.M);
    // A force scale times L is a moment scale. For "bi_rotule" the loads give 9600 and the
    // reactions 4802.5 + 2397.5, so F = 16800 and M = 4e5 + 16800·4000 = 6.76e7.
    M += F * e.p.L;
    // Integrating M/EI once over the length gives a slope, twice a deflection. With nothing
    // applied and zero reactions all four scales are 0, and the checks then demand exact equality.
    return {F, M, M * e.p.L / e.p.EI, M * e.p.L * e.p.L / e.p.EI};
}

class PoutreStatique : public ::testing::TestWithParam<Cas> {};

// The reactions balance the loads and their moments about x = 0.
TEST_P(PoutreStatique, ReactionsBalanceTheLoads) {
    const Cas& e = GetParam();
    const SolutionPoutre s = resoudre(e.p, e.c);
    // ASSERT, not EXPECT: the rest of the body indexes reactions and means nothing on a refused
    // beam.
    ASSERT_TRUE(s.stable());
    ASSERT_EQ(s.reactions().size(), e.p.appuis.size());
    // Worked on "bi_rotule": the loads total 3000 − 1200 + 5400 = 7200. About x = 0 the two forces
    // cancel (3e6 − 3e6), the uniform load gives −9.99e6 and the moment +4e5, so the right support
    // must carry 9.59e6 / 4000 = 2397.5 and the left one 4802.5.
    double forces = 0, moments = 0;  // up, counterclockwise
    for (const ForcePonctuelle& f : e.c.forces) forces -= f.F, moments -= f.F * f.x;
    for (const ChargeUniforme& u : e.c.uniformes) {
        forces -= u.q * (u.b - u.a);
        // The resultant acts at the middle of the loaded stretch: q = 2 from 500 to 3200 is 5400
        // at 1850.
        moments -= u.q * (u.b - u.a) * (u.a + u.b) / 2;
    }
    for (const MomentPonctuel& m : e.c.moments) moments += m.M;
    for (std::size_t i = 0; i < e.p.appuis.size(); ++i) {
        // Reactions are matched to supports by index, so the solution must keep the order of
        // p.appuis.
        const Reaction& r = s.reactions()[i];
        forces += r.R;
        moments += r.R * e.p.appuis[i].x + r.M;
        // A pin or a roller cannot hold a moment, so this is an exact zero with no tolerance for
        // rounding.
        if (e.p.appuis[i].type != ENCASTRE) {
            EXPECT_EQ(r.M, 0) << "support " << i;
        }
    }
    const Echelles k = echelles(e, s);
    EXPECT_NEAR(forces, 0, 1e-12 * k.F);
    EXPECT_NEAR(moments, 0, 1e-12 * k.M);
}

// Across every abscissa where the formulas change, ends included (nothing
// acts outside the beam), Ty jumps by the forces there and Mfz by minus the
// moments there; in between, dMfz/dx = −Ty, dv/dx = v' and EI·dv'/dx = −Mfz;
// v and v' are continuous, v = 0 at the supports and v' = 0 at the clamps.
TEST_P(PoutreStatique, DiagramsFollowTheLoadsAndTheElasticLine) {
    const Cas& e = GetParam();
    const SolutionPoutre s = resoudre(e.p, e.c);
    ASSERT_TRUE(s.stable());
    const Echelles k = echelles(e, s);
    const std::vector<double>& xs = s.abscisses();
    // Must stop the test here: front() and back() on an empty vector are undefined.
    ASSERT_GE(xs.size(), 2u);
    EXPECT_EQ(xs.front(), 0);
    EXPECT_EQ(xs.back(), e.p.L);
    // Strictly increasing: loads that share an abscissa must yield one entry. A repeated one would
    // make a segment of zero length, and the divided differences below would divide by zero.
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()) && std::adjacent_find(xs.begin(), xs.end()) == xs.end());
    for (const double x : xs) {
        double F = 0, M = 0;  // down, counterclockwise, at x
        // Compared exactly, which relies on abscisses() returning the coordinates unaltered.
        // Several loads at one x add up, as at 1200 in "charges_ensemble".
        for (const ForcePonctuelle& f : e.c.forces) F += f.x == x ? f.F : 0;
        for (const MomentPonctuel& m : e.c.moments) M += m.x == x ? m.M : 0;
        for (std::size_t i = 0; i < e.p.appuis.size(); ++i)
            if (e.p.appuis[i].x == x) F -= s.reactions()[i].R, M += s.reactions()[i].M;
        // On "charges_sur_appuis" the left reaction is 1075 against a load of 1000, so Ty goes
        // from 0 outside the beam to −75 just inside; at the other end 2500 − 2425 brings it back
        // from −75 to 0.
        EXPECT_NEAR(s.Ty(x, Cote::Droite) - s.Ty(x, Cote::Gauche), F, 1e-12 * k.F) << e.nom << " x = " << x;
        EXPECT_NEAR(s.Mfz(x, Cote::Droite) - s.Mfz(x, Cote::Gauche), -M, 1e-12 * k.M) << e.nom << " x = " << x;
        // For L = 4000 the step is 4e-6. A continuous curve moves over 2d by about 2e-9 of its
        // scale, far under the 1e-6 allowed, while a real break would show. At the ends one of the
        // two points falls outside and reads the end's value.
        const double d = 1e-9 * e.p.L;
        EXPECT_NEAR(s.fleche(x - d), s.fleche(x + d), 1e-6 * k.v) << e.nom << " x = " << x;
        EXPECT_NEAR(s.pente(x - d), s.pente(x + d), 1e-6 * k.pente) << e.nom << " x = " << x;
    }
    for (std::size_t j = 0; j + 1 < xs.size(); ++j)
        for (const double f : {0.25, 0.5, 0.75}) {
            // Points at a quarter, half and three quarters with a step of 1e-4 of the segment keep
            // x ± h strictly inside it, so no jump enters a difference and the side read at x does
            // not matter.
            const double x = xs[j] + f * (xs[j + 1] - xs[j]), h = 1e-4 * (xs[j + 1] - xs[j]);
            const double xp = x + h, xm = x - h;  // the abscissae as rounded
            // Central difference, divided by the distance really travelled and not by 2h, because
            // x + h and x − h are rounded. It is exact up to rounding for Mfz, at most quadratic
            // between abscissae; for v' and v, up to cubic and quartic, an error in h² remains.
            const auto derivee = [&](auto&& g) { return (g(xp) - g(xm)) / (xp - xm); };
            EXPECT_NEAR(derivee([&](double u) { return s.Mfz(u); }), -s.Ty(x), 1e-9 * k.F) << e.nom << " x = " << x;
            EXPECT_NEAR(derivee([&](double u) { return s.fleche(u); }), s.pente(x), 1e-9 * k.pente)
                << e.nom << " x = " << x;
            EXPECT_NEAR(derivee([&](double u) { return s.pente(u); }) * e.p.EI, -s.Mfz(x), 1e-9 * k.M)
                << e.nom << " x = " << x;
        }
    for (const Appui& ap : e.p.appuis) {
        EXPECT_NEAR(s.fleche(ap.x), 0, 1e-12 * k.v) << e.nom << " support at " << ap.x;
        // The slope is checked at clamps alone: a pin or a roller leaves it free.
        if (ap.type == ENCASTRE) {
            EXPECT_NEAR(s.pente(ap.x), 0, 1e-12 * k.pente) << e.nom << " clamp at " << ap.x;
        }
    }
}

// Every extreme lies on its curve, and no sample of the curve (both sides of
// every jump, and 400 points in each segment) passes it.
TEST_P(PoutreStatique, ExtremesBoundTheCurvesAndLieOnThem) {
    const Cas& e = GetParam();
    const SolutionPoutre s = resoudre(e.p, e.c);
    ASSERT_TRUE(s.stable());
    const Echelles k = echelles(e, s);
    struct Grandeur {
        const char* nom;
        Extremes ext;
        // A plain function pointer is enough because the lambdas below capture nothing. The
        // deflection ignores the side, being continuous.
        double (*lue)(const SolutionPoutre&, double, Cote);
        double echelle;
    };
    const Grandeur grandeurs[] = {
        {"Ty", s.extremes_Ty(), [](const SolutionPoutre& r, double x, Cote c) { return r.Ty(x, c); }, k.F},
        {"Mfz", s.extremes_Mfz(), [](const SolutionPoutre& r, double x, Cote c) { return r.Mfz(x, c); }, k.M},
        {"v", s.extremes_fleche(), [](const SolutionPoutre& r, double x, Cote) { return r.fleche(x); }, k.v},
    };
    const std::vector<double>& xs = s.abscisses();
    for (const Grandeur& g : grandeurs) {
        const double tol = 1e-11 * g.echelle;
        for (const Extreme& x : {g.ext.min, g.ext.max}) {
            // At a jump an extreme belongs to one side of the curve, and Extreme does not say
            // which, so matching either side is accepted.
            const double ecart = std::min(std::abs(g.lue(s, x.x, Cote::Gauche) - x.valeur),
                                          std::abs(g.lue(s, x.x, Cote::Droite) - x.valeur));
            EXPECT_LE(ecart, tol) << e.nom << " " << g.nom << " at " << x.x;
        }
        for (std::size_t j = 0; j + 1 < xs.size(); ++j)
            for (int i = 0; i <= 400; ++i) {
                const double x = xs[j] + (xs[j + 1] - xs[j]) * i / 400;
                // The first point reads the right side of its abscissa and the last, i = 400, the
                // left side of the next, so both one-sided values stay within segment j.
                const double v = g.lue(s, x, i == 0 ? Cote::Droite : Cote::Gauche);
                EXPECT_GE(v, g.ext.min.valeur - tol) << e.nom << " " << g.nom << " x = " << x;
                EXPECT_LE(v, g.ext.max.valeur + tol) << e.nom << " " << g.nom << " x = " << x;
            }
    }
}

// The name becomes part of the test's name, so nom must be unique within the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Etats, PoutreStatique, ::testing::ValuesIn(STATIQUE),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// Textbook closed forms, each an oracle written apart from the model.
enum class Lu { R, M, Ty, TyGauche, Mfz, MfzGauche, Pente, Fleche, MfzMax, XMfzMax, FlecheMax, XFlecheMax };
// For the extremes, which take no position, ou is unused and the rows put 0.
struct Valeur {
    Lu lu;
    double ou;  // the support's index for R and M, else the abscissa
    double attendue;
};
struct Manuel {
    const char* nom;
    Poutre p;
    Charges c;
    std::vector<Valeur> valeurs;
    friend void PrintTo(const Manuel& x, std::ostream* os) { *os << x.nom; }
};

// Reads without a side are expected to give the right-hand value. In "bi_rotule_excentree"
// TyGauche at the load is 10000·(2500/4000 − 1) = −3750 and Ty there is 6250, a jump of P.
double lire(const SolutionPoutre& s, const Valeur& v) {
    switch (v.lu) {
        // The index travels as a double and is cast back; at() throws if a row names a support the
        // beam lacks.
        case Lu::R: return s.reactions().at(std::size_t(v.ou)).R;
        case Lu::M: return s.reactions().at(std::size_t(v.ou)).M;
        case Lu::Ty: return s.Ty(v.ou);
        case Lu::TyGauche: return s.Ty(v.ou, Cote::Gauche);
        case Lu::Mfz: return s.Mfz(v.ou);
        case Lu::MfzGauche: return s.Mfz(v.ou, Cote::Gauche);
        case Lu::Pente: return s.pente(v.ou);
        case Lu::Fleche: return s.fleche(v.ou);
        case Lu::MfzMax: return s.extremes_Mfz().max.valeur;
        case Lu::XMfzMax: return s.extremes_Mfz().max.x;
        case Lu::FlecheMax: return s.extremes_fleche().max.valeur;
        case Lu::XFlecheMax: return s.extremes_fleche().max.x;
    }
    // Reached by a Lu value with no case above: comparing with NaN fails EXPECT_NEAR, so such a
    // row could not pass by accident.
    return NAN;
}

// Keep a ≥ L/2: the formulas for the greatest deflection under an off-centre load hold when it
// falls between x = 0 and the load, here at √((4000² − 1500²)/3) ≈ 2140.9, left of 2500.
constexpr double L = 4000, P = 10000, q = 5, a = 2500, b = L - a, l = 3000, l2 = 2000;
// Initialized at run time, in the order of definition, so these must stay above x_appui_encastre
// and MANUEL, which use them.
const double R3 = std::sqrt(3.0), R5 = std::sqrt(5.0), R33 = std::sqrt(33.0);
// Clamp at 0, roller at L, uniform q: EI·v = −5qLx³/48 + qL²x²/16 + qx⁴/24,
// flat where 8x² − 15Lx + 6L² = 0.
double v_appui_encastre(double x, double l) {
    // The parameter l hides the constant of the same name, so the curve serves any span. At x = l
    // the terms give −5/48 + 3/48 + 2/48 = 0, as the roller requires.
    return (-5 * q * l * x * x * x / 48 + q * l * l * x * x / 16 + q * x * x * x * x / 24) / EI;
}
// The smaller root, about 0.578·L = 2313.9; the other, (15 + √33)/16 ≈ 1.297, lies beyond the
// beam.
const double x_appui_encastre = L * (15 - R33) / 16;

// A clamp's M is counterclockwise, hence +P·a for a clamp at 0 and −P·L for one at L, while Mfz
// beside a left clamp is the opposite of its M. In the last row the left span is the clamped one
// mirrored, so its maximum is at l2·(1 − (15 − √33)/16) = l2·(1 + √33)/16 ≈ 843.
const Manuel MANUEL[] = {
    {"console_force", {L, EI, {{ENCASTRE, 0}}}, {{{a, P}}, {}, {}},
     {{Lu::R, 0, P}, {Lu::M, 0, P * a}, {Lu::Ty, 1000, -P}, {Lu::Mfz, 1000, -P * (a - 1000)},
      {Lu::Fleche, a, P * a * a * a / (3 * EI)}, {Lu::Fleche, L, P * a * a * (3 * L - a) / (6 * EI)},
      {Lu::XFlecheMax, 0, L}}},
    {"console_uniforme", {L, EI, {{ENCASTRE, 0}}}, {{}, {{0, L, q}}, {}},
     {{Lu::R, 0, q * L}, {Lu::M, 0, q * L * L / 2}, {Lu::Mfz, 0, -q * L * L / 2},
      {Lu::Fleche, L, q * L * L * L * L / (8 * EI)}}},
    {"console_a_droite", {L, EI, {{ENCASTRE, L}}}, {{{0, P}}, {}, {}},
     {{Lu::R, 0, P}, {Lu::M, 0, -P * L}, {Lu::Fleche, 0, P * L * L * L / (3 * EI)},
      {Lu::Pente, 0, -P * L * L / (2 * EI)}}},
    {"bi_rotule_centre", {L, EI, {{ROTULE, 0}, {SIMPLE, L}}}, {{{L / 2, P}}, {}, {}},
     {{Lu::Mfz, L / 2, P * L / 4}, {Lu::Fleche, L / 2, P * L * L * L / (48 * EI)},
      {Lu::Pente, 0, P * L * L / (16 * EI)}, {Lu::XFlecheMax, 0, L / 2}}},
    {"bi_rotule_uniforme", {L, EI, {{ROTULE, 0}, {SIMPLE, L}}}, {{}, {{0, L, q}}, {}},
     {{Lu::MfzMax, 0, q * L * L / 8}, {Lu::FlecheMax, 0, 5 * q * L * L * L * L / (384 * EI)},
      {Lu::XFlecheMax, 0, L / 2}}},
    {"bi_rotule_excentree", {L, EI, {{ROTULE, 0}, {SIMPLE, L}}}, {{{a, P}}, {}, {}},
     {{Lu::R, 0, P * b / L}, {Lu::R, 1, P * a / L}, {Lu::Ty, 1000, P * (a / L - 1)},
      {Lu::TyGauche, a, P * (a / L - 1)}, {Lu::Ty, a, P * a / L}, {Lu::Mfz, 1000, P * 1000 * (1 - a / L)},
      {Lu::Mfz, a, P * a * b / L},
      {Lu::FlecheMax, 0, P * b * std::pow(L * L - b * b, 1.5) / (9 * R3 * L * EI)},
      {Lu::XFlecheMax, 0, std::sqrt((L * L - b * b) / 3)}}},
    {"bi_rotule_moment", {L, EI, {{ROTULE, 0}, {SIMPLE, L}}}, {{}, {}, {{1000, 1e6}}},
     {{Lu::R, 0, 1e6 / L}, {Lu::R, 1, -1e6 / L}, {Lu::MfzGauche, 1000, 1e6 * 1000 / L},
      {Lu::Mfz, 1000, -1e6 * (L - 1000) / L}}},
    {"bi_encastree_centre", {L, EI, {{ENCASTRE, 0}, {ENCASTRE, L}}}, {{{L / 2, P}}, {}, {}},
     {{Lu::M, 0, P * L / 8}, {Lu::M, 1, -P * L / 8}, {Lu::Mfz, 0, -P * L / 8}, {Lu::Mfz, L / 2, P * L / 8},
      {Lu::Fleche, L / 2, P * L * L * L / (192 * EI)}}},
    {"bi_encastree_uniforme", {L, EI, {{ENCASTRE, 0}, {ENCASTRE, L}}}, {{}, {{0, L, q}}, {}},
     {{Lu::M, 0, q * L * L / 12}, {Lu::Mfz, 0, -q * L * L / 12}, {Lu::Mfz, L / 2, q * L * L / 24},
      {Lu::Fleche, L / 2, q * L * L * L * L / (384 * EI)}}},
    {"bi_encastree_excentree", {L, EI, {{ENCASTRE, 0}, {ENCASTRE, L}}}, {{{a, P}}, {}, {}},
     {{Lu::M, 0, P * a * b * b / (L * L)}, {Lu::M, 1, -P * a * a * b / (L * L)},
      {Lu::R, 0, P * b * b * (3 * a + b) / (L * L * L)}, {Lu::R, 1, P * a * a * (a + 3 * b) / (L * L * L)},
      {Lu::Fleche, a, P * a * a * a * b * b * b / (3 * L * L * L * EI)}}},
    {"encastree_appui_uniforme", {L, EI, {{ENCASTRE, 0}, {SIMPLE, L}}}, {{}, {{0, L, q}}, {}},
     {{Lu::R, 0, 5 * q * L / 8}, {Lu::R, 1, 3 * q * L / 8}, {Lu::M, 0, q * L * L / 8}, {Lu::Mfz, 0, -q * L * L / 8},
      {Lu::MfzMax, 0, 9 * q * L * L / 128}, {Lu::XMfzMax, 0, 5 * L / 8},
      {Lu::XFlecheMax, 0, x_appui_encastre}, {Lu::FlecheMax, 0, v_appui_encastre(x_appui_encastre, L)}}},
    {"encastree_appui_centre", {L, EI, {{ENCASTRE, 0}, {SIMPLE, L}}}, {{{L / 2, P}}, {}, {}},
     {{Lu::R, 0, 11 * P / 16}, {Lu::R, 1, 5 * P / 16}, {Lu::M, 0, 3 * P * L / 16}, {Lu::Mfz, L / 2, 5 * P * L / 32},
      {Lu::XFlecheMax, 0, L - L / R5}, {Lu::FlecheMax, 0, P * L * L * L / (48 * R5 * EI)}}},
    {"porte_a_faux", {L, EI, {{ROTULE, 0}, {SIMPLE, l}}}, {{{L, P}}, {}, {}},
     {{Lu::R, 0, -P * (L - l) / l}, {Lu::R, 1, P * L / l}, {Lu::Mfz, l, -P * (L - l)},
      {Lu::Fleche, L, P * (L - l) * (L - l) * L / (3 * EI)}}},
    // Each span behaves as clamped over the middle support, by symmetry: the
    // two equal maxima of the deflection go to the left span.
    {"trois_appuis", {2 * l2, EI, {{ROTULE, 0}, {SIMPLE, l2}, {SIMPLE, 2 * l2}}}, {{}, {{0, 2 * l2, q}}, {}},
     {{Lu::R, 0, 3 * q * l2 / 8}, {Lu::R, 1, 10 * q * l2 / 8}, {Lu::R, 2, 3 * q * l2 / 8},
      {Lu::Mfz, l2, -q * l2 * l2 / 8},
      {Lu::XFlecheMax, 0, l2 * (1 + R33) / 16}, {Lu::FlecheMax, 0, v_appui_encastre(l2 * (15 - R33) / 16, l2)}}},
};

class PoutreManuel : public ::testing::TestWithParam<Manuel> {};

TEST_P(PoutreManuel, MatchesTheClosedForms) {
    const Manuel& m = GetParam();
    const SolutionPoutre s = resoudre(m.p, m.c);
    ASSERT_TRUE(s.stable());
    // The tolerance is relative to the expected value, so a row expecting 0 would demand exact
    // equality; the table lists nonzero values.
    for (const Valeur& v : m.valeurs)
        EXPECT_NEAR(lire(s, v), v.attendue, 1e-9 * std::abs(v.attendue))
            << m.nom << ": quantity " << int(v.lu) << " at " << v.ou;
}

INSTANTIATE_TEST_SUITE_P(Manuel, PoutreManuel, ::testing::ValuesIn(MANUEL),
                         [](const ::testing::TestParamInfo<Manuel>& i) { return std::string(i.param.nom); });

// The extremes are exact abscissae, not samples; the smallest x wins a tie.
TEST(PoutreExtremes, AreExactAndTiesGoLeft) {
    const Poutre p{5000, EI, {{ROTULE, 0}, {SIMPLE, 5000}}};
    // The second load stands 1 mm from the support, where sampling would easily miss the peak: Mfz
    // reaches 10000·1·4999/5000 = 9998 at x = 1.
    for (const double x : {1300.0, 1.0}) {
        const SolutionPoutre s = resoudre(p, {{{x, P}}, {}, {}});
        EXPECT_EQ(s.extremes_Mfz().max.x, x);
        EXPECT_NEAR(s.extremes_Mfz().max.valeur, P * x * (5000 - x) / 5000, 1e-9 * P * x);
        // Ty is −R_A from 0 to the load, R_B from the load to the end.
        EXPECT_EQ(s.extremes_Ty().min.x, 0);
        // Ty keeps the value R_B from the load to the end, so the whole stretch ties and its left
        // end, the load itself, must win.
        EXPECT_EQ(s.extremes_Ty().max.x, x);
        EXPECT_EQ(s.extremes_fleche().min.x, 0) << "v = 0 at both supports";
    }
    const SolutionPoutre u = resoudre(p, {{}, {{0, 5000, q}}, {}});
    // No load or support stands at 2500, so this abscissa is a computed one and a few units in the
    // last place are allowed; the others are given coordinates, compared exactly.
    EXPECT_DOUBLE_EQ(u.extremes_Mfz().max.x, 2500);
    EXPECT_EQ(u.extremes_Mfz().min.x, 0) << "Mfz = 0 at both supports";
    // A clamped tip is the lowest point; the moment is least at the clamp.
    const SolutionPoutre c = resoudre({5000, EI, {{ENCASTRE, 0}}}, {{{3000, P}}, {}, {}});
    // Past the load at 3000 the beam is unbent and keeps a constant slope, so the deflection grows
    // up to the tip.
    EXPECT_EQ(c.extremes_fleche().max.x, 5000);
    EXPECT_EQ(c.extremes_Mfz().min.x, 0);
    EXPECT_EQ(c.extremes_Mfz().min.valeur, -P * 3000);
    // Nothing applied: every curve is zero, every extreme {0, 0}. A load right
    // on the middle support goes into it: the curves are zero up to rounding,
    // and their extremes still stand at x = 0.
    const SolutionPoutre z = resoudre(p, {});
    const SolutionPoutre m =
        resoudre({5000, EI, {{ROTULE, 0}, {SIMPLE, 1234.567}, {SIMPLE, 5000}}}, {{{1234.567, P}}, {}, {}});
    EXPECT_NEAR(m.reactions()[1].R, P, 1e-9 * P);
    for (const SolutionPoutre* r : {&z, &m})
        for (const Extremes& e : {r->extremes_Ty(), r->extremes_Mfz(), r->extremes_fleche()})
            for (const Extreme& x : {e.min, e.max}) {
                EXPECT_EQ(x.x, 0);
                // The idle beam must read exactly zero. The other gets 1e-9·P = 1e-5 for all three
                // curves, whatever their unit.
                EXPECT_NEAR(x.valeur, 0, r == &z ? 0 : 1e-9 * P);
            }
}

// The ends: a load on a support goes into it; the sides outside the beam
// read 0; abscissae outside the beam read the diagram's ends.
TEST(PoutreConventions, EndsAndOutside) {
    const Poutre p{L, EI, {{ROTULE, 0}, {SIMPLE, L}}};
    const SolutionPoutre s = resoudre(p, {{{0, P}}, {}, {}});
    EXPECT_NEAR(s.reactions()[0].R, P, 1e-9 * P);
    EXPECT_NEAR(s.reactions()[1].R, 0, 1e-9 * P);
    EXPECT_NEAR(s.Ty(0, Cote::Droite), 0, 1e-9 * P);
    // The reactions are 9625 and 5375, so the diagram is nonzero just inside both ends and the
    // zeros read outside differ from it.
    const SolutionPoutre t = resoudre(p, {{{1000, P}}, {{2000, 3000, q}}, {{3500, 1e6}}});
    EXPECT_EQ(t.Ty(0, Cote::Gauche), 0);
    EXPECT_EQ(t.Mfz(0, Cote::Gauche), 0);
    EXPECT_EQ(t.Ty(L, Cote::Droite), 0);
    EXPECT_EQ(t.Mfz(L, Cote::Droite), 0);
    EXPECT_NE(t.Ty(0, Cote::Droite), 0);
    // Beyond the ends the side asked for no longer counts: x = −10 reads −9625 even with Gauche,
    // although Gauche at 0 itself reads 0.
    EXPECT_EQ(t.Ty(-10, Cote::Gauche), t.Ty(0, Cote::Droite));
    EXPECT_EQ(t.Ty(L + 10), t.Ty(L, Cote::Gauche));
    EXPECT_EQ(t.Mfz(L + 10, Cote::Droite), t.Mfz(L, Cote::Gauche));
    EXPECT_EQ(t.pente(-10), t.pente(0));
    EXPECT_EQ(t.fleche(L + 10), t.fleche(L));
}

// The beams the model refuses: no nonsense, zero reactions, zero queries.
struct Refus {
    const char* nom;
    // The loads come before the beam here, the reverse of Cas and Manuel.
    Charges c;
    Poutre p;
    Etat etat;
    friend void PrintTo(const Refus& x, std::ostream* os) { *os << x.nom; }
};
const double NaN = std::numeric_limits<double>::quiet_NaN(), INF = std::numeric_limits<double>::infinity();
// BONNE and CHARGES are both valid and go together, so a row pairing one of them with a bad
// counterpart is refused for that counterpart alone.
const Poutre BONNE{L, EI, {{ROTULE, 0}, {SIMPLE, L}}};
const Charges CHARGES{{{1000, P}}, {{0, L, q}}, {{2000, 1e6}}};
// Instable is for supports that do not determine the reactions; even two clamps at one point
// count, though one clamp alone is accepted. Supports one ulp apart, about 1.1e-13 at 1000, have
// no usable lever arm either. Invalide is for numbers out of range: not finite, a null length, a
// negative EI, a position outside [0, L], or a > b. The null length goes without loads, since
// those of CHARGES would lie off such a beam.
const Refus REFUS[] = {
    {"sans_appui", CHARGES, {L, EI, {}}, Etat::Instable},
    {"appui_simple_seul", CHARGES, {L, EI, {{SIMPLE, 2000}}}, Etat::Instable},
    {"rotule_seule", CHARGES, {L, EI, {{ROTULE, 0}}}, Etat::Instable},
    {"appuis_simples_au_meme_point", CHARGES, {L, EI, {{SIMPLE, 1000}, {SIMPLE, 1000}}}, Etat::Instable},
    {"rotule_et_appui_au_meme_point", CHARGES, {L, EI, {{ROTULE, 1000}, {SIMPLE, 1000}}}, Etat::Instable},
    {"appuis_a_un_ulp", CHARGES, {L, EI, {{SIMPLE, 1000}, {ROTULE, std::nextafter(1000.0, L)}}}, Etat::Instable},
    {"encastrements_au_meme_point", CHARGES, {L, EI, {{ENCASTRE, 0}, {ENCASTRE, 0}}}, Etat::Instable},
    {"longueur_nan", CHARGES, {NaN, EI, {{ROTULE, 0}, {SIMPLE, L}}}, Etat::Invalide},
    {"longueur_nulle", {}, {0, EI, {{ROTULE, 0}, {SIMPLE, 0}}}, Etat::Invalide},
    {"EI_negatif", CHARGES, {L, -EI, {{ROTULE, 0}, {SIMPLE, L}}}, Etat::Invalide},
    {"appui_hors_poutre", CHARGES, {L, EI, {{ROTULE, 0}, {SIMPLE, L + 1}}}, Etat::Invalide},
    {"force_hors_poutre", {{{-1, P}}, {}, {}}, BONNE, Etat::Invalide},
    {"force_infinie", {{{1000, INF}}, {}, {}}, BONNE, Etat::Invalide},
    {"uniforme_a_rebours", {{}, {{3000, 2000, q}}, {}}, BONNE, Etat::Invalide},
    {"uniforme_hors_poutre", {{}, {{0, L + 1, q}}, {}}, BONNE, Etat::Invalide},
    {"moment_hors_poutre", {{}, {}, {{L + 1, 1e6}}}, BONNE, Etat::Invalide},
};

class PoutreRefusee : public ::testing::TestWithParam<Refus> {};

TEST_P(PoutreRefusee, ReadsZeroEverywhere) {
    const Refus& r = GetParam();
    const SolutionPoutre s = resoudre(r.p, r.c);
    EXPECT_EQ(s.etat(), r.etat);
    EXPECT_FALSE(s.stable());
    // One reaction per support even on refusal, so code that indexes by support keeps working; the
    // list of abscissae is empty instead, and loops over segments do nothing.
    ASSERT_EQ(s.reactions().size(), r.p.appuis.size());
    // Comparing with == 0 also catches a NaN leaking from the input, since NaN equals nothing.
    for (const Reaction& k : s.reactions()) EXPECT_TRUE(k.R == 0 && k.M == 0);
    EXPECT_TRUE(s.abscisses().empty());
    // The positions cover both ends, the inside and a point beyond each end, so neither the lookup
    // of a segment nor the clamping to the ends may rely on abscissae being present.
    for (const double x : {-1.0, 0.0, 1000.0, 2500.0, L, L + 1})
        for (const Cote c : {Cote::Gauche, Cote::Droite})
            EXPECT_TRUE(s.Ty(x, c) == 0 && s.Mfz(x, c) == 0 && s.pente(x) == 0 && s.fleche(x) == 0) << "x = " << x;
    for (const Extremes& e : {s.extremes_Ty(), s.extremes_Mfz(), s.extremes_fleche()})
        EXPECT_TRUE(e.min.x == 0 && e.min.valeur == 0 && e.max.x == 0 && e.max.valeur == 0);
}

INSTANTIATE_TEST_SUITE_P(Refus, PoutreRefusee, ::testing::ValuesIn(REFUS),
                         [](const ::testing::TestParamInfo<Refus>& i) { return std::string(i.param.nom); });

}  // namespace
