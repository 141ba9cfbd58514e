// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/bi_rotulee/bi_rot.h"

#include "gfx/number_format.h"

#include <cmath>

#include "widgets/illustration.h"

namespace scenes {

namespace palette = core::palette;

// The moment's zero line is at the bottom here, unlike the clamped beam's. formule_Ty_Mfz must be
// filled before the three zone tables derived from it, and all of them before update().
Bi_rot::Bi_rot(const Contexte& c)
    : SceneDeuxAppuis(c, {"Détail des efforts", Y_PLANCHER_TY, Y_PLANCHER_MFZ, Diagramme::Zero::Bas, false}) {
    _img_pivot = widgets::load_illustration("pivot.png");
    _img_gliss = widgets::load_illustration("lineaire.png");
    formule_Ty_Mfz = mechanics::bi_rot::formule_Ty_Mfz(params);
    formule_def = mechanics::bi_rot::formule_def(params);
    zones_total = mechanics::zones(formule_Ty_Mfz, mechanics::Morceau::Total);
    // The tables are cumulative: load 1, then loads 1 and 2, then the total. A single load's share
    // is therefore a difference between two of them.
    zones_effort_1 = mechanics::zones(formule_Ty_Mfz, mechanics::Morceau::Effort1);
    zones_efforts_12 = mechanics::zones(formule_Ty_Mfz, mechanics::Morceau::Efforts12);
    update();
}

// The totals are sampled in both modes; the partial curves stay empty outside detail mode, where
// _courbes drops them.
Bi_rot::Courbes Bi_rot::calculer() const {
    const mechanics::Chargement& c = params.charges;
    Courbes k;
    k.deformee = mechanics::deformees(formule_def, c);
    k.Ty = _courbe(zones_total, mechanics::Indice::Ty);
    k.Mfz = _courbe(zones_total, mechanics::Indice::Mfz);
    if (detail_actif) {
        k.Ty_1 = _courbe(zones_effort_1, mechanics::Indice::Ty);
        k.Ty_12 = _courbe(zones_efforts_12, mechanics::Indice::Ty);
        k.Mfz_1 = _courbe(zones_effort_1, mechanics::Indice::Mfz);
        k.Mfz_12 = _courbe(zones_efforts_12, mechanics::Indice::Mfz);
    }
    return k;
}

// The curves are taken by value so that the caller can move its samples in; those not retained are
// simply discarded. The order of the pushes is the drawing order, so load 1 ends up on top.
std::vector<CourbeTracee> Bi_rot::_courbes(Courbe total, Courbe c12, Courbe c1, Couleur zone_1) const {
    std::vector<CourbeTracee> v;
    // In detail mode with load 2 off and the distributed load on, the result is the total, then
    // load 1. With both off, only load 1 remains.
    if (!detail_actif || effort_rep_actif) v.push_back({std::move(total), C_ZONE_BLEUE, C_COURBE});
    if (!detail_actif) return v;
    if (effort2_actif) v.push_back({std::move(c12), palette::ZONE_VERTE, palette::CHARGE_2});
    v.push_back({std::move(c1), zone_1, palette::CHARGE_1});
    return v;
}

// Extremes are copied out of k before its curves are moved into the record, so new readings of k
// belong above those moves.
void Bi_rot::_calculer(Resultats& r) const {
    Courbes k = calculer();
    mechanics::Deformees& d = k.deformee;
    r.deformee = std::move(d.total);
    if (detail_actif) {
        // Pushed one by one: an initializer list would copy the samples.
        r.deformees_dessous.push_back({std::move(d.effort_1), palette::CHARGE_1, 4, std::nullopt});
        r.deformees_dessous.push_back({std::move(d.effort_2), palette::CHARGE_2, 4, std::nullopt});
        r.deformees_dessous.push_back({std::move(d.repartie), palette::CHARGE_REPARTIE, 3, std::nullopt});
    }

    const double ty = k.Ty.y[mechanics::indice_extreme(k.Ty.y)];
    const double mfz = k.Mfz.y[mechanics::indice_extreme(k.Mfz.y)];
    r.Mfz_max = std::abs(mfz);
    // A zero moment everywhere leaves no maximum to mark.
    if (const int i = mechanics::indice_extreme(k.Mfz.y); k.Mfz.y[std::size_t(i)] != 0)
        r.mfz.maximum = PointMarque{k.Mfz.x[std::size_t(i)], k.Mfz.y[std::size_t(i)]};
    r.reactions = mechanics::reactions(zones_total, params.charges);
    r.sigma = mechanics::contrainte_max(r.Mfz_max, section.forme(), params.dims, params.Igz);

    // The scale comes from the total even in detail mode, so the partial curves keep their true
    // proportion to it.
    r.ty.echelle = echelle_plancher(Y_PLANCHER_TY, ty);
    r.ty.courbes = _courbes(std::move(k.Ty), std::move(k.Ty_12), std::move(k.Ty_1), palette::CHARGE_1.alpha(120));
    _ligne_extreme_ty(r.ty, ty, Y_PLANCHER_TY);

    r.mfz.echelle = echelle_plancher(Y_PLANCHER_MFZ, mfz);
    r.mfz.courbes = _courbes(std::move(k.Mfz), std::move(k.Mfz_12), std::move(k.Mfz_1), palette::ZONE_ROSE);
    // Above the floor the graduation already reads the extreme.
    if (std::abs(mfz) < Y_PLANCHER_MFZ && mfz > 0) r.mfz.lignes.push_back(_ligne_moment(mfz, Diagramme::Cote::Gauche));
}

std::vector<LigneLecture> Bi_rot::_valeurs(double x) const {
    const mechanics::Chargement& c = params.charges;
    // The load positions go along with x because shear and moment follow different formulas on
    // either side of a point load.
    const auto en = [&](const mechanics::TableFormules& t) {
        return mechanics::efforts_en(t, x, c.position_effort_1, c.position_effort_2);
    };
    // Unlike the efforts, the deflection comes already split by load, so its parts are used below
    // without subtraction.
    const mechanics::Deformee v = mechanics::deformee(formule_def, c, x);
    std::vector<LigneLecture> l{{"x = " + gfx::fixe(x, 0) + " mm"},
                                {_texte_ty(zones_total, x)},
                                {"Mfz = " + gfx::fixe(en(zones_total).Mfz / 1000, 0) + " N.m"},
                                {"Flèche = " + gfx::generale(v.total, 3) + " mm"}};
    if (!detail_actif) return l;
    // Each load's share: load 1 alone, what load 2 adds, what the distributed load adds.
    const mechanics::Efforts e1 = en(zones_effort_1), e12 = en(zones_efforts_12), t = en(zones_total);
    const auto part = [](const char* nom, double Ty, double Mfz, double f) {
        return std::string(nom) + " : " + gfx::fixe(Ty, 0) + " N, " + gfx::fixe(Mfz / 1000, 0) + " N.m, " +
               gfx::generale(f, 3) + " mm";
    };
    // Load 1 has no switch, so its share is listed throughout detail mode.
    l.push_back({part("Effort 1", e1.Ty, e1.Mfz, v.effort_1), palette::CHARGE_1});
    // If load 1 alone gives 1000 N of shear and both loads give 1800 N, load 2 is credited with
    // 800 N.
    if (effort2_actif) l.push_back({part("Effort 2", e12.Ty - e1.Ty, e12.Mfz - e1.Mfz, v.effort_2), palette::CHARGE_2});
    if (effort_rep_actif)
        l.push_back({part("Réparti", t.Ty - e12.Ty, t.Mfz - e12.Mfz, v.repartie), palette::CHARGE_REPARTIE});
    return l;
}

void Bi_rot::_draw_appuis(gfx::Image& surface) const {
    // The supports hang from the beam's axis at its two ends.
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const double u = core::u();
    // The images' top edge is placed at mid-height of the graph, without the half-height shift
    // that would centre them on the axis.
    const int yi = G.y + G.h / 2;
    gfx::blit(surface, _img_pivot, G.x + int(MARGE_G * u), yi);
    // The width is subtracted to align the image's right edge with the beam's end, then 5 units
    // push it slightly beyond.
    gfx::blit(surface, _img_gliss, G.right() - int(MARGE_G * u) - _img_gliss.width() + int(5 * u), yi);
}

}  // namespace scenes
