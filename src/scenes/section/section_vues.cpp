// SPDX-License-Identifier: GPL-3.0-or-later
// The Section scene's three pictures: the loaded beam, the section seen from
// the side with its normal stresses, and from the front with its shear stress.
#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "scenes/section/section.h"

namespace scenes {

using gfx::Point;
using gfx::PointF;
namespace palette = core::palette;

double inter_sigmo(double val, double max_in, double max_out, double expo) {
    const double s = 5.3 * val / max_in;
    return gfx::arrondi(1 / (1 + std::exp(-expo * s)) - 0.5, 2) * 2 * max_out;
}

void Section::_draw_graphe_deforme(gfx::Image& surface) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const Resultats& r = resultats;
    GrapheHr graphe(surface, G);
    gfx::Image& img = graphe.img();
    const double u = core::u(), M = core::marge(), L = std::max(params.l_poutre, 1.0);
    const int o_x = _hr(4 * M), o_y = _hr(G.h / 2);
    // The longest beam leaves room for the axial force's longest arrow, head
    // included, beyond its end and short of the x axis's arrow.
    const FlecheCharge plus_longue = fleche_charge(1, palette::CHARGE_2);
    const int px_full = _hr(G.w - 50 * u) - hr_u(3) - hr_u(6) - o_x - hr_u(8) - plus_longue.longueur - 2 * plus_longue.tete;
    const int px_beam = std::max(hr_u(30), int(px_full * L / r.longueur_max));
    const int x_end = o_x + px_beam;
    _ligne(img, {o_x, o_y}, {x_end, o_y}, palette::NOIR, hr_u(6));
    axe_repere_x(img, _hr(G.w - 50 * u), o_y);
    axe_repere_y(img, o_x, o_y);

    // The studied section, across the beam.
    const int x_s = o_x + int(px_beam * params.position_x / L);
    _ligne(img, {x_s, o_y - hr_u(7)}, {x_s, o_y + hr_u(7)}, palette::NOIR, hr_u(4));
    const int x_T = o_x + int(px_beam * std::min(params.position_et / L, 1.0));
    draw_fleche_bas(img, x_T, pointe_charge(o_y),
                    fleche_charge(params.intensite_et / r.et_max, palette::CHARGE_1));
    draw_fleche_droite(img, x_end + hr_u(8), o_y,
                       fleche_charge(params.intensite_en / r.en_max, palette::CHARGE_2));
    graphe.composer();
    gfx::blit(surface, _img_encastrement, G.x + int(4 * M) - _img_encastrement.width(),
              G.y + G.h / 2 - _img_encastrement.height() / 2);
}

Section::Vue Section::vue(const gfx::Rect& rect) const {
    const double u = core::u();
    const Marges m = MARGES_VUES;
    Vue v{};
    v.plot_x = hr_u(m.g);
    v.plot_y = hr_u(m.h);
    v.plot_w = _hr(rect.w - (m.g + m.d) * u);
    v.plot_h = _hr(rect.h - (m.b + m.h) * u);
    v.m_x = v.plot_w / 2 + v.plot_x;
    v.m_y = v.plot_h / 2 + v.plot_y;
    // The whole plot height stands for the sliders' largest dimension: the
    // drawn section keeps the real one's proportions.
    v.h_s = std::max(hr_u(20), int(v.plot_h * params.h / resultats.hauteur_max));
    v.b_s = std::max(hr_u(20), int(v.plot_h * params.b / resultats.largeur_max));
    const double sf = resultats.sigma_f, sN = resultats.sigma_N, t = resultats.tau;
    const double c_cote = std::max({sN, sf, PLANCHER_COTE}), c_face = std::max(t, PLANCHER_FACE);
    v.p_f = int(std::floor(sf / c_cote * v.plot_w / 2));
    v.p_N = int(std::floor(sN / c_cote * v.plot_w / 2));
    v.q = int(std::floor(t / c_face * v.plot_h / 3));
    return v;
}

namespace {

// A horizontal stress arrow from the section line to x, its head sized by the arrow's length.
void fleche_contrainte(gfx::Image& img, int m_x, int y, int longueur, int demi_plot, Couleur c) {
    const int x = m_x + longueur;
    _ligne(img, {m_x, y}, {x - int(std::floor(longueur / 30.0)), y}, c, hr_u(2));
    const double k = inter_sigmo(longueur, demi_plot, 50 * core::u(), 3);
    gfx::fill_polygon(img, std::vector<PointF>{{double(x), double(y)}, {x - 2 * k, y + k / 1.5}, {x - 2 * k, y - k / 1.5}}, c);
}

}  // namespace

std::vector<Etiquette> Section::_etiquettes_vues() const {
    const double u = core::u();
    std::vector<Etiquette> toutes;
    const gfx::Font f = police_etiquette();
    const auto label = [](double mpa) { return gfx::generale(mpa, 3) + " MPa"; };
    // HR rectangles of a view, on the frame.
    const auto ecran = [](const gfx::Rect& R, double x0, double y0, double x1, double y1) {
        return gfx::Rect::of(R.x + x0 / SCALE_AA, R.y + y0 / SCALE_AA, (x1 - x0) / SCALE_AA, (y1 - y0) / SCALE_AA);
    };
    const auto pf = [](const gfx::Rect& R, double x, double y) { return gfx::PointF{R.x + x / SCALE_AA, R.y + y / SCALE_AA}; };
    // Places beside an HR anchor: each x with each y, in that order.
    const auto coins = [](std::initializer_list<double> xs, std::initializer_list<double> ys) {
        std::vector<gfx::Point> c;
        for (double y : ys)
            for (double x : xs) c.push_back({int(std::floor(x)), int(std::floor(y))});
        return c;
    };
    // The view's title in its corner; the y axis's arrow and letter above
    // the plot, and the x or z arrow on its side.
    const auto titre = [&](PoseEtiquettes& pose, const char* texte, int haut) {
        const gfx::Point t = gfx::text_size(_font_label, texte);
        pose.eviter(gfx::Rect(int(disposition.droite_titres) - t.x, haut, t.x, t.y));
    };
    const auto triades = [&](PoseEtiquettes& pose, const gfx::Rect& R, const Vue& v, bool z) {
        pose.eviter(ecran(R, v.m_x - hr_u(8), v.plot_y - hr_u(46), v.m_x + hr_u(24), v.plot_y - hr_u(8)));
        if (z)
            pose.eviter(ecran(R, hr_u(50) - hr_u(52), v.m_y - hr_u(8), hr_u(50) + hr_u(2), v.m_y + hr_u(24)));
        else
            pose.eviter(ecran(R, _hr(R.w - 50 * u) - hr_u(2), v.m_y - hr_u(8), _hr(R.w - 50 * u) + hr_u(52),
                              v.m_y + hr_u(24)));
    };

    {  // Side view: the section's edge, the bending and axial arrows.
        const gfx::Rect& V = disposition.rect_graphe_torseur_1;
        const Vue v = vue(V);
        const int haut = v.m_y - v.h_s / 2, bas = v.m_y + v.h_s / 2;
        PoseEtiquettes pose(gfx::Rect(V.x + 2, V.y + 2, V.w - 4, V.h - 4), 1.5 * u);
        triades(pose, V, v, false);
        titre(pose, TITRE_COTE, disposition.haut_titre_cote);
        const int tete = hr_u(14);  // the arrowheads' reach
        const int g = std::min(v.m_x - v.p_f, v.m_x) - tete, d = std::max({v.m_x + v.p_f, v.m_x + v.p_N, v.m_x}) + tete;
        pose.eviter(ecran(V, g, haut - tete, d, bas + tete));
        pose.fond({pf(V, v.m_x, haut), pf(V, v.m_x + v.p_f, haut), pf(V, v.m_x - v.p_f, bas), pf(V, v.m_x, bas)},
                  palette::FLEXION);
        pose.fond({pf(V, v.m_x, haut), pf(V, v.m_x + v.p_N, haut), pf(V, v.m_x + v.p_N, bas), pf(V, v.m_x, bas)},
                  palette::AXIAL.alpha(120));
        const std::string lf = label(resultats.sigma_f), ln = label(resultats.sigma_N);
        const gfx::Point tf = gfx::text_size(f, lf), tn = gfx::text_size(f, ln);
        const gfx::PointF h = pf(V, v.m_x + v.p_f, haut - tete), b = pf(V, v.m_x + v.p_N, bas + tete);
        const double cote_d = V.x + d / double(SCALE_AA) + 2 * u, m = V.x + v.m_x / double(SCALE_AA);
        // Bending, above the section's top, at the end of its top arrow.
        pose.poser(lf,
                   coins({h.x - tf.x, h.x, m + 4 * u, m - tf.x - 4 * u, cote_d},
                         {h.y - tf.y, h.y - 2 * tf.y - 2 * u, V.y + (haut / double(SCALE_AA)) - tf.y / 2.0}),
                   palette::ZONE_ROSE);
        // Axial, below the section's foot, at the end of its arrows.
        pose.poser(ln,
                   coins({b.x + u, b.x - tn.x, m + 4 * u, m - tn.x - 4 * u, cote_d},
                         {b.y, b.y + tn.y + 2 * u, V.y + (bas / double(SCALE_AA)) - tn.y / 2.0}),
                   palette::AXIAL);
        toutes.insert(toutes.end(), pose.etiquettes.begin(), pose.etiquettes.end());
    }
    {  // Front view: the section's outline, the shear arrows hanging from it.
        const gfx::Rect& F = disposition.rect_graphe_torseur_2;
        const Vue v = vue(F);
        const int g = v.m_x - v.b_s / 2, d = v.m_x + v.b_s / 2, haut = v.m_y - v.h_s / 2, bas = v.m_y + v.h_s / 2;
        PoseEtiquettes pose(gfx::Rect(F.x + 2, F.y + 2, F.w - 4, F.h - 4), 1.5 * u);
        triades(pose, F, v, true);
        titre(pose, TITRE_FACE, disposition.haut_titre_face);
        pose.eviter(ecran(F, g - hr_u(4), haut - hr_u(4), d + hr_u(4), bas + v.q + hr_u(4)));
        if (resultats.tau != 0)
            pose.fond({pf(F, g, haut), pf(F, d, haut), pf(F, d, bas + v.q), pf(F, g, bas + v.q)}, palette::FLEXION);
        const std::string lt = label(resultats.tau);
        const gfx::Point tt = gfx::text_size(f, lt);
        const gfx::PointF bd = pf(F, d + hr_u(6), bas + v.q), bg = pf(F, g - hr_u(6), bas + v.q);
        pose.poser(lt, coins({bd.x, bg.x - tt.x}, {bd.y - tt.y, bd.y + 2 * u, pf(F, 0, haut).y}), palette::ZONE_ROSE);
        toutes.insert(toutes.end(), pose.etiquettes.begin(), pose.etiquettes.end());
    }
    return toutes;
}

void Section::_draw_graphe_torseur_1(gfx::Image& surface) const {
    const gfx::Rect& V = disposition.rect_graphe_torseur_1;
    GrapheHr graphe(surface, V);
    gfx::Image& img = graphe.img();
    const Vue v = vue(V);
    const int haut = v.m_y - v.h_s / 2, bas = v.m_y + v.h_s / 2;

    // Bending: tension on top to the right, compression below to the left.
    draw_polygon_alpha(img, palette::FLEXION, {{v.m_x, haut}, {v.m_x + v.p_f, haut}, {v.m_x - v.p_f, bas}, {v.m_x, bas}});
    // Axial: uniform over the height.
    draw_polygon_alpha(img, palette::AXIAL.alpha(120), {{v.m_x, haut}, {v.m_x + v.p_N, haut}, {v.m_x + v.p_N, bas}, {v.m_x, bas}});
    // The section seen edge-on.
    const int dx = hr_u(1.5);
    _ligne(img, {v.m_x - dx, haut}, {v.m_x - dx, bas}, palette::NOIR, hr_u(3));
    axe_repere_x(img, _hr(V.w - 50 * core::u()), v.m_y);
    axe_repere_y(img, v.m_x, v.plot_y + hr_u(40));

    const int n = std::max(1, v.h_s / hr_u(50));
    if (resultats.sigma_f != 0)
        for (int j = 0; j <= n; ++j) {
            const int delta = int(v.p_f - 2.0 * v.p_f * j / n);
            fleche_contrainte(img, v.m_x, int(v.m_y + v.h_s * (-0.5 + double(j) / n)), delta, v.plot_w / 2, palette::CHARGE_1);
        }
    // One row more than the bending arrows, so the two rows do not coincide.
    for (int i = 0; i <= n + 1; ++i)
        fleche_contrainte(img, v.m_x, int(v.m_y + v.h_s * (-0.5 + double(i) / (n + 1))), v.p_N, v.plot_w / 2,
                          palette::CHARGE_2);
}

void Section::_draw_graphe_torseur_2(gfx::Image& surface) const {
    const gfx::Rect& F = disposition.rect_graphe_torseur_2;
    GrapheHr graphe(surface, F);
    gfx::Image& img = graphe.img();
    const Vue v = vue(F);
    const int g = v.m_x - v.b_s / 2, d = v.m_x + v.b_s / 2, haut = v.m_y - v.h_s / 2, bas = v.m_y + v.h_s / 2;
    gfx::draw_polyline(img, {{g, haut}, {d, haut}, {d, bas}, {g, bas}, {g, haut}}, palette::NOIR, hr_u(3));
    axe_repere_y(img, v.m_x, v.plot_y + hr_u(40));
    axe_repere_z(img, hr_u(50), v.m_y);

    const double t = resultats.tau;
    if (t != 0) draw_polygon_alpha(img, palette::FLEXION, {{g, haut}, {d, haut}, {d, bas + v.q}, {g, bas + v.q}});
    if (t != 0) {
        // Longer arrows, fewer rows.
        const int n_x = std::max(1, v.b_s / (hr_u(15) + hr_u(2))), n_y = std::max(1, v.h_s / (hr_u(15) + v.q));
        const double k = v.q;
        for (int i = 0; i <= n_x; ++i)
            for (int j = 0; j <= n_y; ++j) {
                const Point p1{int(g + double(i) / n_x * v.b_s), int(v.m_y + v.h_s * (-0.5 + double(j) / n_y))};
                const Point p2{p1.x, p1.y + v.q};
                _ligne(img, p1, p2, palette::CHARGE_1, hr_u(2));
                gfx::fill_polygon(img, std::vector<PointF>{{double(p2.x), p2.y + k / 10}, {p2.x - k / 15, p2.y - k / 10}, {p2.x + k / 15, p2.y - k / 10}},
                                  palette::CHARGE_1);
            }
    }
}

}  // namespace scenes
