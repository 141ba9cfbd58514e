// The cantilever's three graphs, each drawn on its HR image and averaged down.
#include <algorithm>
#include <cmath>
#include <functional>

#include "gfx/number_format.h"
#include "scenes/console/console.h"

namespace scenes {

namespace mc = mechanics::console;
using gfx::Point;

namespace {

const Couleur GRIS_REPERE{100, 100, 100};
const Couleur BLEU_NIVEAU{150, 150, 200};

// Dashes of hr(8) along a vertical or horizontal run, from a to b (a < b).
void pointilles(gfx::Image& hr_img, bool vertical, int fixe, int a, int b, int pas_vide, Couleur c, int epaisseur) {
    const int tiret = SceneBase::hr4(8);
    for (int v = a; v < b; v += tiret + pas_vide) {
        const int fin = std::min(v + tiret, b);
        if (vertical)
            SceneBase::_ligne(hr_img, {fixe, v}, {fixe, fin}, c, epaisseur);
        else
            SceneBase::_ligne(hr_img, {v, fixe}, {fin, fixe}, c, epaisseur);
    }
}

// A diagram hanging below its axis: the values are never positive.
struct Diagramme {
    std::function<double(double)> valeur;  // x -> Ty or Mfz
    double echelle;                        // value filling the plot height
    double niveau;                         // magnitude of the extreme, marked by the dashed line
    std::string label;
    bool tick_fin;                         // extra tick across the axis at the beam's end
};

}  // namespace

void Console::_draw_graphe_deforme(gfx::Image& surface, const Resultats& r) {
    const gfx::Rect& G = rect_graphe_deforme;
    gfx::HrImage surf_hr = _creer_surf_hr(G);
    gfx::Image& hr_img = surf_hr;
    const auto hr = SceneBase::hr4;

    const int plot_h = hr(G.h - 15 - 25);
    const int o_x = hr(40), o_y = hr(G.h / 2);
    const int px_max = hr(G.w - 3 * 40);
    const double L = params.l_poutre, L_f = params.position, F = params.intensite;
    const int px_beam = std::max(hr(30), int(px_max * L / slider_longueur->val_max));
    _ligne(hr_img, {o_x, o_y}, {o_x + px_beam, o_y}, NOIR, hr(6));

    // The load arrow fades in up to 35 % of the largest load, then lengthens.
    const double r_F = F / slider_intensite->val_max;
    const double r_pos = std::min(L_f / L, 1.0);
    const int alpha = int(80 + 175 * r_F / 0.35);
    Couleur fleche_c{212, 0, 0, 255};
    int l_a = hr(30);
    if (r_F <= 0.35)
        fleche_c.a = alpha;
    else
        l_a = int(hr(30) + hr(100) * (r_F - 0.35));
    const int w = std::max(hr(4), int(hr(4) + hr(4) * (r_F - 0.35)));
    const int t = std::max(hr(4), int(hr(4) + hr(2) * r_F));
    const int x_a = o_x + int(px_beam * r_pos), y_b = o_y - 10;
    gfx::fill_polygon(hr_img, std::vector<gfx::PointF>{{double(x_a), double(y_b)}, {x_a - 1.2 * t, double(y_b - 2 * t)}, {x_a + 1.2 * t, double(y_b - 2 * t)}},
                      gfx::pack(fleche_c));
    _ligne(hr_img, {x_a, y_b - l_a}, {x_a, y_b - t}, fleche_c, w);

    // Deformed shape: 10 mm is half the plot height until a larger deflection rescales it.
    const std::vector<double> v = mc::deflexions(params, r.E * r.Igz);
    const int i_max = mc::indice_max(v);
    fleche = v[i_max];
    const double def_max = std::max(Y_PLANCHER_FLECHE, std::abs(fleche));
    std::vector<Point> pts;
    pts.reserve(v.size());
    int y_low = o_y;
    for (int i = 0; i <= mc::N_ECHANTILLONS; ++i) {
        const int px = o_x + int((double(i) / mc::N_ECHANTILLONS) * px_beam);
        const int py = o_y + int(std::floor(v[i] / def_max * plot_h / 2));
        pts.push_back({px, py});
        y_low = std::max(y_low, py);
    }
    const int ep = hr(6);
    gfx::draw_polyline(hr_img, pts, gfx::pack(C_COURBE), ep);
    gfx::fill_circle(hr_img, pts.front().x, pts.front().y, ep / 2, gfx::pack(C_COURBE));
    gfx::fill_circle(hr_img, pts.back().x, pts.back().y, ep / 2, gfx::pack(C_COURBE));

    if (y_low > o_y) pointilles(hr_img, true, pts[i_max].x, o_y, y_low, hr(8), GRIS_REPERE, hr(2));

    axe_repere_x(hr_img, hr(G.w - 20 - 30), o_y, hr);
    axe_repere_y(hr_img, o_x, o_y, hr);
    _blit_surf_hr(surf_hr, surface, G);

    gfx::blit(surface, _img_encastrement, G.x + 40 - _img_encastrement.width(),
              G.y + G.h / 2 - _img_encastrement.height() / 2);
}

namespace {

void draw_diagramme(gfx::Image& surface, const gfx::Rect& T, const Diagramme& d, double L, const gfx::Font& font_axe) {
    const auto hr = SceneBase::hr4;
    const double M = core::marge();
    gfx::HrImage surf_hr = SceneBase::_creer_surf_hr(T);
    gfx::Image& hr_img = surf_hr;
    const int plot_x = hr(15), plot_y = hr(25), plot_w = hr(T.w - 15 - 25), plot_h = hr(T.h - 15 - 25);
    const auto vers_pixel = [&](double x, double y) {
        return Point{plot_x + int(x / L * plot_w), plot_y - int(y / d.echelle * plot_h)};
    };
    std::vector<Point> pts;
    pts.reserve(mc::N_ECHANTILLONS + 1);
    for (int i = 0; i <= mc::N_ECHANTILLONS; ++i) {
        const double x = (double(i) / mc::N_ECHANTILLONS) * L;
        pts.push_back(vers_pixel(x, d.valeur(x)));
    }
    SceneBase::_draw_courbe_zone(hr_img, pts, vers_pixel, L, SceneBase::C_ZONE_BLEUE, SceneBase::C_COURBE, hr);
    SceneBase::_draw_axes(hr_img, plot_x, plot_y, plot_w, plot_h, plot_y, 25, hr);
    gfx::draw_text(surface, font_axe, "x", int(T.right() - 1.7 * M), int(T.y + 0.5 * M), SceneBase::C_TEXTE);
    if (d.tick_fin)
        gfx::draw_line(hr_img, {plot_x + plot_w, plot_y - hr(4)}, {plot_x + plot_w, plot_y + hr(4)},
                       gfx::pack(SceneBase::NOIR), hr(2));

    const int y_ref = plot_y + int(d.niveau / d.echelle * plot_h);
    const gfx::Font f{hr(16 * core::u()), false};
    pointilles(hr_img, false, y_ref, plot_x, plot_x + plot_w, hr(6), BLEU_NIVEAU, hr(1));
    const gfx::Point taille = gfx::text_size(f, d.label);
    gfx::draw_text(hr_img, f, d.label, plot_x + plot_w - hr(17) - taille.x, y_ref - taille.y - hr(2), BLEU_NIVEAU);
    SceneBase::_blit_surf_hr(surf_hr, surface, T);
}

}  // namespace

void Console::_draw_graphe_torseur_1(gfx::Image& surface) const {
    const double F = params.intensite;
    draw_diagramme(surface, rect_graphe_torseur_1,
                   {[&p = params](double x) { return mc::effort_tranchant(p, x); }, std::max(F, Y_PLANCHER_TY), F,
                    gfx::fixe(F, 0).insert(0, 1, '-') + " N", false},
                   params.l_poutre, font_axe);
}

void Console::_draw_graphe_torseur_2(gfx::Image& surface) const {
    const double M_enc = mc::moment_encastrement(params);
    draw_diagramme(surface, rect_graphe_torseur_2,
                   {[&p = params](double x) { return mc::moment_flechissant(p, x); }, std::max(M_enc, Y_PLANCHER_MFZ), M_enc,
                    gfx::fixe(M_enc / 1000, 0).insert(0, 1, '-') + " N.m", true},
                   params.l_poutre, font_axe);
}

}  // namespace scenes
