// SPDX-License-Identifier: GPL-3.0-or-later
// The cantilever's three graphs, each drawn on its HR image and averaged down.
#include <algorithm>
#include <cmath>

#include "scenes/commun/graphes.h"
#include "scenes/console/console.h"

namespace scenes {

using gfx::Point;

// Maps each deflection sample to a point of the HR image, then draws beam, load, curve, marker,
// axes and reactions there. The clamp's picture and the labels go straight onto the surface
// afterwards, in screen coordinates, so they stand over the averaged graph.
void Console::_draw_graphe_deforme(gfx::Image& surface) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const Marges m = MARGES_DEFORME;
    const Resultats& r = resultats;
    const double u = core::u();
    const ReperesDeforme g = _reperes_deforme(r.longueur_max);
    const int plot_h = g.plot_h, o_x = g.o_x, o_y = g.o_y, px_beam = g.px_beam;
    std::vector<Point> pts;
    pts.reserve(r.deflexions.size());
    int y_bas = o_y;
    for (std::size_t i = 0; i < r.deflexions.size(); ++i) {
        // Needs at least two samples, since the divisor is their count less one: with 201, sample
        // 100 gives t = 0.5, the middle of the beam.
        const double t = double(i) / (r.deflexions.size() - 1);
        // A deflection equal to echelle_fleche falls half of plot_h below the axis. With a scale
        // of 10 and plot_h at 400, 5 mm lands 100 HR pixels down, y growing downward.
        const Point p{o_x + int(t * px_beam), o_y + int(std::floor(r.deflexions[i] / r.echelle_fleche * plot_h / 2))};
        pts.push_back(p);
        y_bas = std::max(y_bas, p.y);
    }
    // A load placed beyond the beam's end is drawn at the free end: position 1200 on a beam of
    // 1000 gives 1.0, not 1.2.
    const double r_pos = std::min(params.position / params.l_poutre, 1.0);
    dessiner_hr(surface, G, [&](gfx::Image& hr_img) {
        _ligne(hr_img, {o_x, o_y}, {o_x + px_beam, o_y}, core::palette::NOIR, hr_u(6));
        draw_fleche_bas(hr_img, o_x + int(px_beam * r_pos), pointe_charge(o_y),
                        fleche_charge(r.part_intensite, core::palette::CHARGE_1));
        _courbe_arrondie(hr_img, pts, C_COURBE, hr_u(6));
        _repere_fleche(hr_img, pts[std::size_t(r.i_max)].x, o_y, y_bas);
        axe_repere_x(hr_img, _hr(G.w - 50 * u), o_y);
        axe_repere_y(hr_img, o_x, o_y);
        draw_fleches_reactions(hr_img, G, r.reactions);
    });

    // The clamp's right edge meets the beam's clamped end, centred on its axis.
    gfx::blit(surface, _img_encastrement, G.x + int(m.g * u) - _img_encastrement.width(),
              G.y + G.h / 2 - _img_encastrement.height() / 2);
    draw_etiquettes(surface, {r.echelle});
    draw_etiquettes(surface, r.reactions.etiquettes);
}

// Takes the results as an argument instead of reading the resultats member, but params and
// disposition must already be up to date. What is gathered in deja is the room already taken in
// the graph, in screen pixels.
DessinReactions Console::_dessin_reactions(const Resultats& r) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const double u = core::u();
    const ReperesDeforme g = _reperes_deforme(r.longueur_max);
    const auto ecran = [&G](gfx::Point p) { return gfx::PointF{G.x + double(p.x) / SCALE_AA, G.y + double(p.y) / SCALE_AA}; };
    const gfx::PointF o = ecran({g.o_x, g.o_y});
    Encombrement deja;
    deja.zones.push_back(disposition.encart_contrainte.rect);
    // Widened by 60 units on the left only: x moves back as much as the width grows, so the right
    // edge stays put.
    deja.zones.push_back(gfx::Rect::of(disposition.encart_fleche.rect.x - 60 * u, disposition.encart_fleche.rect.y,
                                       disposition.encart_fleche.rect.w + 60 * u, disposition.encart_fleche.rect.h));
    deja.zones.push_back(gfx::Rect::of(o.x - 36 * u, o.y - 62 * u, 40 * u, 124 * u));  // the clamp
    deja.zones.push_back(zone_repere_y(o.x, o.y));
    const double x_charge = o.x + g.px_beam / double(SCALE_AA) * std::min(params.position / params.l_poutre, 1.0);
    deja.zones.push_back(zone_fleche_bas(x_charge, o.y, fleche_charge(r.part_intensite, core::palette::CHARGE_1)));
    const auto r_points = [&](std::size_t i) {
        const double t = double(i) / (r.deflexions.size() - 1);
        // The same mapping as in _draw_graphe_deforme. Change both together, or the labels will
        // keep clear of a curve that is drawn elsewhere.
        return ecran({g.o_x + int(t * g.px_beam), g.o_y + int(std::floor(r.deflexions[i] / r.echelle_fleche * g.plot_h / 2))});
    };
    std::vector<gfx::PointF> ligne;
    for (std::size_t i = 0; i < r.deflexions.size(); ++i) ligne.push_back(r_points(i));
    deja.traits.push_back(std::move(ligne));
    // The clamp holds the load: F upward, and F·a counterclockwise.
    std::vector<Appui> appuis;
    // With the toggle off the list stays empty, yet the largest deflection is still passed on
    // below.
    if (reactions_actif) appuis.push_back({o.x, "A", params.intensite, mechanics::console::moment_encastrement(params)});
    std::optional<FlecheMaximale> maximum;
    // The abscissa comes from the sample's rank: rank 200 of 201 samples gives the whole length,
    // the free end. A beam that does not bend has no maximum.
    if (r.fleche > 0) maximum = FlecheMaximale{r_points(r.i_max), double(r.i_max) / (r.deflexions.size() - 1) * params.l_poutre};
    return dessiner_reactions(G, o.y, appuis, {}, C_COURBE, deja, maximum);
}

// Drawing and reaction layout both take their frame from here, which keeps them aligned.
// longueur_max must not be zero.
Console::ReperesDeforme Console::_reperes_deforme(double longueur_max) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const Marges m = MARGES_DEFORME;
    const double u = core::u();
    ReperesDeforme g;
    g.plot_h = _hr(G.h - (m.b + m.h) * u);
    g.o_x = hr_u(m.g);
    g.o_y = _hr(G.h / 2);
    // The longest beam starts one left margin in and spans the width less three, so it ends two
    // margins short of the right edge. One half as long gets half that span, and a very short one
    // keeps 30 units so that it remains visible.
    g.px_beam = std::max(hr_u(30), int(_hr(G.w - 3 * m.g * u) * params.l_poutre / longueur_max));
    return g;
}

// A diagram hanging below its axis: the cantilever's values are never positive.
void Console::_draw_diagramme(gfx::Image& surface, const gfx::Rect& T, const Courbe& c, double echelle,
                              double extreme, const std::vector<Etiquette>& etiquettes) const {
    // Same rectangle, zero, scale and length as the RepereDiagramme in _etiquettes; a difference
    // would part the labels from the curve.
    Diagramme d(T, Diagramme::Zero::Haut, echelle, params.l_poutre);
    d.courbe(c, C_ZONE_BLEUE, C_COURBE);
    d.axes();
    d.ligne_extreme(extreme);
    // Abscissa 0 is the clamp. A null extreme gets no dot, just as _etiquettes then gives no
    // maximum.
    if (extreme != 0) d.point({0, extreme});
    // The labels must follow this call, which puts the diagram on the surface they are written on.
    d.composer(surface);
    draw_etiquettes(surface, etiquettes);
}

std::vector<Etiquette> Console::_etiquettes(const gfx::Rect& T, const Courbe& c, double echelle, double extreme,
                                            const std::string& label) const {
    const RepereDiagramme R(T, Diagramme::Zero::Haut, echelle, params.l_poutre);
    const DispositionConsole& D = disposition;
    const gfx::Point x{int(T.right() - D.lettre_x_droite), int(T.y + D.lettre_x_haut)};
    // The largest magnitude is at the clamp, for the shear as for the moment.
    std::optional<PointMarque> maximum;
    if (extreme != 0) maximum = PointMarque{0, extreme};
    return etiquettes_diagramme(R, {{c, C_ZONE_BLEUE, C_COURBE}}, "", x, {{extreme, label, Diagramme::Cote::Droite}},
                                maximum);
}

}  // namespace scenes
