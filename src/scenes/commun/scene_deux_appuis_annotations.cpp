// SPDX-License-Identifier: GPL-3.0-or-later
// What the two-support scenes write over their graphs besides the curves:
// the values under the pointer, and the supports' reactions with the
// largest deflection's abscissa.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "gfx/number_format.h"
#include "scenes/commun/scene_deux_appuis.h"
#include "widgets/input_state.h"

namespace scenes {

// Prepares the overlays of the two-support scenes from the current loads, layout and results.
// _texte_ty() words the shear force at one abscissa, with two values where it jumps. _lecture()
// hands lire() the horizontal axes of the deformed plot and of both diagrams, with the pointer's
// position and a callback for the values. _dessin_reactions() gathers the areas already taken on
// the plot, then passes them on with the reactions and the point of largest deflection.
std::string SceneDeuxAppuis::_texte_ty(const mechanics::TableFormules& t, double x) const {
    const mechanics::Chargement& c = params.charges;
    // The sampling step scales with the beam: 0.0001 for a length of 1000, and never under 1e-7
    // for a tiny one.
    const double a1 = c.position_effort_1, a2 = c.position_effort_2, h = 1e-7 * std::max(c.l_poutre, 1.0);
    const double gauche = mechanics::efforts_en(t, x - h, a1, a2).Ty, droite = mechanics::efforts_en(t, x + h, a1, a2).Ty;
    // Sides less than half a newton apart count as equal, and the value at x itself is shown. A
    // jump from 300 to -200 gives both.
    if (std::abs(gauche - droite) < 0.5) return "Ty = " + gfx::fixe(mechanics::efforts_en(t, x, a1, a2).Ty, 0) + " N";
    const std::string d = gfx::fixe(droite, 0);
    return "Ty = " + gfx::fixe(gauche, 0) + " / " + (droite > 0 ? "+" : "") + d + " N";
}

std::optional<Lecture> SceneDeuxAppuis::_lecture() const {
    const widgets::InputState& in = widgets::input();
    const DispositionDeuxAppuis& d = disposition;
    const gfx::Rect& G = d.rect_graphe_deforme;
    const mechanics::Chargement& c = params.charges;
    const double L = std::max(c.l_poutre, 1.0);
    const Repere rep = _repere_deforme();
    const RepereDiagramme T1(d.torseurs.graphe_1, Diagramme::Zero::Milieu, 1, L);
    const RepereDiagramme T2(d.torseurs.graphe_2, description_.zero_moment, 1, L);
    // The frame counts in supersampled pixels; dividing by SCALE_AA brings it to the pointer's
    // screen pixels.
    std::vector<AxeLecture> axes{{G, G.x + rep.ox / double(SCALE_AA), rep.P / double(SCALE_AA), G.y + 4, G.bottom() - 4}};
    for (const RepereDiagramme* T : {&T1, &T2}) axes.push_back(axe_lecture(*T));
    std::vector<double> charges{c.position_effort_1};
    if (effort2_actif) charges.push_back(c.position_effort_2);
    return lire(axes, L, charges, in.mouse_x, in.mouse_y, [this](double x) { return _valeurs(x); });
}

DessinReactions SceneDeuxAppuis::_dessin_reactions(const Resultats& r) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const DispositionDeuxAppuis& d = disposition;
    const double u = core::u();
    const Repere rep = _repere_deforme();
    const auto ecran_x = [&](int hr) { return G.x + double(hr) / SCALE_AA; };
    const double axe = G.y + double(rep.oy) / SCALE_AA, xa = ecran_x(rep.ox), xb = ecran_x(rep.ox + rep.P);
    const mechanics::Chargement& c = params.charges;
    const double L = std::max(c.l_poutre, 1.0);
    Encombrement deja;
    // The value boxes (widened for long values), the supports' pictures, the
    // axes' arrows, the loads' arrows and band, the beam and its deflection.
    for (const Encart* e : {&d.encart_contrainte, &d.encart_fleche, &d.encart_contrainte_compa, &d.encart_fleche_compa}) {
        if (!r.comparaison && (e == &d.encart_contrainte_compa || e == &d.encart_fleche_compa)) continue;
        gfx::Rect b = e->rect;
        // A right-anchored box grows leftwards: with u = 1, x = 700 and w = 200 become 640 and
        // 260, and the right edge stays at 900.
        if (e->ancrage == Ancrage::Droite) b.x -= int(60 * u);
        b.w += int(60 * u);
        deja.zones.push_back(b);
    }
    for (const double x : {xa, xb}) deja.zones.push_back(gfx::Rect::of(x - 36 * u, axe - 62 * u, 72 * u, 124 * u));
    deja.zones.push_back(zone_repere_y(xa, axe));
    deja.zones.push_back(gfx::Rect::of(G.right() - 54 * u, axe - 10 * u, 54 * u, 28 * u));
    const double haut_charges = effort_rep_actif ? bande_repartie(r.part_rep).hauteur / double(SCALE_AA) : 0;
    deja.zones.push_back(gfx::Rect::of(xa, axe - std::max(haut_charges, 4 * u), xb - xa, std::max(haut_charges, 4 * u)));
    for (const auto& [a, part, actif] : {std::tuple{c.position_effort_1, r.part_e1, true},
                                          std::tuple{c.position_effort_2, r.part_e2, effort2_actif}}) {
        if (!actif) continue;
        // A load placed past the end is held on B: a = 1200 with L = 1000 gives a ratio of 1.
        const double x = xa + (xb - xa) * std::min(a / L, 1.0);
        deja.zones.push_back(zone_fleche_bas(x, axe, fleche_charge(part, core::palette::CHARGE_1)));
    }
    std::vector<gfx::PointF> ligne;
    for (const gfx::Point& p : _points_deformee(rep, r.deformee, r.echelle_deformee))
        ligne.push_back({G.x + double(p.x) / SCALE_AA, G.y + double(p.y) / SCALE_AA});
    deja.traits.push_back(std::move(ligne));

    const mechanics::Reactions& k = r.reactions;
    // Supports carry a moment only when the scene's ends are built in; otherwise the field stays
    // empty rather than zero.
    const auto moment = [&](double M) { return description_.encastree ? std::optional<double>(M) : std::nullopt; };
    std::vector<Appui> appuis{{xa, "A", k.R_A, moment(k.M_A)}, {xb, "B", k.R_B, moment(k.M_B)}};
    std::vector<Appui> autres;
    if (r.reactions_compa) autres = {{xa, "A", r.reactions_compa->R_A, {}}, {xb, "B", r.reactions_compa->R_B, {}}};
    // Switching the reactions off empties both lists, but the largest deflection is still passed
    // on below.
    if (!reactions_actif) appuis.clear(), autres.clear();
    // The largest deflection's point, where the beam bends at all.
    std::optional<FlecheMaximale> maximum;
    const int i = mechanics::indice_max(r.deformee);
    if (r.deformee[std::size_t(i)] > 0) {
        // Only the ordinate of this one-point curve is used. Its abscissa would not be that of
        // sample i, so x is rebuilt from s.
        const gfx::Point p = _points_deformee(rep, {r.deformee[std::size_t(i)]}, r.echelle_deformee)[0];
        // The samples span the beam evenly, ends included: i = 50 of 101 gives s = 0.5, so 1000 on
        // a beam of 2000.
        const double s = double(i) / (r.deformee.size() - 1);
        maximum = FlecheMaximale{{G.x + (rep.ox + s * rep.P) / SCALE_AA, G.y + double(p.y) / SCALE_AA}, s * L};
    }
    return dessiner_reactions(G, axe, appuis, autres, C_COURBE_COMPA, deja, maximum);
}

}  // namespace scenes
