// The cantilever's three graphs, each drawn on its HR image and averaged down.
#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "scenes/console/console.h"
#include "scenes/graphes.h"

namespace scenes {

namespace mc = mechanics::console;
using gfx::Point;

void Console::_draw_graphe_deforme(gfx::Image& surface, const Resultats& r) {
    const gfx::Rect& G = rect_graphe_deforme;
    const Marges m = MARGES_DEFORME;
    gfx::HrImage surf_hr = _creer_surf_hr(G);
    gfx::Image& hr_img = surf_hr;

    const double u = core::u();
    const int plot_h = _hr(G.h - (m.b + m.h) * u);
    const int o_x = hr_u(m.g), o_y = _hr(G.h / 2);
    const int px_max = _hr(G.w - 3 * m.g * u);
    const double L = params.l_poutre, L_f = params.position, F = params.intensite;
    const int px_beam = std::max(hr_u(30), int(px_max * L / slider_longueur->val_max));
    _ligne(hr_img, {o_x, o_y}, {o_x + px_beam, o_y}, core::palette::NOIR, hr_u(6));

    const double r_pos = std::min(L_f / L, 1.0);
    draw_fleche_bas(hr_img, o_x + int(px_beam * r_pos), pointe_charge(o_y),
                    fleche_charge(F / slider_intensite->val_max, core::palette::CHARGE_1));

    // Deformed shape: 10 mm is half the plot height until a larger deflection rescales it.
    const std::vector<double> v = mc::deflexions(params, r.materiau.E * r.section.Igz);
    const int i_max = mechanics::indice_max(v);
    fleche = v[i_max];
    const double def_max = echelle_plancher(Y_PLANCHER_FLECHE, fleche);
    std::vector<Point> pts;
    pts.reserve(v.size());
    int y_bas = o_y;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = double(i) / (v.size() - 1);
        const Point p{o_x + int(t * px_beam), o_y + int(std::floor(v[i] / def_max * plot_h / 2))};
        pts.push_back(p);
        y_bas = std::max(y_bas, p.y);
    }
    _courbe_arrondie(hr_img, pts, C_COURBE, hr_u(6));
    _repere_fleche(hr_img, pts[i_max].x, o_y, y_bas);

    axe_repere_x(hr_img, _hr(G.w - 50 * u), o_y);
    axe_repere_y(hr_img, o_x, o_y);
    _blit_surf_hr(surf_hr, surface, G);

    // The clamp's right edge meets the beam's clamped end, centred on its axis.
    gfx::blit(surface, _img_encastrement, G.x + int(m.g * u) - _img_encastrement.width(),
              G.y + G.h / 2 - _img_encastrement.height() / 2);
}

namespace {

// A diagram hanging below its axis: the cantilever's values are never positive.
void draw_diagramme(gfx::Image& surface, const gfx::Rect& T, const Courbe& c, double echelle, double extreme,
                    const std::string& label, double L, const gfx::Font& font_axe) {
    Diagramme d(T, Diagramme::Zero::Haut, echelle, L);
    d.courbe(c, SceneBase::C_ZONE_BLEUE, SceneBase::C_COURBE);
    d.axes();
    const double M = core::marge();
    gfx::draw_text(surface, font_axe, "x", int(T.right() - 1.7 * M), int(T.y + 0.5 * M), SceneBase::C_TEXTE);
    d.ligne_extreme(extreme, label, Diagramme::Cote::Droite);
    d.composer(surface);
}

}  // namespace

void Console::_draw_graphe_torseur_1(gfx::Image& surface) const {
    const double F = params.intensite;
    const Courbe c = mechanics::echantillonner([&p = params](double x) { return mc::effort_tranchant(p, x); },
                                               params.l_poutre);
    draw_diagramme(surface, torseurs.graphe_1, c, echelle_plancher(Y_PLANCHER_TY, F), -F, gfx::fixe(-F, 0) + " N",
                   params.l_poutre, font_axe);
}

void Console::_draw_graphe_torseur_2(gfx::Image& surface) const {
    const double M_enc = mc::moment_encastrement(params);
    const Courbe c = mechanics::echantillonner([&p = params](double x) { return mc::moment_flechissant(p, x); },
                                               params.l_poutre);
    draw_diagramme(surface, torseurs.graphe_2, c, echelle_plancher(Y_PLANCHER_MFZ, M_enc), -M_enc,
                   gfx::fixe(-M_enc / 1000, 0) + " N.m", params.l_poutre, font_axe);
}

}  // namespace scenes
