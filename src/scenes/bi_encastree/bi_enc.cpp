// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/bi_encastree/bi_enc.h"

#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "mechanics/bi_rot_model.h"
#include "widgets/illustration.h"

namespace scenes {

namespace palette = core::palette;

// The base constructor receives this beam's shear and moment floors, with the moment's zero line
// in the middle because clamped ends give moments of both signs. update() stays last: _calculer
// reads the four formula tables filled here, and calls reach this class's overrides only once the
// base constructor has finished.
Bi_enc::Bi_enc(const Contexte& c)
    : SceneDeuxAppuis(c, {"Comparaison bi-rotulé", Y_PLANCHER_TY, Y_PLANCHER_MFZ, Diagramme::Zero::Milieu, true}) {
    _img_enc = widgets::load_illustration("encastrement.png");
    // Flipping on both axes equals a half turn; it is done once here, so that drawing only has to
    // blit.
    _img_enc_flip = gfx::flip(_img_enc, gfx::Flip::Both);
    // The same loads on a pinned-pinned beam: that beam's own formulas.
    formule_Ty_Mfz = mechanics::zones(mechanics::bi_enc::formule_Ty_Mfz(params), mechanics::Morceau::Total);
    formule_def = mechanics::bi_enc::formule_def(params);
    formule_Ty_Mfz_bi_rot = mechanics::zones(mechanics::bi_rot::formule_Ty_Mfz(params), mechanics::Morceau::Total);
    formule_def_bi_rot = mechanics::bi_rot::formule_def(params);
    update();
}

// The three pinned-beam fields stay empty unless comp_actif is set, so callers must read them
// under that same flag.
Bi_enc::Courbes Bi_enc::calculer() const {
    const mechanics::Chargement& c = params.charges;
    Courbes k;
    k.deformee = mechanics::deformees(formule_def, c);
    k.Ty = _courbe(formule_Ty_Mfz, mechanics::Indice::Ty);
    k.Mfz = _courbe(formule_Ty_Mfz, mechanics::Indice::Mfz);
    if (comp_actif) {
        k.deformee_bi_rot = mechanics::deformees(formule_def_bi_rot, c);
        k.Ty_bi_rot = _courbe(formule_Ty_Mfz_bi_rot, mechanics::Indice::Ty);
        k.Mfz_bi_rot = _courbe(formule_Ty_Mfz_bi_rot, mechanics::Indice::Mfz);
    }
    return k;
}

// Peaks are read as plain numbers before the curves holding them are moved into the record. Any
// new reading of k has to come before the matching std::move.
void Bi_enc::_calculer(Resultats& r) const {
    Courbes k = calculer();
    const mechanics::IdForme forme = section.forme();
    // The comparison is drawn on the clamped beam's scale.
    r.deformee = std::move(k.deformee.total);
    const double ty = k.Ty.y[mechanics::indice_extreme(k.Ty.y)];
    const double mfz = k.Mfz.y[mechanics::indice_extreme(k.Mfz.y)];
    // The largest signed moment, which can differ from the extreme: with -600000 at the clamps and
    // 300000 in the span, mfz is -600000 and mfz_pos is 300000.
    const double mfz_pos = *std::max_element(k.Mfz.y.begin(), k.Mfz.y.end());
    r.Mfz_max = std::abs(mfz);
    // A moment that is zero all along the beam leaves the maximum unmarked.
    if (const int i = mechanics::indice_extreme(k.Mfz.y); k.Mfz.y[std::size_t(i)] != 0)
        r.mfz.maximum = PointMarque{k.Mfz.x[std::size_t(i)], k.Mfz.y[std::size_t(i)]};
    r.reactions = mechanics::reactions(formule_Ty_Mfz, params.charges);
    if (comp_actif) r.reactions_compa = mechanics::reactions(formule_Ty_Mfz_bi_rot, params.charges);
    r.sigma = mechanics::contrainte_max(r.Mfz_max, forme, params.dims, params.Igz);
    if (comp_actif) {
        // v refers to the samples inside k, so the deflection is taken from it before it is moved
        // out below.
        std::vector<double>& v = k.deformee_bi_rot.total;
        Comparaison cp;
        cp.Mfz_max = k.Mfz_bi_rot.y[mechanics::indice_extreme(k.Mfz_bi_rot.y)];
        cp.fleche = v[mechanics::indice_extreme(v)];
        // Shape, dimensions and Igz are the clamped beam's own, so the two stresses differ only
        // through their moments.
        cp.sigma = mechanics::contrainte_max(cp.Mfz_max, forme, params.dims, params.Igz);
        r.comparaison = cp;
        r.deformees_dessous.push_back({std::move(v), C_COURBE_COMPA, 4, palette::REPERE_COMPA});
    }

    r.ty.echelle = echelle_plancher(Y_PLANCHER_TY, ty);
    if (comp_actif) {
        // The scale already found serves as the floor for the second beam, so that both shear
        // curves fit on it.
        r.ty.echelle = echelle_plancher(r.ty.echelle, k.Ty_bi_rot.y[mechanics::indice_extreme(k.Ty_bi_rot.y)]);
        r.ty.courbes.push_back({std::move(k.Ty_bi_rot), C_ZONE_ROUGE, C_COURBE_COMPA});
    }
    // Pushed after the comparison, so that the clamped beam's curve lies over the red one.
    r.ty.courbes.push_back({std::move(k.Ty), C_ZONE_BLEUE, C_COURBE});
    _ligne_extreme_ty(r.ty, ty, Y_PLANCHER_TY);

    r.mfz.echelle = echelle_plancher(Y_PLANCHER_MFZ, mfz);
    if (comp_actif) {
        // r.comparaison was filled above under the same flag, which makes this dereference valid.
        r.mfz.echelle = std::max(r.mfz.echelle, r.comparaison->Mfz_max);
        r.mfz.courbes.push_back({std::move(k.Mfz_bi_rot), C_ZONE_ROUGE, C_COURBE_COMPA});
    }
    r.mfz.courbes.push_back({std::move(k.Mfz), C_ZONE_BLEUE, C_COURBE});
    // The sagging peak, unless it is itself the top of the scale; the
    // comparison's peak while below the floor; the clamps' hogging moment.
    // Labels on the right stand closer to the axis's end.
    const double S = r.mfz.echelle;
    // With a peak of 300000 against clamps at -600000, the line is drawn. A peak of 700000 that
    // sets the scale gets none, but gets one again if the comparison raises the scale to 900000.
    if (mfz_pos < std::abs(mfz) || std::abs(mfz_pos) < Y_PLANCHER_MFZ || mfz_pos < S)
        r.mfz.lignes.push_back(_ligne_moment(mfz_pos, Diagramme::Cote::Gauche));
    if (comp_actif && r.comparaison->Mfz_max < Y_PLANCHER_MFZ)
        r.mfz.lignes.push_back(_ligne_moment(r.comparaison->Mfz_max, Diagramme::Cote::Droite, 3));
    // mfz is negative only when the hogging moment is the extreme; if the sagging peak outweighs
    // it, no line is drawn here.
    if (mfz < 0) r.mfz.lignes.push_back(_ligne_moment(mfz, Diagramme::Cote::Droite, 3));
}

SceneDeuxAppuis::Legende Bi_enc::_legende() const {
    Legende l{{{C_COURBE, "Bi-Encastrée"}, {C_COURBE_COMPA, "Bi-Rotulée"}}, ""};
    const Resultats& r = resultats;
    if (!r.comparaison) return l;
    // A zero divisor, as on an unloaded beam, gives a dash instead of an infinite or undefined
    // ratio.
    const auto rapport = [](double a, double b) { return b != 0 ? gfx::fixe(a / b, 2) : std::string("–"); };
    l.remarque = "σ × " + rapport(r.comparaison->sigma, r.sigma) + "   flèche × " + rapport(r.comparaison->fleche, r.fleche);
    return l;
}

// The formulas are evaluated at x itself rather than read from the sampled curves, so the reading
// does not depend on the sampling step.
std::vector<LigneLecture> Bi_enc::_valeurs(double x) const {
    const mechanics::Chargement& c = params.charges;
    const auto en = [&](const mechanics::TableFormules& t) {
        return mechanics::efforts_en(t, x, c.position_effort_1, c.position_effort_2);
    };
    std::vector<LigneLecture> l{{"x = " + gfx::fixe(x, 0) + " mm"},
                                {_texte_ty(formule_Ty_Mfz, x)},
                                {"Mfz = " + gfx::fixe(en(formule_Ty_Mfz).Mfz / 1000, 0) + " N.m"},
                                {"Flèche = " + gfx::generale(mechanics::deformee(formule_def, c, x).total, 3) + " mm"}};
    if (!comp_actif) return l;
    l.push_back({"Bi-rotulée : " + _texte_ty(formule_Ty_Mfz_bi_rot, x), C_COURBE_COMPA});
    l.push_back({"Mfz = " + gfx::fixe(en(formule_Ty_Mfz_bi_rot).Mfz / 1000, 0) + " N.m, flèche = " +
                     gfx::generale(mechanics::deformee(formule_def_bi_rot, c, x).total, 3) + " mm",
                 C_COURBE_COMPA});
    return l;
}

void Bi_enc::_draw_appuis(gfx::Image& surface) const {
    // The clamps meet the beam's ends, centred on its axis; the right one is turned a half turn.
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const double u = core::u();
    const int y = G.y + G.h / 2 - _img_enc.height() / 2;
    // The image's width is subtracted so that its right edge lands on the beam's end: with an
    // offset of 60 and a width of 40, it spans 20 to 60. The right clamp needs no such shift,
    // since its left edge is the one that touches.
    gfx::blit(surface, _img_enc, G.x + int(1.5 * MARGE_G * u) - _img_enc.width(), y);
    gfx::blit(surface, _img_enc_flip, G.right() - int(1.5 * MARGE_G * u), y);
}

}  // namespace scenes
