// SPDX-License-Identifier: GPL-3.0-or-later
#include "mechanics/deux_appuis.h"

namespace mechanics {

FormulesEfforts lier_efforts(const ParamsPoutre& p, PieceEfforts gauche, PieceEfforts droite, PieceEffortsRepartie rep) {
    // The formulas keep a reference to the record's loads, not a copy: they follow every change to
    // them, and the record must outlive them.
    const Chargement& c = p.charges;
    return {
        [&c, gauche](double x) { return gauche(c.intensite_effort_1, c.position_effort_1, c.l_poutre, x); },
        [&c, droite](double x) { return droite(c.intensite_effort_1, c.position_effort_1, c.l_poutre, x); },
        [&c, gauche](double x) { return gauche(c.intensite_effort_2_eff, c.position_effort_2, c.l_poutre, x); },
        [&c, droite](double x) { return droite(c.intensite_effort_2_eff, c.position_effort_2, c.l_poutre, x); },
        [&c, rep](double x) { return rep(c.intensite_effort_rep_eff, c.l_poutre, x); },
    };
}

FormulesDeformee lier_deformee(const ParamsPoutre& p, PieceDeformee gauche, PieceDeformee droite,
                               PieceDeformeeRepartie rep) {
    // Same binding as in lier_efforts: the loads are read at each call, and p must outlive the
    // formulas.
    const Chargement& c = p.charges;
    // The stiffness is a function, not a number, because Igz can change after the binding. Each
    // formula holds its own copy of this lambda, which still refers to p.
    const auto EI = [&p] { return p.E * p.Igz; };
    return {
        [&c, EI, gauche](double x) { return gauche(c.intensite_effort_1, c.position_effort_1, c.l_poutre, EI(), x); },
        [&c, EI, droite](double x) { return droite(c.intensite_effort_1, c.position_effort_1, c.l_poutre, EI(), x); },
        [&c, EI, gauche](double x) { return gauche(c.intensite_effort_2_eff, c.position_effort_2, c.l_poutre, EI(), x); },
        [&c, EI, droite](double x) { return droite(c.intensite_effort_2_eff, c.position_effort_2, c.l_poutre, EI(), x); },
        [&c, EI, rep](double x) { return rep(c.intensite_effort_rep_eff, c.l_poutre, EI(), x); },
    };
}

TableFormules zones(const FormulesEfforts& f, Morceau morceau) {
    // The joint zone test of the table: before both loads, after both,
    // after load 2 only, after load 1 only. The formulas are copied: the
    // table outlives the one it was made from.
    const auto somme = [rep = f.effort_rep, morceau](FormuleZone e1, FormuleZone e2) -> FormuleZone {
        // The choice is made once, while the table is built; evaluating a formula at some x no
        // longer tests morceau. For Effort1 the piece of load 2 is dropped, but the table keeps
        // its four zones.
        switch (morceau) {
            case Morceau::Effort1:
                return e1;
            case Morceau::Efforts12:
                return [e1, e2](double x) { return e1(x) + e2(x); };
            case Morceau::Total:
            default:
                return [e1, e2, rep](double x) { return e1(x) + e2(x) + rep(x); };
        }
    };
    // The order is that of the zones named above. The last two pair opposite pieces: the third
    // takes load 1 before its position with load 2 after its own, the fourth the reverse.
    return {somme(f.effort_1_inf, f.effort_2_inf), somme(f.effort_1_sup, f.effort_2_sup),
            somme(f.effort_1_inf, f.effort_2_sup), somme(f.effort_1_sup, f.effort_2_inf)};
}

Deformee deformee(const FormulesDeformee& f, const Chargement& c, double x) {
    Deformee d;
    // Each load is tested against its own position, so the loads may stand in either order. A
    // point exactly at the load takes the left piece.
    d.effort_1 = x <= c.position_effort_1 ? f.effort_1_inf(x) : f.effort_1_sup(x);
    // Switched off, a load is applied as 0 and its formulas give 0.
    d.effort_2 = x <= c.position_effort_2 ? f.effort_2_inf(x) : f.effort_2_sup(x);
    d.repartie = f.effort_rep(x);
    d.total = d.effort_1 + d.effort_2 + d.repartie;
    return d;
}

// The four vectors get one value per step, so index i is the same abscissa in all of them; n must
// be at least 1.
Deformees deformees(const FormulesDeformee& f, const Chargement& c, int n) {
    Deformees s;
    for (auto* v : {&s.total, &s.effort_1, &s.effort_2, &s.repartie}) v->reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        // With n = 1000 and a span of 50, sample 500 lies at x = 25. The abscissae are not stored,
        // so a caller needing them must rebuild them this way.
        const Deformee d = deformee(f, c, (double(i) / n) * c.l_poutre);
        s.total.push_back(d.total);
        s.effort_1.push_back(d.effort_1);
        s.effort_2.push_back(d.effort_2);
        s.repartie.push_back(d.repartie);
    }
    return s;
}

// The sign of the moment passes through to the stress, so callers give a magnitude; Igz must not
// be 0 and must belong to the same shape and dimensions.
double contrainte_max(double Mfz_max, IdForme forme, const Dimensions& d, double Igz) {
    return Mfz_max * fibre_extreme(forme, d) / Igz;
}

}  // namespace mechanics
