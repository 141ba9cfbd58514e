// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/poutre.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mechanics {

namespace {

// Below this pivot (the scaled system's entries are of order 1) the supports
// leave the reactions or the elastic line undetermined.
constexpr double PIVOT_MIN = 1e-10;
// Candidates of an extreme closer than this, relative to the curve's scale, tie.
constexpr double EGALITE = 1e-12;

bool fini(double v) { return std::isfinite(v); }
bool dedans(double x, double L) { return fini(x) && x >= 0 && x <= L; }

bool valide(const Poutre& p, const Charges& c) {
    const double L = p.L;
    if (!fini(L) || !(L > 0) || !fini(p.EI) || !(p.EI > 0)) return false;
    for (const Appui& a : p.appuis) {
        if (!dedans(a.x, L)) return false;
        if (a.type != TypeAppui::AppuiSimple && a.type != TypeAppui::Rotule && a.type != TypeAppui::Encastrement)
            return false;
    }
    for (const ForcePonctuelle& f : c.forces)
        if (!dedans(f.x, L) || !fini(f.F)) return false;
    for (const ChargeUniforme& u : c.uniformes)
        if (!dedans(u.a, L) || !dedans(u.b, L) || u.b < u.a || !fini(u.q)) return false;
    for (const MomentPonctuel& m : c.moments)
        if (!dedans(m.x, L) || !fini(m.M)) return false;
    return true;
}

// The loads' share of the moment as singularity functions: Mfz gains
// coef·<x − a>^n past a (a force F down: −F·<x − a>¹; a moment M0
// counterclockwise: −M0·<x − a>⁰; a uniform load q over [a, b]:
// −q/2·<x − a>² + q/2·<x − b>²).
template <class Fonction>
void pour_chaque_terme(const Charges& c, Fonction&& f) {
    for (const ForcePonctuelle& p : c.forces) f(p.x, -p.F, 1);
    for (const MomentPonctuel& m : c.moments) f(m.x, -m.M, 0);
    for (const ChargeUniforme& u : c.uniformes) {
        f(u.a, -u.q / 2, 2);
        f(u.b, u.q / 2, 2);
    }
}

// <d>^n: d^n for d > 0, else 0 (n ≥ 1 here).
double macaulay(double d, int n) { return d > 0 ? std::pow(d, n) : 0.0; }

// Adds coef·(t + d)^m to the polynomial in t (binomial expansion, m ≤ 4).
void ajouter(double* poly, double coef, double d, int m) {
    static constexpr double BINOME[5][5] = {
        {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
    double puissances[5] = {1, d, d * d, d * d * d, d * d * d * d};
    for (int j = 0; j <= m; ++j) poly[j] += coef * BINOME[m][j] * puissances[m - j];
}

template <int N>
double horner(const double (&poly)[N], double t) {
    double s = poly[N - 1];
    for (int j = N - 2; j >= 0; --j) s = s * t + poly[j];
    return s;
}

// Solves the n×(n+1) augmented system in place by Gaussian elimination with
// partial pivoting, leaving the solution in column n; false when a pivot
// falls below PIVOT_MIN or the solution is not finite.
bool eliminer(std::vector<double>& a, int n) {
    const std::size_t w = std::size_t(n) + 1;
    const auto A = [&](int i, int j) -> double& { return a[std::size_t(i) * w + std::size_t(j)]; };
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int i = k + 1; i < n; ++i)
            if (std::abs(A(i, k)) > std::abs(A(p, k))) p = i;
        if (!(std::abs(A(p, k)) > PIVOT_MIN)) return false;
        if (p != k)
            for (int j = k; j <= n; ++j) std::swap(A(k, j), A(p, j));
        for (int i = k + 1; i < n; ++i) {
            const double f = A(i, k) / A(k, k);
            if (f == 0) continue;
            for (int j = k; j <= n; ++j) A(i, j) -= f * A(k, j);
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        double s = A(k, n);
        for (int j = k + 1; j < n; ++j) s -= A(k, j) * A(j, n);
        A(k, n) = s / A(k, k);
        if (!fini(A(k, n))) return false;
    }
    return true;
}

// The smallest and largest candidates, taken in increasing x: a later one
// replaces the current only when it is beyond it by more than the tolerance.
Extremes choisir(const std::vector<Extreme>& candidats, double echelle) {
    Extremes e;
    if (candidats.empty()) return e;
    for (const Extreme& c : candidats) echelle = std::max(echelle, std::abs(c.valeur));
    const double tol = EGALITE * echelle;
    e.min = e.max = candidats.front();
    for (const Extreme& c : candidats) {
        if (c.valeur < e.min.valeur - tol) e.min = c;
        if (c.valeur > e.max.valeur + tol) e.max = c;
    }
    return e;
}

// The real roots in (lo, hi) of the quadratic c0 + c1·t + c2·t², ascending.
int racines_quadratique(double c0, double c1, double c2, double lo, double hi, double* r) {
    double x[2];
    int n = 0;
    if (c2 == 0) {
        if (c1 != 0) x[n++] = -c0 / c1;
    } else {
        const double disc = c1 * c1 - 4 * c2 * c0;
        if (disc >= 0) {
            // The two roots without cancellation: q/c2 and c0/q.
            const double q = -(c1 + std::copysign(std::sqrt(disc), c1)) / 2;
            x[n++] = q / c2;
            if (q != 0) x[n++] = c0 / q;
        }
    }
    if (n == 2 && x[1] < x[0]) std::swap(x[0], x[1]);
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (x[i] > lo && x[i] < hi && (m == 0 || x[i] > r[m - 1])) r[m++] = x[i];
    return m;
}

// A root of the polynomial inside [lo, hi], where it is monotone and changes
// sign, by bisection down to adjacent doubles.
double bissection(const double (&poly)[4], double lo, double hi) {
    double plo = horner(poly, lo), phi = horner(poly, hi);
    for (int i = 0; i < 200; ++i) {
        const double mi = lo + (hi - lo) / 2;
        if (!(mi > lo && mi < hi)) break;
        const double pm = horner(poly, mi);
        if (pm == 0) return mi;
        if ((pm < 0) == (plo < 0)) {
            lo = mi;
            plo = pm;
        } else {
            hi = mi;
            phi = pm;
        }
    }
    return std::abs(plo) <= std::abs(phi) ? lo : hi;
}

}  // namespace

SolutionPoutre resoudre(const Poutre& p, const Charges& c) {
    SolutionPoutre s;
    const std::size_t na = p.appuis.size();
    s.reactions_.assign(na, Reaction{});
    if (!valide(p, c)) return s;
    // Under vertical loads only, rollers hold the beam as pins do: what
    // leaves it free is a singular system below.
    s.etat_ = Etat::Instable;

    // Unknowns, scaled to order 1 by the length: each support's R, each
    // clamp's M/L, then C1/L² and C2/L³ of EI·v = −∬Mfz + C1·x + C2. The
    // system is augmented: column n holds the right-hand side.
    const double L = p.L;
    std::vector<int> encastrements;  // index of each clamp's moment among the unknowns, else −1
    encastrements.reserve(na);
    int n = int(na);
    for (const Appui& a : p.appuis) encastrements.push_back(a.type == TypeAppui::Encastrement ? n++ : -1);
    const int iC1 = n, iC2 = n + 1;
    n += 2;
    std::vector<double> A(std::size_t(n) * std::size_t(n + 1), 0.0);
    const auto a_ = [&](int i, int j) -> double& { return A[std::size_t(i) * std::size_t(n + 1) + std::size_t(j)]; };

    // Row 0: ΣR = the loads. Row 1: ΣxR + ΣM = the loads' moment about x = 0
    // (clockwise for a load down), over L.
    double charge = 0, moment = 0;
    for (const ForcePonctuelle& f : c.forces) charge += f.F, moment += f.F * f.x;
    for (const ChargeUniforme& u : c.uniformes) {
        charge += u.q * (u.b - u.a);
        moment += u.q * (u.b - u.a) * (u.a + u.b) / 2;
    }
    for (const MomentPonctuel& m : c.moments) moment -= m.M;
    a_(0, n) = charge;
    a_(1, n) = moment / L;
    for (std::size_t i = 0; i < na; ++i) {
        a_(0, int(i)) = 1;
        a_(1, int(i)) = p.appuis[i].x / L;
        if (encastrements[i] >= 0) a_(1, encastrements[i]) = 1;
    }
    // No deflection at each support, no slope at each clamp (rows 2 onwards):
    // the unknown reactions act as loads, R·<x − xi>¹ and −M·<x − xi>⁰ in Mfz.
    int ligne = 2;
    for (std::size_t j = 0; j < na; ++j) {
        const double xj = p.appuis[j].x, rj = xj / L;
        for (int derivee = 0; derivee <= (encastrements[j] >= 0 ? 1 : 0); ++derivee, ++ligne) {
            // EI·v (over L³) or EI·v' (over L²) at xj.
            for (std::size_t i = 0; i < na; ++i) {
                const double d = rj - p.appuis[i].x / L;
                a_(ligne, int(i)) = derivee ? -macaulay(d, 2) / 2 : -macaulay(d, 3) / 6;
                if (encastrements[i] >= 0) a_(ligne, encastrements[i]) = derivee ? macaulay(d, 1) : macaulay(d, 2) / 2;
            }
            a_(ligne, iC1) = derivee ? 1 : rj;
            a_(ligne, iC2) = derivee ? 0 : 1;
            double second_membre = 0;
            pour_chaque_terme(c, [&](double a, double coef, int m) {
                second_membre += derivee ? coef * macaulay(xj - a, m + 1) / (m + 1)
                                         : coef * macaulay(xj - a, m + 2) / ((m + 1) * (m + 2));
            });
            a_(ligne, n) = second_membre / (derivee ? L * L : L * L * L);
        }
    }
    if (!eliminer(A, n)) return s;

    for (std::size_t i = 0; i < na; ++i) {
        s.reactions_[i].R = a_(int(i), n);
        if (encastrements[i] >= 0) s.reactions_[i].M = a_(encastrements[i], n) * L;
    }
    const double C1 = a_(iC1, n) * L * L, C2 = a_(iC2, n) * L * L * L;
    s.etat_ = Etat::Stable;
    s.L_ = L;

    // The segments: every abscissa where a term starts, with 0 and L.
    std::vector<double>& xs = s.abscisses_;
    xs.reserve(2 + na + c.forces.size() + c.moments.size() + 2 * c.uniformes.size());
    xs.push_back(0);
    xs.push_back(L);
    for (const Appui& a : p.appuis) xs.push_back(a.x);
    pour_chaque_terme(c, [&](double a, double, int) { xs.push_back(a); });
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    // Each segment's polynomials from the terms that start at or before it:
    // Mfz = Σ coef·(t + d)^m, EI·v = −Σ coef·(t + d)^(m+2)/((m+1)(m+2)) + C1·x + C2.
    const std::size_t ns = xs.size() - 1;
    s.segments_.resize(ns);
    for (std::size_t k = 0; k < ns; ++k) {
        SolutionPoutre::Segment& g = s.segments_[k];  // zeroed by resize
        const double x0 = xs[k];
        const auto terme = [&](double a, double coef, int m) {
            if (a > x0) return;
            ajouter(g.mfz, coef, x0 - a, m);
            ajouter(g.fleche, -coef / ((m + 1) * (m + 2)), x0 - a, m + 2);
        };
        pour_chaque_terme(c, terme);
        for (std::size_t i = 0; i < na; ++i) {
            terme(p.appuis[i].x, s.reactions_[i].R, 1);
            if (encastrements[i] >= 0) terme(p.appuis[i].x, -s.reactions_[i].M, 0);
        }
        g.fleche[0] += C1 * x0 + C2;
        g.fleche[1] += C1;
        for (double& v : g.fleche) v /= p.EI;
        for (int j = 0; j < 4; ++j) g.pente[j] = (j + 1) * g.fleche[j + 1];
        g.ty[0] = -g.mfz[1];
        g.ty[1] = -2 * g.mfz[2];
    }

    // The extremes, from candidates in increasing x; the scales make the
    // ties of a curve that is zero up to rounding fall on the smallest x.
    double echelle_Ty = 0, echelle_Mfz = 0;
    for (const ForcePonctuelle& f : c.forces) echelle_Ty += std::abs(f.F);
    for (const ChargeUniforme& u : c.uniformes) echelle_Ty += std::abs(u.q) * (u.b - u.a);
    for (const Reaction& r : s.reactions_) echelle_Ty += std::abs(r.R), echelle_Mfz += std::abs(r.M);
    for (const MomentPonctuel& m : c.moments) echelle_Mfz += std::abs(m.M);
    echelle_Mfz += echelle_Ty * L;
    std::vector<Extreme> candidats;
    candidats.reserve(6 * ns);
    for (std::size_t k = 0; k < ns; ++k) {
        const SolutionPoutre::Segment& g = s.segments_[k];
        candidats.push_back({xs[k], g.ty[0]});
        candidats.push_back({xs[k + 1], horner(g.ty, xs[k + 1] - xs[k])});
    }
    s.ext_Ty_ = choisir(candidats, echelle_Ty);
    candidats.clear();
    for (std::size_t k = 0; k < ns; ++k) {
        const SolutionPoutre::Segment& g = s.segments_[k];
        const double h = xs[k + 1] - xs[k];
        candidats.push_back({xs[k], g.mfz[0]});
        if (g.mfz[2] != 0) {
            const double t = -g.mfz[1] / (2 * g.mfz[2]);  // Ty = 0
            if (t > 0 && t < h) candidats.push_back({xs[k] + t, horner(g.mfz, t)});
        }
        candidats.push_back({xs[k + 1], horner(g.mfz, h)});
    }
    s.ext_Mfz_ = choisir(candidats, echelle_Mfz);
    candidats.clear();
    for (std::size_t k = 0; k < ns; ++k) {
        const SolutionPoutre::Segment& g = s.segments_[k];
        const double h = xs[k + 1] - xs[k];
        // The slope is monotone between the roots of its derivative: one
        // sign change at most in each piece. The ends of the pieces join the
        // candidates too (points of the curve, they cannot spoil an extreme).
        double bornes[4] = {0, 0, 0, 0};
        const int nb = 1 + racines_quadratique(g.pente[1], 2 * g.pente[2], 3 * g.pente[3], 0, h, bornes + 1);
        bornes[nb] = h;
        candidats.push_back({xs[k], g.fleche[0]});
        for (int i = 0; i < nb; ++i) {
            const double lo = bornes[i], hi = bornes[i + 1];
            const double plo = horner(g.pente, lo), phi = horner(g.pente, hi);
            if ((plo < 0 && phi > 0) || (plo > 0 && phi < 0)) {
                const double t = bissection(g.pente, lo, hi);
                candidats.push_back({xs[k] + t, horner(g.fleche, t)});
            }
            if (i + 1 < nb) candidats.push_back({xs[k] + hi, horner(g.fleche, hi)});
        }
        candidats.push_back({xs[k + 1], horner(g.fleche, h)});
    }
    s.ext_fleche_ = choisir(candidats, echelle_Mfz * L * L / p.EI);
    return s;
}

bool SolutionPoutre::lire(double x, Cote c, int& k, double& t) const {
    if (x < 0) x = 0, c = Cote::Droite;
    if (x > L_) x = L_, c = Cote::Gauche;
    if ((x == 0 && c == Cote::Gauche) || (x == L_ && c == Cote::Droite)) return false;
    const auto debut = abscisses_.begin();
    // Droite: xs[k] ≤ x < xs[k+1]; Gauche: xs[k] < x ≤ xs[k+1].
    const auto it = c == Cote::Droite ? std::upper_bound(debut, abscisses_.end(), x)
                                      : std::lower_bound(debut, abscisses_.end(), x);
    k = int(it - debut) - 1;
    t = x - abscisses_[std::size_t(k)];
    return true;
}

double SolutionPoutre::Ty(double x, Cote c) const {
    if (!stable()) return 0;
    if (std::isnan(x)) return x;
    int k;
    double t;
    return lire(x, c, k, t) ? horner(segments_[std::size_t(k)].ty, t) : 0;
}

double SolutionPoutre::Mfz(double x, Cote c) const {
    if (!stable()) return 0;
    if (std::isnan(x)) return x;
    int k;
    double t;
    return lire(x, c, k, t) ? horner(segments_[std::size_t(k)].mfz, t) : 0;
}

double SolutionPoutre::pente(double x) const {
    if (!stable()) return 0;
    if (std::isnan(x)) return x;
    int k;
    double t;
    if (!lire(x, Cote::Droite, k, t)) lire(x, Cote::Gauche, k, t);  // x = L: the last segment's end
    return horner(segments_[std::size_t(k)].pente, t);
}

double SolutionPoutre::fleche(double x) const {
    if (!stable()) return 0;
    if (std::isnan(x)) return x;
    int k;
    double t;
    if (!lire(x, Cote::Droite, k, t)) lire(x, Cote::Gauche, k, t);
    return horner(segments_[std::size_t(k)].fleche, t);
}

}  // namespace mechanics
