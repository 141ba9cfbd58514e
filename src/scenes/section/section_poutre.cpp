// SPDX-License-Identifier: GPL-3.0-or-later
// The Section scene's beam: clamped on the left, the transverse force T
// down onto it at L1, the axial force N beyond its free end, the studied
// section across it at x, and the two abscissae dimensioned under it.
#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "scenes/section/section.h"

namespace scenes {

using gfx::Point;
using gfx::PointF;
namespace palette = core::palette;

namespace {

// The section's mark: across the beam, well beyond its thickness.
constexpr double DEMI_MARQUE = 16, LARGEUR_MARQUE = 3;  // at 1536

// A dimension line at height y from x0 to x1, an arrowhead at each end
// when there is room for both, a tick at each end otherwise.
void draw_cote(gfx::Image& img, int x0, int x1, int y, Couleur c) {
    const int e = hr_u(1.5), t = hr_u(7), l = hr_u(3);
    if (x1 - x0 > 3 * t) {
        _ligne(img, {x0 + t / 2, y}, {x1 - t / 2, y}, c, e);
        gfx::fill_polygon(img, std::vector<PointF>{{double(x0), double(y)}, {double(x0 + t), double(y - l)}, {double(x0 + t), double(y + l)}}, c);
        gfx::fill_polygon(img, std::vector<PointF>{{double(x1), double(y)}, {double(x1 - t), double(y - l)}, {double(x1 - t), double(y + l)}}, c);
    } else {
        _ligne(img, {x0, y}, {x1, y}, c, e);
    }
    _ligne(img, {x0, y - hr_u(5)}, {x0, y + hr_u(5)}, c, e);
    _ligne(img, {x1, y - hr_u(5)}, {x1, y + hr_u(5)}, c, e);
}

}  // namespace

Section::VuePoutre Section::_vue_poutre() const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const double u = core::u(), M = core::marge(), L = std::max(params.l_poutre, 1.0);
    VuePoutre v{};
    v.o_x = _hr(4 * M);
    v.o_y = _hr(G.h * disposition.hauteur_poutre);
    // The longest beam leaves room for the axial force's longest arrow, head
    // included, beyond its end, and a clear gap before the x axis's arrow:
    // a pushing force's thick tail would otherwise run on into the axis.
    const FlecheCharge plus_longue = fleche_charge(1, palette::CHARGE_2, disposition.echelle_charges);
    const int px_full =
        _hr(G.w - 50 * u) - hr_u(24) - v.o_x - hr_u(8) - plus_longue.longueur - 2 * plus_longue.tete;
    const int px_beam = std::max(hr_u(30), int(px_full * L / resultats.longueur_max));
    v.x_end = v.o_x + px_beam;
    // A section at the clamp stands against its wall, not behind it.
    v.x_s = std::max(v.o_x + int(px_beam * params.position_x / L), v.o_x + hr_u(LARGEUR_MARQUE));
    v.x_T = v.o_x + int(px_beam * std::min(params.position_et / L, 1.0));
    v.y_cote_x = v.o_y + hr_u(38);
    v.y_cote_L1 = v.o_y + hr_u(76);
    return v;
}

void Section::_draw_graphe_deforme(gfx::Image& surface) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const Resultats& r = resultats;
    const double u = core::u();
    const VuePoutre v = _vue_poutre();
    const FlecheCharge fT = fleche_charge(std::abs(params.intensite_et) / r.et_max, palette::CHARGE_1, disposition.echelle_charges);
    const FlecheCharge fN = fleche_charge(std::abs(params.intensite_en) / r.en_max, palette::CHARGE_2, disposition.echelle_charges);
    dessiner_hr(surface, G, [&](gfx::Image& img) {
        // The dimension lines first, from the clamp's face, and the lines
        // that carry the section's and the force's abscissae down to them.
        const Couleur gris = palette::GRIS_REPERE;
        const int bas_poutre = v.o_y + hr_u(5);
        _ligne(img, {v.o_x, bas_poutre}, {v.o_x, v.y_cote_L1 + hr_u(5)}, gris, hr_u(1));
        _ligne(img, {v.x_T, bas_poutre}, {v.x_T, v.y_cote_L1 + hr_u(5)}, gris, hr_u(1));
        _ligne(img, {v.x_s, v.o_y + hr_u(DEMI_MARQUE)}, {v.x_s, v.y_cote_x + hr_u(5)}, palette::SECTION_ETUDIEE,
               hr_u(1));
        draw_cote(img, v.o_x, v.x_s, v.y_cote_x, palette::SECTION_ETUDIEE);
        draw_cote(img, v.o_x, v.x_T, v.y_cote_L1, gris);

        _ligne(img, {v.o_x, v.o_y}, {v.x_end, v.o_y}, palette::NOIR, hr_u(6));
        axe_repere_x(img, _hr(G.w - 50 * u), v.o_y);
        axe_repere_y(img, v.o_x, v.o_y);
        // Each force the way it acts: T down from above or up from below, N
        // pulling the free end or pushing on it. A force of 0 has no arrow:
        // its value alone says it.
        if (params.intensite_et > 0) draw_fleche_bas(img, v.x_T, pointe_charge(v.o_y), fT);
        if (params.intensite_et < 0) draw_fleche_haut(img, v.x_T, 2 * v.o_y - pointe_charge(v.o_y), fT);
        if (params.intensite_en > 0) draw_fleche_droite(img, v.x_end + hr_u(8), v.o_y, fN);
        if (params.intensite_en < 0) draw_fleche_gauche(img, v.x_end + hr_u(8), v.o_y, fN);
    });
    gfx::blit(surface, _img_encastrement, G.x + v.o_x / SCALE_AA - _img_encastrement.width(),
              G.y + G.h / 2 - _img_encastrement.height() / 2);
    // The studied section, across the beam, over the clamp's picture: on an
    // HR image of its own size.
    const int cx = G.x + v.x_s / SCALE_AA, cy = G.y + v.o_y / SCALE_AA, d = int((DEMI_MARQUE + 3) * u) + 1;
    const gfx::Rect R(cx - d, cy - d, 2 * d, 2 * d);
    const int mx = v.x_s - (R.x - G.x) * SCALE_AA, my = v.o_y - (R.y - G.y) * SCALE_AA;
    dessiner_hr(surface, R, [&](gfx::Image& img) {
        _ligne(img, {mx, my - hr_u(DEMI_MARQUE)}, {mx, my + hr_u(DEMI_MARQUE)}, palette::SECTION_ETUDIEE,
               hr_u(LARGEUR_MARQUE));
    });
}

std::vector<Etiquette> Section::_etiquettes_poutre() const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const double u = core::u();
    const VuePoutre v = _vue_poutre();
    const auto X = [&](int hr) { return G.x + hr / double(SCALE_AA); };
    const auto Y = [&](int hr) { return G.y + hr / double(SCALE_AA); };
    PoseEtiquettes pose(gfx::Rect(G.x + 2, G.y + 2, G.w - 4, G.h - 4), 2 * u);

    // What is drawn: the clamp, the beam, the triad, the section's mark, the
    // dimension lines and their carrying lines, the two forces.
    const double ax = Y(v.o_y);
    pose.eviter(gfx::Rect::of(G.x, ax - _img_encastrement.height() / 2.0, X(v.o_x) - G.x + 2 * u,
                              _img_encastrement.height()));
    pose.eviter({{X(v.o_x), ax}, {X(v.x_end), ax}}, 3 * u);
    pose.eviter(zone_repere_y(X(v.o_x), ax));
    pose.eviter(gfx::Rect::of(G.right() - 54 * u, ax - 8 * u, 52 * u, 30 * u));
    pose.eviter({{X(v.x_s), ax - DEMI_MARQUE * u}, {X(v.x_s), Y(v.y_cote_x) + 5 * u}}, 2 * u);
    for (int x : {v.o_x, v.x_T}) pose.eviter({{X(x), ax}, {X(x), Y(v.y_cote_L1) + 5 * u}}, u);
    const int cote_x = pose.eviter({{X(v.o_x), Y(v.y_cote_x)}, {X(v.x_s), Y(v.y_cote_x)}}, 5 * u);
    const int cote_L1 = pose.eviter({{X(v.o_x), Y(v.y_cote_L1)}, {X(v.x_T), Y(v.y_cote_L1)}}, 5 * u);
    const FlecheCharge fT = fleche_charge(std::abs(params.intensite_et) / resultats.et_max, palette::CHARGE_1, disposition.echelle_charges);
    const FlecheCharge fN = fleche_charge(std::abs(params.intensite_en) / resultats.en_max, palette::CHARGE_2, disposition.echelle_charges);
    const bool T_monte = params.intensite_et < 0;
    const gfx::Rect zT = T_monte ? zone_fleche_haut(X(v.x_T), ax, fT) : zone_fleche_bas(X(v.x_T), ax, fT);
    pose.eviter(zT);
    const double n0 = X(v.x_end + hr_u(8)), n1 = n0 + (fN.longueur + 2 * fN.tete) / double(SCALE_AA);
    const gfx::Rect zN = gfx::Rect::of(n0, ax - 8 * u, n1 - n0 + 2 * u, 16 * u);
    pose.eviter(zN);

    const gfx::Font f = police_etiquette();
    const auto taille = [&](const std::string& t) { return gfx::text_size(f, t); };
    // A dimension's value over its line, centred when it fits between the
    // ends, else beside its far end, then under the line.
    const auto cote = [&](const std::string& texte, int x1, int y, Couleur c, int trait) {
        const gfx::Point t = taille(texte);
        const double a = X(v.o_x), b = X(x1), yy = Y(y);
        const int dessus = int(yy - t.y - u), milieu = int(yy - t.y / 2.0), dessous = int(yy + 2 * u);
        std::vector<Point> coins;
        if (b - a > t.x + 16 * u) coins.push_back({int((a + b - t.x) / 2), dessus});
        coins.push_back({int(b + 8 * u), milieu});
        coins.push_back({int(b + 8 * u), dessus});
        coins.push_back({int(b - t.x - 8 * u), dessus});
        coins.push_back({int(b + 8 * u), dessous});
        // Then under the line, or past the force's carrying line: a short
        // beam leaves no other place.
        coins.push_back({int((a + b - t.x) / 2), dessous});
        coins.push_back({int(b - t.x - 8 * u), dessous});
        const double force = std::max(b, X(v.x_T));
        coins.push_back({int(force + 8 * u), milieu});
        coins.push_back({int(force + 8 * u), dessus});
        pose.poser(texte, coins, c, trait);
    };
    // Each force's value beside its arrow: T right or left of its shaft's
    // tail (above the beam, or below it when T pushes up), N above or below
    // its shaft.
    // Each arrow points the way its force acts: its label gives its size,
    // lest a minus sign turn it round a second time.
    const std::string tT = "T = " + gfx::fixe(std::abs(params.intensite_et), 0) + gfx::unite("N");
    const std::string tN = "N = " + gfx::fixe(std::abs(params.intensite_en), 0) + gfx::unite("N");
    const gfx::Point sT = taille(tT), sN = taille(tN);
    const double xT = X(v.x_T), queueT = T_monte ? zT.bottom() - sT.y : zT.y;
    const double auDela = T_monte ? zT.bottom() + 2 * u : queueT - sT.y - 2 * u;
    const double pres = T_monte ? zT.bottom() : queueT - sT.y;
    // Pushing up, it may also stand over the beam, across from the tip.
    std::vector<Point> placesT{{zT.right() + int(2 * u), int(queueT)},
                               {int(zT.x - 2 * u - sT.x), int(queueT)},
                               {int(xT - sT.x / 2.0), int(auDela)},
                               {zT.right() + int(2 * u), int(pres)},
                               {int(zT.x - 2 * u - sT.x), int(pres)},
                               // Clear of the y axis's letter, a force at the clamp.
                               {zT.right() + int(24 * u), int(pres)}};
    if (T_monte) {
        placesT.push_back({int(xT + 4 * u), int(ax - sT.y - 6 * u)});
        placesT.push_back({int(xT - sT.x - 4 * u), int(ax - sT.y - 6 * u)});
    }
    pose.poser(tT, placesT, palette::CHARGE_1);
    const double cN = (n0 + n1) / 2, milieuN = ax - sN.y / 2.0;
    pose.poser(tN,
               {{zN.right() + int(4 * u), int(milieuN)},
                {int(cN - sN.x / 2.0), int(zN.y - sN.y - u)},
                {int(n0), int(zN.y - sN.y - u)},
                {int(cN - sN.x / 2.0), zN.bottom() + int(u)},
                {int(n0), zN.bottom() + int(u)},
                {int(n0 - sN.x - 4 * u), int(zN.y - sN.y - u)},
                // Left of T's arrow when it stands at the end: over the beam, under it.
                {int(std::min(n0, double(zT.x)) - sN.x - 4 * u), int(zN.y - sN.y - u)},
                {int(std::min(n0, double(zT.x)) - sN.x - 4 * u), zN.bottom() + int(u)}},
               palette::CHARGE_2);
    // The abscissae as their sliders write them, in whole millimetres.
    cote("x = " + gfx::fixe(params.position_x, 0) + gfx::unite("mm"), v.x_s, v.y_cote_x, palette::SECTION_ETUDIEE, cote_x);
    cote("L1 = " + gfx::fixe(params.position_et, 0) + gfx::unite("mm"), v.x_T, v.y_cote_L1, palette::GRIS_REPERE, cote_L1);

    return pose.etiquettes;
}

}  // namespace scenes
