// The pinned-pinned beam's three graphs, each drawn on its HR image and averaged down.
#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "scenes/bi_rotulee/bi_rot.h"

namespace scenes {

using gfx::Point;
namespace palette = core::palette;

void Bi_rot::_draw_graphe_deforme(gfx::Image& surface, const Courbes& k) {
    const gfx::Rect& G = rect_graphe_deforme;
    gfx::HrImage surf_hr = _creer_surf_hr(G);
    gfx::Image& img = surf_hr;
    const Repere r = _repere_deforme();
    const double dm = _draw_poutre_chargee(img, r, k.deformee);
    const mechanics::Deformees& d = k.deformee;
    if (detail_actif) {
        gfx::draw_polyline(img, _points_deformee(r, d.effort_1, dm), palette::CHARGE_1, hr_u(4));
        gfx::draw_polyline(img, _points_deformee(r, d.effort_2, dm), palette::CHARGE_2, hr_u(4));
        gfx::draw_polyline(img, _points_deformee(r, d.repartie, dm), palette::CHARGE_REPARTIE, hr_u(3));
    }
    _draw_deformee(img, r, d.total, dm);
    _blit_surf_hr(surf_hr, surface, G);

    // The supports hang from the beam's axis at its two ends.
    const double u = core::u();
    const int yi = G.y + G.h / 2;
    gfx::blit(surface, _img_pivot, G.x + int(MARGE_G * u), yi);
    gfx::blit(surface, _img_gliss, G.right() - int(MARGE_G * u) - _img_gliss.width() + int(5 * u), yi);
}

namespace {

// Outside detail mode, the total. In detail mode the curves stack: load 1
// in red, loads 1 and 2 in green while load 2 is on, all three in blue while
// the distributed load is on, the widest drawn first.
void courbes(Diagramme& d, bool detail, bool effort2, bool repartie, const Courbe& total, const Courbe& c12,
             const Courbe& c1, Couleur zone_1) {
    if (!detail || repartie) d.courbe(total, SceneBase::C_ZONE_BLEUE, SceneBase::C_COURBE);
    if (!detail) return;
    if (effort2) d.courbe(c12, palette::ZONE_VERTE, palette::CHARGE_2);
    d.courbe(c1, zone_1, palette::CHARGE_1);
}

}  // namespace

void Bi_rot::_draw_graphe_torseur_1(gfx::Image& surface, const Courbes& k) const {
    const double ym = k.Ty.y[mechanics::indice_extreme(k.Ty.y)];
    const double S = echelle_plancher(Y_PLANCHER_TY, ym);
    Diagramme d(torseurs.graphe_1, Diagramme::Zero::Milieu, S, params.charges.l_poutre);
    courbes(d, detail_actif, effort2_actif, effort_rep_actif, k.Ty, k.Ty_12, k.Ty_1, palette::CHARGE_1.alpha(120));
    d.axes();
    d.graduation(gfx::fixe(S, 0), "N");
    _ligne_extreme_ty(d, ym, Y_PLANCHER_TY);
    d.composer(surface);
}

void Bi_rot::_draw_graphe_torseur_2(gfx::Image& surface, const Courbes& k) const {
    const double ym = k.Mfz.y[mechanics::indice_extreme(k.Mfz.y)];
    const double S = echelle_plancher(Y_PLANCHER_MFZ, ym);
    Diagramme d(torseurs.graphe_2, Diagramme::Zero::Bas, S, params.charges.l_poutre);
    courbes(d, detail_actif, effort2_actif, effort_rep_actif, k.Mfz, k.Mfz_12, k.Mfz_1, palette::ZONE_ROSE);
    d.axes();
    d.graduation(gfx::fixe(S / 1000, 0), "N.m");
    // Above the floor the graduation already reads the extreme.
    if (std::abs(ym) < Y_PLANCHER_MFZ && ym > 0)
        d.ligne_extreme(ym, gfx::fixe(ym / 1000, 0) + " N.m", Diagramme::Cote::Gauche);
    d.composer(surface);
}

}  // namespace scenes
