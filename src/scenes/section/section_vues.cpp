// SPDX-License-Identifier: GPL-3.0-or-later
// The Section scene's two stress views: the section seen from the side with
// its normal stresses (bending and axial, or their sum with its neutral
// axis), and seen from the front with its shear (the mean, or the parabolic
// law beside it).
#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "scenes/section/section.h"

namespace scenes {

using gfx::Point;
using gfx::PointF;
namespace palette = core::palette;
namespace ms = mechanics::section;

double inter_sigmo(double val, double max_in, double max_out, double expo) {
    const double s = 5.3 * val / max_in;
    return gfx::arrondi(1 / (1 + std::exp(-expo * s)) - 0.5, 2) * 2 * max_out;
}

namespace {

// A stress drawn at a scale: the whole part of its share of the full
// length, the same either side of the section.
int longueur(double s, double echelle, int pleine) {
    const int l = int(std::floor(std::abs(s) / echelle * pleine));
    return s < 0 ? -l : l;
}

// A bending or axial stress's length, never a speck: drawn beside a far
// larger one on the view's one scale, it still shows at the shortest length
// an eye reads from afar, its label giving its value. (The sum's diagram
// keeps its exact lengths: its two ends meet at the neutral axis.)
int longueur_visible(double s, double echelle, int pleine) {
    const int l = longueur(s, echelle, pleine);
    if (s == 0 || std::abs(l) >= hr_u(6)) return l;
    return s < 0 ? -hr_u(6) : hr_u(6);
}

// A horizontal stress arrow from the section line to x, its head sized by the arrow's length.
void fleche_contrainte(gfx::Image& img, int m_x, int y, int lg, int demi_plot, Couleur c) {
    if (lg == 0) return;  // no stress, no arrow
    const int x = m_x + lg;
    _ligne(img, {m_x, y}, {x - int(std::floor(lg / 30.0)), y}, c, hr_u(2));
    // A head no longer than half its arrow: a short one still points its way.
    const double k = std::clamp(inter_sigmo(lg, demi_plot, 50 * core::u(), 3), -std::abs(lg) / 4.0, std::abs(lg) / 4.0);
    gfx::fill_polygon(img, std::vector<PointF>{{double(x), double(y)}, {x - 2 * k, y + k / 1.5}, {x - 2 * k, y - k / 1.5}}, c);
}

// The plot area of a view, inside its margins (HR).
template <class Vue>
void plot(Vue& v, const gfx::Rect& rect) {
    const double u = core::u();
    const Marges m = Section::MARGES_VUES;
    v.plot_x = hr_u(m.g);
    v.plot_y = hr_u(m.h);
    v.plot_w = _hr(rect.w - (m.g + m.d) * u);
    v.plot_h = _hr(rect.h - (m.b + m.h) * u);
    v.m_y = v.plot_h / 2 + v.plot_y;
}

}  // namespace

Section::VueCote Section::vue_cote() const {
    VueCote v{};
    plot(v, disposition.rect_graphe_torseur_1);
    const int decalage = hr_u(disposition.decalage_section_cote);
    v.m_x = v.plot_w / 2 + v.plot_x + decalage;
    // The plot's height but a label's room above and below stands for the
    // sliders' largest height: the fibres' values always find a place
    // beyond their rows of arrows.
    v.h_s = std::max(hr_u(20), int((v.plot_h - hr_u(36)) * params.h / resultats.hauteur_max));
    const Resultats& r = resultats;
    // A full arrow stops short of the x axis's arrow at the view's right
    // (it starts 50 from the edge, the plot ends 25 from it), either side.
    v.pleine = v.plot_w / 2 - hr_u(33) - decalage;
    v.p_f = longueur_visible(r.sigma_f, r.echelle_cote, v.pleine);
    v.p_N = longueur_visible(r.sigma_N, r.echelle_cote, v.pleine);
    v.p_haut = longueur(r.totale.haut, r.echelle_cote, v.pleine);
    v.p_bas = longueur(r.totale.bas, r.echelle_cote, v.pleine);
    return v;
}

Section::VueFace Section::vue_face() const {
    VueFace v{};
    plot(v, disposition.rect_graphe_torseur_2);
    // The drawn section keeps the real one's proportions, the plot height
    // standing for the sliders' largest dimension; its widest drawing stands
    // right of the z axis, the shear diagram right of that.
    // (In a presentation's wide, low view, the drawing keeps a share of
    // the width, so that the diagram and its value keep theirs.)
    const int cote = disposition.part_section_face > 0
                         ? std::min(v.plot_h, int(disposition.part_section_face * v.plot_w))
                         : v.plot_h;
    v.h_s = std::max(hr_u(20), int(cote * params.h / resultats.hauteur_max));
    v.b_s = std::max(hr_u(20), int(cote * params.b / resultats.largeur_max));
    v.x_sec = hr_u(70) + cote / 2;
    v.x_d = v.x_sec + cote / 2 + hr_u(25);
    // Room right of the diagram's tip for the parabola's peak value, level
    // with it, whether the parabola shows or not: the mean keeps its length
    // when the parabola appears beside it.
    const std::string pic = "τmax = " + gfx::generale(resultats.tau_max, 3) + gfx::unite("MPa");
    const int valeur = _hr(gfx::text_size(police_etiquette(), pic).x + 12 * core::u());
    v.pleine = std::max(hr_u(40), v.plot_x + v.plot_w - v.x_d - hr_u(12) - valeur);
    // The diagram reads the shear's size; its way is the arrows' inside the section.
    v.q_moy = longueur(std::abs(resultats.tau), resultats.echelle_face, v.pleine);
    v.q_max = longueur(std::abs(resultats.tau_max), resultats.echelle_face, v.pleine);
    return v;
}

void Section::_draw_graphe_torseur_1(gfx::Image& surface) const {
    const gfx::Rect& V = disposition.rect_graphe_torseur_1;
    const VueCote v = vue_cote();
    const int haut = v.m_y - v.h_s / 2, bas = v.m_y + v.h_s / 2;
    const int n = std::max(1, v.h_s / hr_u(50));
    // The arrows' rows, from the top fibre (j = 0) to the bottom one (j = n).
    const auto rang = [&](int j, int sur) { return int(v.m_y + v.h_s * (-0.5 + double(j) / sur)); };
    dessiner_hr(surface, V, [&](gfx::Image& img) {
        if (totale_actif) {
            // The sum, linear over the height: a trapezium, or two triangles
            // meeting at the neutral axis.
            draw_polygon_alpha(img, palette::ZONE_TOTALE,
                               {{v.m_x, haut}, {v.m_x + v.p_haut, haut}, {v.m_x + v.p_bas, bas}, {v.m_x, bas}});
            if (const auto& y0 = resultats.totale.axe_neutre) {
                const int y = int(v.m_y - *y0 / params.h * v.h_s);
                _pointilles(img, {v.plot_x, y}, {_hr(V.w - 62 * core::u()), y}, hr_u(8), hr_u(6),
                            palette::GRIS_REPERE, hr_u(2));
            }
        } else {
            // Bending: tension on top to the right, compression below to the left.
            draw_polygon_alpha(img, palette::FLEXION,
                               {{v.m_x, haut}, {v.m_x + v.p_f, haut}, {v.m_x - v.p_f, bas}, {v.m_x, bas}});
            // Axial: uniform over the height.
            draw_polygon_alpha(img, palette::AXIAL,
                               {{v.m_x, haut}, {v.m_x + v.p_N, haut}, {v.m_x + v.p_N, bas}, {v.m_x, bas}});
        }
        // The section seen edge-on.
        const int dx = hr_u(1.5);
        _ligne(img, {v.m_x - dx, haut}, {v.m_x - dx, bas}, palette::NOIR, hr_u(3));
        axe_repere_x(img, _hr(V.w - 50 * core::u()), v.m_y);
        axe_repere_y(img, v.m_x, v.plot_y + hr_u(40));

        if (totale_actif) {
            for (int j = 0; j <= n; ++j)
                fleche_contrainte(img, v.m_x, rang(j, n), int(v.p_haut + double(v.p_bas - v.p_haut) * j / n),
                                  v.pleine, palette::TOTALE);
            return;
        }
        if (resultats.sigma_f != 0)
            for (int j = 0; j <= n; ++j)
                fleche_contrainte(img, v.m_x, rang(j, n), int(v.p_f - 2.0 * v.p_f * j / n), v.pleine,
                                  palette::CHARGE_1);
        // The axial arrows halfway between the bending ones: neither row
        // ever hides the other, whichever is longer.
        if (resultats.sigma_N != 0)
            for (int i = 0; i < n; ++i)
                fleche_contrainte(img, v.m_x, rang(2 * i + 1, 2 * n), v.p_N, v.pleine, palette::CHARGE_2);
    });
}

std::vector<Point> Section::contour_cisaillement() const {
    const VueFace v = vue_face();
    const int haut = v.m_y - v.h_s / 2;
    std::vector<Point> c{{v.x_d, haut}};
    if (parabolique_actif) {
        constexpr int N = 48;
        for (int k = 0; k <= N; ++k) {
            const double y = params.h / 2 - params.h * k / N;  // from the top fibre down
            c.push_back({v.x_d + longueur(std::abs(ms::tau_parabolique(params, y)), resultats.echelle_face, v.pleine),
                         int(haut + double(v.h_s) * k / N)});
        }
    } else {
        c.push_back({v.x_d + v.q_moy, haut});
        c.push_back({v.x_d + v.q_moy, haut + v.h_s});
    }
    c.push_back({v.x_d, haut + v.h_s});
    return c;
}

void Section::_draw_graphe_torseur_2(gfx::Image& surface) const {
    const gfx::Rect& F = disposition.rect_graphe_torseur_2;
    const VueFace v = vue_face();
    const int g = v.x_sec - v.b_s / 2, d = v.x_sec + v.b_s / 2, haut = v.m_y - v.h_s / 2, bas = haut + v.h_s;
    const double t = resultats.tau;
    const std::vector<Point> contour = contour_cisaillement();
    // The lines across the diagram stop short of a value that stands on them.
    std::vector<std::pair<Point, Point>> hachures;
    for (const auto& [a, b] : hachures_cisaillement()) {
        std::vector<std::pair<int, int>> morceaux{{a.x, b.x}};
        for (const Etiquette& l : resultats.etiquettes) {
            const int marge = hr_u(3);
            const int g = _hr(l.boite.x - F.x) - marge, d = _hr(l.boite.right() - F.x) + marge;
            if (a.y < _hr(l.boite.y - F.y) - marge || a.y > _hr(l.boite.bottom() - F.y) + marge) continue;
            std::vector<std::pair<int, int>> reste;
            for (const auto& [x0, x1] : morceaux) {
                if (x1 <= g || x0 >= d) {
                    reste.push_back({x0, x1});
                    continue;
                }
                if (x0 < g) reste.push_back({x0, g});
                if (x1 > d) reste.push_back({d, x1});
            }
            morceaux = std::move(reste);
        }
        for (const auto& [x0, x1] : morceaux) hachures.push_back({{x0, a.y}, {x1, a.y}});
    }
    // Inside the section, the way the shear acts: as the force on the part
    // beyond it, down for T down, up for T up; each arrow as long as the
    // stress at its row allows.
    const int n_x = std::max(1, v.b_s / hr_u(18)), n_y = std::max(1, v.h_s / hr_u(22));
    const double pas_y = double(v.h_s) / n_y, a_max = std::min(pas_y * 0.7, double(hr_u(16)));
    dessiner_hr(surface, F, [&](gfx::Image& img) {
        // The shear diagram right of the section, along its height: its area,
        // lines across it every few pixels, its outline.
        if (t != 0) {
            draw_polygon_alpha(img, palette::FLEXION, contour);
            for (const auto& [a, b] : hachures) _ligne(img, a, b, palette::CHARGE_1, hr_u(1.5));
            _courbe_arrondie(img, {contour.begin() + 1, contour.end() - 1}, palette::CHARGE_1, hr_u(2));
            if (parabolique_actif)
                _pointilles(img, {v.x_d + v.q_moy, haut}, {v.x_d + v.q_moy, bas}, hr_u(8), hr_u(6),
                            palette::GRIS_REPERE, hr_u(2));
        }
        // Its base line, level with the section's edges.
        for (int y : {haut, bas})
            _pointilles(img, {d + hr_u(4), y}, {v.x_d, y}, hr_u(4), hr_u(4), palette::GRIS_REPERE, hr_u(1));
        _ligne(img, {v.x_d, haut}, {v.x_d, bas}, palette::NOIR, hr_u(2));

        gfx::draw_polyline(img, {{g, haut}, {d, haut}, {d, bas}, {g, bas}, {g, haut}}, palette::NOIR, hr_u(3));
        axe_repere_y(img, v.x_sec, v.plot_y + hr_u(40));
        axe_repere_z(img, hr_u(50), v.m_y);
        if (t == 0) return;
        for (int j = 0; j < n_y; ++j) {
            const double yc = haut + (j + 0.5) * pas_y;
            const double y_mm = params.h / 2 - params.h * (j + 0.5) / n_y;
            const double a = parabolique_actif ? a_max * ms::tau_parabolique(params, y_mm) / resultats.tau_max : a_max;
            if (a < hr_u(3)) continue;
            const int sens = t > 0 ? 1 : -1;  // down, or up
            for (int i = 0; i < n_x; ++i) {
                const int x = int(g + (i + 0.5) * v.b_s / n_x);
                const int y0 = int(yc - sens * a / 2), y1 = int(yc + sens * a / 2), k = std::max(hr_u(2.5), int(a / 4));
                _ligne(img, {x, y0}, {x, y1 - sens * k}, palette::CHARGE_1, hr_u(1.5));
                gfx::fill_polygon(img, std::vector<PointF>{{double(x), double(y1)}, {x - 0.7 * k, double(y1 - sens * (k + k / 2))}, {x + 0.7 * k, double(y1 - sens * (k + k / 2))}},
                                  palette::CHARGE_1);
            }
        }
    });
}

std::vector<std::pair<Point, Point>> Section::hachures_cisaillement() const {
    const VueFace v = vue_face();
    std::vector<std::pair<Point, Point>> h;
    if (resultats.tau == 0) return h;
    const int haut = v.m_y - v.h_s / 2, n = std::max(2, v.h_s / hr_u(10));
    for (int j = 1; j < n; ++j) {
        const double y_mm = params.h / 2 - params.h * j / n;
        const double s = std::abs(parabolique_actif ? ms::tau_parabolique(params, y_mm) : resultats.tau);
        const int q = longueur(s, resultats.echelle_face, v.pleine);
        const int y = int(haut + double(v.h_s) * j / n);
        if (q > hr_u(3)) h.push_back({{v.x_d + hr_u(1), y}, {v.x_d + q - hr_u(1), y}});
    }
    return h;
}

}  // namespace scenes
