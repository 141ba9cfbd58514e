// The fixed-fixed beam's three graphs, each drawn on its HR image and averaged
// down; in comparison mode the pinned-pinned beam in red behind, on the same scale.
#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "scenes/bi_encastree/bi_enc.h"

namespace scenes {

using gfx::Point;
namespace palette = core::palette;

void Bi_enc::_draw_graphe_deforme(gfx::Image& surface, const Courbes& k) {
    const gfx::Rect& G = rect_graphe_deforme;
    gfx::HrImage surf_hr = _creer_surf_hr(G);
    gfx::Image& img = surf_hr;
    const Repere r = _repere_deforme();
    // The comparison shares the clamped beam's scale.
    const double dm = _draw_poutre_chargee(img, r, k.deformee);
    if (comp_actif) {
        const std::vector<double>& v = k.deformee_bi_rot.total;
        fleche_bi_rot = v[mechanics::indice_extreme(v)];
        // It may leave the graph: what falls outside the image is not drawn.
        const std::vector<Point> pts = _points_deformee(r, v, dm);
        _draw_repere(img, r, v, pts, palette::REPERE_COMPA);
        gfx::draw_polyline(img, pts, C_COURBE_COMPA, hr_u(4));
    }
    _draw_deformee(img, r, k.deformee.total, dm);
    _blit_surf_hr(surf_hr, surface, G);

    const double u = core::u();
    // The clamps meet the beam's ends, centred on its axis; the right one is turned a half turn.
    const int y = G.y + G.h / 2 - _img_enc.height() / 2;
    gfx::blit(surface, _img_enc, G.x + int(1.5 * MARGE_G * u) - _img_enc.width(), y);
    gfx::blit(surface, _img_enc_flip, G.right() - int(1.5 * MARGE_G * u), y);
}

void Bi_enc::_draw_graphe_torseur_1(gfx::Image& surface, const Courbes& k) const {
    const double y_ext = k.Ty.y[mechanics::indice_extreme(k.Ty.y)];
    double S = echelle_plancher(Y_PLANCHER_TY, y_ext);
    if (comp_actif) S = echelle_plancher(S, k.Ty_bi_rot.y[mechanics::indice_extreme(k.Ty_bi_rot.y)]);
    Diagramme d(torseurs.graphe_1, Diagramme::Zero::Milieu, S, params.charges.l_poutre);
    if (comp_actif) d.courbe(k.Ty_bi_rot, C_ZONE_ROUGE, C_COURBE_COMPA);
    d.courbe(k.Ty, C_ZONE_BLEUE, C_COURBE);
    d.axes();
    d.graduation(gfx::fixe(S, 0), "N");
    _ligne_extreme_ty(d, y_ext, Y_PLANCHER_TY);
    d.composer(surface);
}

void Bi_enc::_draw_graphe_torseur_2(gfx::Image& surface, const Courbes& k) const {
    const double y_ext = k.Mfz.y[mechanics::indice_extreme(k.Mfz.y)];
    const double y_pos = *std::max_element(k.Mfz.y.begin(), k.Mfz.y.end());
    double S = echelle_plancher(Y_PLANCHER_MFZ, y_ext);
    if (comp_actif) S = std::max(S, Mfz_max_bi_rot);
    Diagramme d(torseurs.graphe_2, Diagramme::Zero::Milieu, S, params.charges.l_poutre);
    if (comp_actif) d.courbe(k.Mfz_bi_rot, C_ZONE_ROUGE, C_COURBE_COMPA);
    d.courbe(k.Mfz, C_ZONE_BLEUE, C_COURBE);
    d.axes();
    d.graduation(gfx::fixe(S / 1000, 0), "N.m");
    // The sagging peak, unless it is itself the top of the scale; the
    // comparison's peak while below the floor; the clamps' hogging moment.
    const auto ligne = [&](double v, Diagramme::Cote cote) {
        d.ligne_extreme(v, gfx::fixe(v / 1000, 0) + " N.m", cote, cote == Diagramme::Cote::Droite ? 3 : 17);
    };
    if (y_pos < std::abs(y_ext) || std::abs(y_pos) < Y_PLANCHER_MFZ || y_pos < S) ligne(y_pos, Diagramme::Cote::Gauche);
    if (comp_actif && Mfz_max_bi_rot < Y_PLANCHER_MFZ) ligne(Mfz_max_bi_rot, Diagramme::Cote::Droite);
    if (y_ext < 0) ligne(y_ext, Diagramme::Cote::Droite);
    d.composer(surface);
}

}  // namespace scenes
