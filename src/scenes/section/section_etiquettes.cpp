// SPDX-License-Identifier: GPL-3.0-or-later
// The values in the Section scene's stress views, each placed beside what it
// names, clear of the arrows, the section, the axes and the view's title.
#include <algorithm>
#include <cmath>

#include "core/langue.h"
#include "gfx/number_format.h"
#include "scenes/section/section.h"

namespace scenes {

using gfx::Point;
using gfx::PointF;
namespace palette = core::palette;

namespace {

std::string mpa(double v) { return gfx::generale(v, 3) + gfx::unite("MPa"); }

// A view's HR geometry on the frame.
struct Ecran {
    const gfx::Rect& R;
    PointF point(double x, double y) const { return {R.x + x / SCALE_AA, R.y + y / SCALE_AA}; }
    gfx::Rect rect(double x0, double y0, double x1, double y1) const {
        return gfx::Rect::of(R.x + x0 / SCALE_AA, R.y + y0 / SCALE_AA, (x1 - x0) / SCALE_AA, (y1 - y0) / SCALE_AA);
    }
};

// Places beside an anchor (frame pixels): each x with each y, in that order.
std::vector<Point> coins(const std::vector<double>& xs, const std::vector<double>& ys) {
    std::vector<Point> c;
    for (double y : ys)
        for (double x : xs) c.push_back({int(std::floor(x)), int(std::floor(y))});
    return c;
}

}  // namespace

gfx::Rect Section::_rect_titre(const gfx::Rect& R, const char* titre, int haut, int x_y) const {
    const double u = core::u();
    const gfx::Point t = gfx::text_size(_font_label, titre);
    gfx::Rect r(int(R.right() - core::marge()) - t.x, haut, t.x, t.y);
    // Where the y axis's letter stands under it, at the view's left.
    if (r.x < R.x + x_y / SCALE_AA + 28 * u) r.x = int(R.x + core::marge());
    return r;
}

PoseEtiquettes Section::_pose_vue(const gfx::Rect& R, const char* titre, int haut_titre, int x_y, int plot_y, int m_y,
                                  bool z) const {
    // What every view holds: its title in the top-right corner, the y axis's
    // arrow and letter above the plot at x_y, and the x or z arrow on its side.
    const double u = core::u();
    const Ecran e{R};
    PoseEtiquettes pose(gfx::Rect(R.x + 2, R.y + 2, R.w - 4, R.h - 4), 1.5 * u);
    pose.eviter(_rect_titre(R, titre, haut_titre, x_y));
    pose.eviter(e.rect(x_y - hr_u(8), plot_y - hr_u(46), x_y + hr_u(24), plot_y - hr_u(8)));
    if (z)
        pose.eviter(e.rect(hr_u(50) - hr_u(52), m_y - hr_u(8), hr_u(50) + hr_u(2), m_y + hr_u(24)));
    else
        pose.eviter(e.rect(_hr(R.w - 50 * u) - hr_u(2), m_y - hr_u(8), _hr(R.w - 50 * u) + hr_u(52), m_y + hr_u(24)));
    return pose;
}

std::vector<Etiquette> Section::_etiquettes_cote() const {
    const double u = core::u();
    const gfx::Rect& V = disposition.rect_graphe_torseur_1;
    const Ecran e{V};
    const VueCote v = vue_cote();
    const gfx::Font f = police_etiquette();
    PoseEtiquettes pose = _pose_vue(V, TITRE_COTE, disposition.haut_titre_cote, v.m_x, v.plot_y, v.m_y, false);
    const int haut = v.m_y - v.h_s / 2, bas = v.m_y + v.h_s / 2;
    const int tete = hr_u(14);  // the arrowheads' reach
    const double m = e.point(v.m_x, 0).x;
    // The section's edge and every arrow's reach, then a value at the end of
    // the top row of arrows (above the section) and one at the end of the
    // bottom row (below it), or beside them.
    const auto valeurs = [&](int lg_haut, int lg_bas, const std::string& lh, const std::string& lb, Couleur ch,
                             Couleur cb) {
        const int g = std::min({v.m_x + lg_haut, v.m_x + lg_bas, v.m_x}) - tete;
        const int d = std::max({v.m_x + lg_haut, v.m_x + lg_bas, v.m_x}) + tete;
        pose.eviter(e.rect(g, haut - tete, d, bas + tete));
        const gfx::Point th = gfx::text_size(f, lh), tb = gfx::text_size(f, lb);
        const PointF h = e.point(v.m_x + lg_haut, haut - tete), b = e.point(v.m_x + lg_bas, bas + tete);
        const double cote_d = V.x + d / double(SCALE_AA) + 2 * u;
        const double h_ext = lg_haut < 0 ? h.x : h.x - th.x, b_ext = lg_bas < 0 ? b.x - tb.x - u : b.x + u;
        // Beside the end of its arrow first, on its side of the section; then
        // beyond every arrow on that side; the other side of the axis last.
        const double g_ext = V.x + g / double(SCALE_AA) - 2 * u;
        const auto places = [&](double bout, double interieur, double w, bool gauche) {
            if (gauche)
                return std::vector<double>{bout, interieur, g_ext - w, std::min(g_ext, m - 28 * u) - w,
                                           m - w - 4 * u, m + 4 * u, m + 12 * u};
            return std::vector<double>{bout, interieur, cote_d, std::max(cote_d, m + 28 * u), m + 4 * u,
                                       m - w - 4 * u, m - w - 12 * u};
        };
        pose.poser(lh,
                   coins(places(h_ext, lg_haut < 0 ? h.x : h.x - th.x, th.x, lg_haut < 0),
                         {h.y - th.y - 2 * u, h.y - 2 * th.y - 4 * u, e.point(0, haut).y - th.y / 2.0}),
                   ch);
        pose.poser(lb,
                   coins(places(b_ext, lg_bas < 0 ? b.x : b.x - tb.x, tb.x, lg_bas < 0),
                         {b.y + 2 * u, b.y + tb.y + 4 * u, e.point(0, bas).y - tb.y / 2.0}),
                   cb);
    };

    if (totale_actif) {
        const auto& t = resultats.totale;
        pose.fond({e.point(v.m_x, haut), e.point(v.m_x + v.p_haut, haut), e.point(v.m_x + v.p_bas, bas),
                   e.point(v.m_x, bas)},
                  palette::ZONE_TOTALE);
        // The neutral axis's line across the view, and its height named on
        // the left, where the top's tension leaves the most room; a section
        // in tension throughout says so there.
        std::optional<std::string> axe;
        double y_axe = e.point(0, v.m_y).y;
        if (t.axe_neutre) {
            y_axe = e.point(0, v.m_y - *t.axe_neutre / params.h * v.h_s).y;
            pose.eviter({{e.point(v.plot_x, 0).x, y_axe}, {V.right() - 62 * u, y_axe}}, u);
            axe = core::tr("axe neutre : y = ") + gfx::generale(gfx::arrondi(*t.axe_neutre, 2), 4) + gfx::unite("mm");
        } else if (t.bas > 0 && t.haut > 0) {
            axe = N_("section entièrement tendue");
        } else if (t.bas < 0 && t.haut < 0) {
            axe = N_("section entièrement comprimée");
        }
        // The larger of the fibres' stresses is σmax, at the top or the bottom.
        const bool haut_max = t.haut >= t.bas;
        valeurs(v.p_haut, v.p_bas, std::string(haut_max ? "σmax = " : "σmin = ") + mpa(t.haut),
                std::string(haut_max ? "σmin = " : "σmax = ") + mpa(t.bas), palette::TOTALE, palette::TOTALE);
        if (axe) {
            // On the side the stresses leave free: the left, unless they all
            // point there (a section in compression throughout).
            const gfx::Point ta = gfx::text_size(f, *axe);
            const bool droite = t.haut < 0 && t.bas < 0;
            const double x0 = droite ? V.right() - ta.x - 8 * u : V.x + 8 * u, x1 = droite ? m + 8 * u : m - ta.x - 8 * u;
            const std::vector<double> ys{y_axe - ta.y - 4 * u, y_axe + 4 * u, y_axe - 2 * ta.y - 6 * u};
            std::vector<Point> c = coins({x0, x1}, ys);
            // Then the other side, where a narrow view leaves that one too short.
            for (const Point& p : coins({droite ? m - ta.x - 8 * u : V.right() - ta.x - 8 * u, droite ? V.x + 8 * u : m + 8 * u}, ys))
                c.push_back(p);
            // Last, in the view's bottom corners, under the stresses, or its top left.
            for (const Point& p : coins({V.x + 8 * u, V.right() - ta.x - 8 * u}, {V.bottom() - ta.y - 6 * u}))
                c.push_back(p);
            for (const Point& p : coins({V.x + 8 * u}, {V.y + 8 * u, V.y + ta.y + 12 * u})) c.push_back(p);
            pose.poser(*axe, c, palette::GRIS_REPERE);
        }
        return pose.etiquettes;
    }
    pose.fond({e.point(v.m_x, haut), e.point(v.m_x + v.p_f, haut), e.point(v.m_x - v.p_f, bas), e.point(v.m_x, bas)},
              palette::FLEXION);
    pose.fond({e.point(v.m_x, haut), e.point(v.m_x + v.p_N, haut), e.point(v.m_x + v.p_N, bas), e.point(v.m_x, bas)},
              palette::AXIAL);
    // Bending above the top, named, at the end of its arrow and on its side
    // (tension right, compression left); axial below the foot, on its own
    // arrows' side, away from the bottom's bending when it can.
    const auto bout = [](int a, int b) { return a >= 0 ? std::max({a, b, 0}) : std::min({a, b, 0}); };
    valeurs(bout(v.p_f, v.p_N), bout(v.p_N, -v.p_f), "σf = " + mpa(resultats.sigma_f), "σN = " + mpa(resultats.sigma_N),
            palette::CHARGE_1, palette::CHARGE_2);
    return pose.etiquettes;
}

std::vector<Etiquette> Section::_etiquettes_face() const {
    const double u = core::u();
    const gfx::Rect& F = disposition.rect_graphe_torseur_2;
    const Ecran e{F};
    const VueFace v = vue_face();
    const gfx::Font f = police_etiquette();
    PoseEtiquettes pose = _pose_vue(F, TITRE_FACE, disposition.haut_titre_face, v.x_sec, v.plot_y, v.m_y, true);
    const int haut = v.m_y - v.h_s / 2, bas = haut + v.h_s;
    // The section, its arrows inside, the diagram's base line and the dashes
    // that carry the section's edges to it.
    pose.eviter(e.rect(v.x_sec - v.b_s / 2 - hr_u(4), haut - hr_u(4), v.x_d + hr_u(3), bas + hr_u(4)));
    // The diagram: its area, its outline and its lines across.
    const std::vector<Point> contour = contour_cisaillement();
    std::vector<PointF> bord, zone;
    for (const Point& p : contour) zone.push_back(e.point(p.x, p.y));
    bord.assign(zone.begin() + 1, zone.end() - 1);
    // Its lines across are its area's texture: a label may stand on them,
    // on its halo, but not across its outline.
    if (resultats.tau != 0) {
        pose.fond(zone, palette::FLEXION);
        pose.eviter(bord, 1.5 * u);
    }
    const double xd = e.point(v.x_d, 0).x, yh = e.point(0, haut).y, yb = e.point(0, bas).y, ym = e.point(0, v.m_y).y;
    // The shear's values are its size; its way is the arrows' in the section.
    const std::string moyenne = core::tr("τ moyenne = ") + mpa(std::abs(resultats.tau));
    const gfx::Point tm = gfx::text_size(f, moyenne);
    const double xm = e.point(v.x_d + v.q_moy, 0).x;
    if (parabolique_actif) {
        // The peak beside its tip, or over or under the diagram; the mean at
        // its dashed line's foot, or its top.
        const std::string pic = "τmax = " + mpa(std::abs(resultats.tau_max));
        const gfx::Point tp = gfx::text_size(f, pic);
        const double xp = e.point(v.x_d + v.q_max, 0).x;
        pose.eviter({{xm, yh}, {xm, yb}}, u);
        // Level with the parabola's tip: right of it, or inside the diagram
        // short of the mean's line, on the lines across; never at the
        // diagram's edges, where τ is 0 and the mean's line ends.
        std::vector<Point> places_pic = coins({xp + 6 * u, xm - tp.x - 8 * u}, {ym - tp.y / 2.0});
        for (const Point& p : coins({xm - tp.x - 8 * u}, {ym - tp.y - 6 * u, ym + 6 * u})) places_pic.push_back(p);
        pose.poser(pic, places_pic, palette::CHARGE_1);
        pose.poser(moyenne,
                   coins({xm - tm.x / 2.0, xm - tm.x, xm + 4 * u, xd + 4 * u},
                         {yb + 4 * u, yh - tm.y - 4 * u, yb - tm.y - 4 * u, yh + 4 * u}),
                   palette::GRIS_REPERE);
    } else {
        pose.poser(moyenne,
                   coins({xm + 6 * u, xm - tm.x, xd + 4 * u},
                         {ym - tm.y / 2.0, yh - tm.y - 4 * u, yb + 4 * u, yh + 4 * u}),
                   palette::CHARGE_1);
    }
    return pose.etiquettes;
}

}  // namespace scenes
