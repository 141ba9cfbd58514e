// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A straight beam on any number of supports, solved exactly: the reactions
// and the two constants of the elastic line come from one small linear
// system (vertical balance, moment balance, no deflection at a support, no
// slope at a clamp); the shear, moment, slope and deflection are then
// polynomials on each segment between the abscissae where a load or a support
// stands, held as coefficients and read by Horner's rule.
//
// Units and signs:
// - x in mm from the left end; EI in N·mm².
// - Loads: point forces F in N and uniform loads q in N/mm, positive downward;
//   point moments M in N·mm, positive counterclockwise.
// - Reactions: R in N, positive upward; M in N·mm, positive counterclockwise,
//   0 at a support that is not a clamp.
// - Ty(x) = −(sum of the upward forces on [0, x]): a downward force F at a
//   makes Ty(a⁺) − Ty(a⁻) = +F.
// - Mfz(x) sagging positive, dMfz/dx = −Ty: a counterclockwise moment M0 at a
//   (load or clamp) makes Mfz(a⁺) − Mfz(a⁻) = −M0 (the beam left of the cut,
//   [0, a⁺], carries M0, which the cut must balance).
// - v(x) in mm and its slope v'(x), positive downward, EI·v'' = −Mfz: a simply
//   supported beam under downward loads has v > 0.
#include <vector>

namespace mechanics {

enum class TypeAppui {
    AppuiSimple,   // a roller: vertical force only
    Rotule,        // a pin: vertical force, holds the beam along its axis
    Encastrement,  // a clamp: vertical force and moment, holds along the axis
};

struct Appui {
    TypeAppui type;
    double x;  // mm
};

struct ForcePonctuelle {
    double x, F;  // mm, N downward
};
struct ChargeUniforme {
    double a, b, q;  // over [a, b] in mm, N/mm downward
};
struct MomentPonctuel {
    double x, M;  // mm, N·mm counterclockwise
};

struct Charges {
    std::vector<ForcePonctuelle> forces;
    std::vector<ChargeUniforme> uniformes;
    std::vector<MomentPonctuel> moments;
};

struct Poutre {
    double L = 1000;  // mm
    double EI = 1;    // N·mm²
    std::vector<Appui> appuis;
};

struct Reaction {
    double R = 0;  // N, upward
    double M = 0;  // N·mm, counterclockwise; 0 but at a clamp
};

// The side of an abscissa a value is read on: x⁻ or x⁺.
enum class Cote { Gauche, Droite };

struct Extreme {
    double x = 0, valeur = 0;
};
struct Extremes {
    Extreme min, max;
};

// Invalide: L ≤ 0, EI ≤ 0, a non-finite input, a support or a load outside
// [0, L], a uniform load with b < a, an unknown support type. Instable: no
// support, or a singular system (a lone roller or pin, supports at one
// abscissa that leave the reactions undetermined, as two clamps or a clamp
// and a roller there). The loads are vertical: two rollers hold the beam as
// two pins do.
enum class Etat { Stable, Instable, Invalide };

class SolutionPoutre {
public:
    Etat etat() const { return etat_; }
    bool stable() const { return etat_ == Etat::Stable; }

    // One per support, in the order given; all zero when the beam is not stable.
    const std::vector<Reaction>& reactions() const { return reactions_; }

    // Sorted distinct abscissae where the formulas change: 0, L, every support
    // and every load position (the ends of the uniform loads). Empty when the
    // beam is not stable.
    const std::vector<double>& abscisses() const { return abscisses_; }

    // Internal forces on one side of x (N, N·mm). At x = 0 the left side and
    // at x = L the right side lie outside the beam and read 0; the diagram's
    // own ends are Ty(0, Droite) and Ty(L, Gauche). The default side is the
    // right one: at a load's abscissa it reads the value just past the load.
    // Outside [0, L] they read the diagram's end values: (0, Droite) for
    // x < 0, (L, Gauche) for x > L. A NaN abscissa reads NaN.
    double Ty(double x, Cote c = Cote::Droite) const;
    double Mfz(double x, Cote c = Cote::Droite) const;

    // Slope and deflection (mm), continuous; outside [0, L] they read the end
    // values.
    double pente(double x) const;
    double fleche(double x) const;

    // Exact extremes over [0, L]: Ty at the segment ends on both sides of
    // every jump, Mfz there and where Ty = 0 inside a segment, v at the
    // segment ends and where v' = 0 inside a segment. The values outside the
    // beam (Ty and Mfz at 0⁻ and L⁺) do not count. Values within 1e-12 of the
    // curve's scale count as equal, and the smallest x wins. A zero curve
    // gives min = max = {0, 0}; so does a beam that is not stable.
    const Extremes& extremes_Ty() const { return ext_Ty_; }
    const Extremes& extremes_Mfz() const { return ext_Mfz_; }
    const Extremes& extremes_fleche() const { return ext_fleche_; }

private:
    friend SolutionPoutre resoudre(const Poutre& p, const Charges& c);

    // Coefficients in t = x − x_k on segment k, lowest degree first; the
    // slope and the shear are the derivatives of the deflection and of −Mfz.
    struct Segment {
        double ty[2], mfz[3], pente[4], fleche[5];
    };

    // The segment and local abscissa a value on side c of x is read in;
    // false when that side lies outside the beam.
    bool lire(double x, Cote c, int& k, double& t) const;

    Etat etat_ = Etat::Invalide;
    double L_ = 0;
    std::vector<Reaction> reactions_;
    std::vector<double> abscisses_;
    std::vector<Segment> segments_;
    Extremes ext_Ty_, ext_Mfz_, ext_fleche_;
};

SolutionPoutre resoudre(const Poutre& p, const Charges& c);

}  // namespace mechanics
