// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/dessin_reactions.h"

#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "scenes/commun/graphes.h"

namespace scenes {

namespace {
std::string newtons(double v) { return gfx::fixe(std::abs(v), 0) + gfx::unite("N"); }
std::string newtons_metres(double v) { return gfx::fixe(std::abs(v) / 1000, 0) + gfx::unite("N.m"); }
}  // namespace

DessinReactions dessiner_reactions(const gfx::Rect& G, double axe_y, const std::vector<Appui>& appuis,
                                   const std::vector<Appui>& autres, Couleur teinte_autre, const std::string& nom_autre,
                                   const Encombrement& deja, std::optional<FlecheMaximale> maximum) {
    const double u = core::u();
    const Couleur teinte = core::palette::REACTION;
    DessinReactions d;
    PoseEtiquettes pose(gfx::Rect(G.x + 2, G.y + 2, G.w - 4, G.h - 4), 2 * u);
    for (const gfx::Rect& z : deja.zones) pose.eviter(z);
    for (const gfx::Rect& t : deja.textes) pose.eviter_texte(t);
    for (const auto& t : deja.traits) pose.eviter(t, u);
    for (const auto& [zone, couleur] : deja.fonds) pose.fond(zone, couleur);
    // Under each support, clear of its picture: an arrow 40 long, its tip
    // at the support when the force pushes up, away from it when it pulls.
    // A low graph brings them nearer the beam.
    // Shorter where the room under the beam is short, clear of the notes in the graph's bottom corners.
    const double sous = G.bottom() - axe_y;
    const double haut = axe_y + std::min(70 * u, 0.42 * sous), bas = haut + std::min(40 * u, 0.24 * sous);
    const double rayon = 48 * u;
    // A reaction that reads 0 has its value but no arrow: an unloaded
    // support does not push. The way of the others is their exact sign.
    for (const Appui& a : appuis) {
        if (newtons(a.R) != newtons(0)) {
            const bool monte = a.R >= 0;
            d.fleches.push_back({{a.x, monte ? bas : haut}, {a.x, monte ? haut : bas}, teinte});
            pose.eviter(gfx::Rect::of(a.x - 8 * u, haut - 2 * u, 16 * u, 44 * u));
        }
        if (a.M && newtons_metres(*a.M) != newtons_metres(0)) {
            // Round the clamp on its outer side, from below to above the beam;
            // on the span's side when the graph's edge is too near.
            const bool gauche = a.x < G.x + G.w / 2.0;
            const bool dehors = gauche ? a.x - rayon > G.x + 4 * u : a.x + rayon < G.right() - 4 * u;
            const bool a_gauche = gauche == dehors;  // the arc stands left of the support
            const double d1 = a_gauche ? 2.1 : -1.05, d2 = a_gauche ? 4.2 : 1.05;  // radians
            const bool anti = *a.M >= 0;
            d.arcs.push_back({{a.x, axe_y}, rayon, anti ? d1 : d2, anti ? d2 : d1, teinte});
            pose.eviter(gfx::Rect::of(a.x - rayon - 4 * u, axe_y - rayon - 4 * u, 2 * rayon + 8 * u, 2 * rayon + 8 * u));
        }
    }
    const gfx::Font f = police_etiquette();
    const auto coins_pres = [&](const std::string& texte, const Appui& a, double y, bool dessous) {
        const gfx::Point t = gfx::text_size(f, texte);
        const bool gauche = a.x < G.x + G.w / 2.0;
        const double dedans = gauche ? a.x + 10 * u : a.x - 10 * u - t.x;  // toward the span
        const double dehors = gauche ? a.x - 10 * u - t.x : a.x + 10 * u;
        // Beside the support toward the span, a little further in, or on its
        // outer side; then the same a row further from the beam, then rows
        // toward it (a low graph); only then further along the span, where
        // a label would be read as another support's.
        std::vector<gfx::Point> coins;
        const int rangs[] = {0, 1, 2, 3, -1, -2};
        const auto ligne = [&](int rang) { return int(y + (dessous ? 1 : -1) * rang * (t.y + 2 * u)); };
        for (const int rang : rangs) {
            for (int k = 0; k <= 2; ++k) coins.push_back({int(dedans + (gauche ? 1 : -1) * k * 40 * u), ligne(rang)});
            coins.push_back({int(dehors), ligne(rang)});
        }
        for (const int rang : rangs)
            for (int k = 3; k <= 6; ++k) coins.push_back({int(dedans + (gauche ? 1 : -1) * k * 40 * u), ligne(rang)});
        return coins;
    };
    const auto placer = [&](const std::string& texte, const Appui& a, double y, Couleur c, bool dessous) {
        pose.poser(texte, coins_pres(texte, a, y, dessous), c);
    };
    const double y_force = (haut + bas) / 2 - gfx::text_size(f, "R").y / 2.0;
    for (const Appui& a : appuis) {
        placer("R_" + a.lettre + " = " + newtons(a.R), a, y_force, teinte, true);
        if (a.M) {
            // Over its arc; where the boxes and loads take that, under the
            // beam beside the clamp.
            const std::string texte = "M_" + a.lettre + " = " + newtons_metres(*a.M);
            const double dessus = axe_y - rayon - 6 * u - gfx::text_size(f, "M").y;
            if (!pose.poser_libre(texte, coins_pres(texte, a, dessus, false), teinte))
                placer(texte, a, axe_y + 6 * u, teinte, true);
        }
    }
    // The compared beam's forces where they differ from the beam's own.
    for (const Appui& a : autres) {
        const bool pareille = std::any_of(appuis.begin(), appuis.end(), [&](const Appui& b) {
            return b.x == a.x && newtons(b.R) == newtons(a.R) && (b.R >= 0) == (a.R >= 0);
        });
        if (pareille) continue;
        // Under the beam as its own; where the supports' labels crowd that,
        // over the beam.
        const std::string texte = "R_" + a.lettre + " = " + newtons(a.R) + " (" + nom_autre + ")";
        const double dessus = axe_y - 6 * u - gfx::text_size(f, texte).y;
        if (!pose.poser_libre(texte, coins_pres(texte, a, y_force, true), teinte_autre) &&
            !pose.poser_libre(texte, coins_pres(texte, a, dessus, false), teinte_autre))
            placer(texte, a, y_force, teinte_autre, true);
    }
    if (maximum) {
        const gfx::PointF p = maximum->point;
        d.point_maximum = p;
        const std::string texte = texte_abscisse(maximum->x);
        const gfx::Point t = gfx::text_size(f, texte);
        const double e = 6 * u;
        pose.eviter(gfx::Rect::of(p.x - 6 * u, p.y - 6 * u, 12 * u, 12 * u));
        std::vector<gfx::Point> coins;
        for (int rang = 0; rang < 3; ++rang) {
            const double dy = rang * (t.y + 2 * u);
            for (const gfx::PointF c : {gfx::PointF{p.x + e, p.y + e + dy}, gfx::PointF{p.x - e - t.x, p.y + e + dy},
                                        gfx::PointF{p.x + e, p.y - t.y - e - dy}, gfx::PointF{p.x - e - t.x, p.y - t.y - e - dy},
                                        gfx::PointF{p.x - t.x / 2.0, p.y + e + dy}})
                coins.push_back({int(c.x), int(c.y)});
            // Further aside, past what crowds a short beam or the supports.
            for (int k = 1; k <= 6; ++k) {
                coins.push_back({int(p.x + e + k * 30 * u), int(p.y + e + dy)});
                coins.push_back({int(p.x + e + k * 30 * u), int(p.y - t.y - e - dy)});
                coins.push_back({int(p.x - e - t.x - k * 30 * u), int(p.y + e + dy)});
                coins.push_back({int(p.x - e - t.x - k * 30 * u), int(p.y - t.y - e - dy)});
            }
        }
        pose.poser(texte, coins, core::palette::TEXTE);
    }
    d.etiquettes = pose.etiquettes;
    return d;
}

void draw_fleches_reactions(gfx::Image& hr, const gfx::Rect& G, const DessinReactions& d) {
    if (d.point_maximum) draw_point_marque(hr, G, *d.point_maximum);
    const auto h = [&G](gfx::PointF p) { return gfx::PointF{(p.x - G.x) * SCALE_AA, (p.y - G.y) * SCALE_AA}; };
    const int ep = hr_u(3), tete = hr_u(6);
    for (const DessinReactions::Fleche& f : d.fleches) {
        const gfx::PointF q = h(f.queue), p = h(f.pointe);
        const double sens = p.y < q.y ? 1 : -1;  // the head's base lies behind the tip
        gfx::fill_polygon(hr, std::vector<gfx::PointF>{p, {p.x - tete, p.y + sens * 2 * tete}, {p.x + tete, p.y + sens * 2 * tete}},
                          f.couleur);
        _ligne(hr, {int(q.x), int(q.y)}, {int(p.x), int(p.y + sens * 2 * tete)}, f.couleur, ep);
    }
    for (const DessinReactions::Arc& a : d.arcs) {
        const gfx::PointF c = h(a.centre);
        const double r = a.rayon * SCALE_AA;
        std::vector<gfx::Point> pts;
        const int n = 24;
        for (int i = 0; i <= n; ++i) {
            const double t = a.debut + (a.fin - a.debut) * i / n;
            pts.push_back({int(c.x + r * std::cos(t)), int(c.y - r * std::sin(t))});
        }
        // The head at the end, along the arc's direction there.
        const double sens = a.fin > a.debut ? 1 : -1;
        const double t = a.fin, tx = -std::sin(t) * sens, ty = -std::cos(t) * sens;  // tangent, y down
        const gfx::PointF bout{c.x + r * std::cos(t), c.y - r * std::sin(t)};
        const gfx::PointF base{bout.x - 2 * tete * tx, bout.y - 2 * tete * ty};
        _courbe_arrondie(hr, pts, a.couleur, ep);
        gfx::fill_polygon(hr, std::vector<gfx::PointF>{{bout.x + tete * tx, bout.y + tete * ty},
                                                       {base.x - tete * ty, base.y + tete * tx},
                                                       {base.x + tete * ty, base.y - tete * tx}},
                          a.couleur);
    }
}

}  // namespace scenes
