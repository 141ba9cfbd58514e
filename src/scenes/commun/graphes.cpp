// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/graphes.h"

#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "gfx/text.h"

namespace scenes {

using gfx::Point;
using gfx::PointF;
namespace palette = core::palette;

void draw_polygon_alpha(gfx::Image& surface, Couleur color, const std::vector<Point>& points) {
    // Same result as filling a transparent image and compositing it: the
    // fill blends straight onto the surface, without the temporary image.
    gfx::fill_polygon(surface, points, color, gfx::Mode::Blend);
}

void _ligne(gfx::Image& surf, Point p1, Point p2, Couleur couleur, int epaisseur) {
    const int ep = std::max(1, epaisseur);
    gfx::draw_line(surf, p1, p2, couleur, ep);
    if (ep / 2 > 0) {
        gfx::fill_circle(surf, p1.x, p1.y, ep / 2, couleur);
        gfx::fill_circle(surf, p2.x, p2.y, ep / 2, couleur);
    }
}

void _courbe_arrondie(gfx::Image& surf, const std::vector<Point>& points, Couleur couleur, int epaisseur) {
    if (points.empty()) return;
    gfx::draw_polyline(surf, points, couleur, epaisseur);
    gfx::fill_circle(surf, points.front().x, points.front().y, epaisseur / 2, couleur);
    gfx::fill_circle(surf, points.back().x, points.back().y, epaisseur / 2, couleur);
}

void _courbe_motif(gfx::Image& surf, const std::vector<Point>& points, Couleur couleur, int epaisseur, Motif motif) {
    if (motif == Motif::Plein || points.size() < 2) return _courbe_arrondie(surf, points, couleur, epaisseur);
    const double ep = std::max(1, epaisseur);
    // Round caps lengthen a dash by a width and shorten the gap as much.
    const double trait = 3 * ep, pas = 2.5 * ep, periode = trait + pas;
    double phase = 0;  // dashes: how far into the current period; dots: how far to the next
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PointF a{double(points[i - 1].x), double(points[i - 1].y)};
        const double dx = points[i].x - a.x, dy = points[i].y - a.y, l = std::hypot(dx, dy);
        if (l == 0) continue;
        const auto en = [&](double t) { return Point{int(std::lround(a.x + dx * t / l)), int(std::lround(a.y + dy * t / l))}; };
        if (motif == Motif::Points) {
            double t = phase;
            for (; t <= l; t += pas) gfx::fill_circle(surf, en(t).x, en(t).y, epaisseur / 2, couleur);
            phase = t - l;
            continue;
        }
        for (double t = 0; t < l;) {
            // The rest of the dash or of the gap; one a rounding leaves
            // shorter than a thousandth of a pixel is over.
            const double reste = phase < trait ? trait - phase : periode - phase;
            const double fin = std::min(l, t + reste);
            if (phase < trait) _ligne(surf, en(t), en(fin), couleur, epaisseur);
            phase = fin - t >= reste - 1e-3 ? (phase < trait ? trait : 0) : phase + (fin - t);
            t = fin;
        }
    }
}

void _pointilles(gfx::Image& surf, Point debut, Point fin, int tiret, int vide, Couleur couleur, int epaisseur) {
    const bool vertical = debut.x == fin.x;
    const int a = vertical ? debut.y : debut.x, b = vertical ? fin.y : fin.x;
    const int pas = std::max(1, tiret + vide);
    for (int v = a; v < b; v += pas) {
        const int bout = std::min(v + tiret, b);
        if (vertical)
            _ligne(surf, {debut.x, v}, {debut.x, bout}, couleur, epaisseur);
        else
            _ligne(surf, {v, debut.y}, {bout, debut.y}, couleur, epaisseur);
    }
}

void _repere_fleche(gfx::Image& surf, int x, int y_axe, int y_bas, Couleur couleur) {
    // Down to a sag, or up to a rise (an overhang's end).
    if (y_bas != y_axe)
        _pointilles(surf, {x, std::min(y_axe, y_bas)}, {x, std::max(y_axe, y_bas)}, hr_u(8), hr_u(8), couleur, hr_u(2));
}

void _draw_axes(gfx::Image& surf, int plot_x, int plot_y, int plot_w, int plot_h, int axe_y_zero, int marge_fleche) {
    const Couleur noir = palette::NOIR;
    const int ep = hr_u(2), fleche = hr_u(8), demi = hr_u(4);
    const int fin_x = plot_x + plot_w + marge_fleche;
    _ligne(surf, {plot_x - hr_u(5), axe_y_zero}, {fin_x, axe_y_zero}, noir, ep);
    gfx::fill_polygon(surf, std::vector<Point>{{fin_x + fleche, axe_y_zero}, {fin_x, axe_y_zero - demi}, {fin_x, axe_y_zero + demi}},
                      noir);
    const int haut_y = plot_y - marge_fleche;
    _ligne(surf, {plot_x, plot_y + plot_h + hr_u(5)}, {plot_x, haut_y}, noir, ep);
    gfx::fill_polygon(surf, std::vector<Point>{{plot_x, haut_y - fleche}, {plot_x - demi, haut_y}, {plot_x + demi, haut_y}},
                      noir);
    gfx::draw_line(surf, {plot_x + plot_w, axe_y_zero - demi}, {plot_x + plot_w, axe_y_zero + demi}, noir, ep);
}

namespace {

// The shared measures of the triad's arrows: shaft width and length, head size.
struct Triade {
    int e, L, t, fx;
    gfx::Font lettre;
};

Triade triade(int origine_x) {
    const int e = hr_u(3);
    return {e, hr_u(30), hr_u(4), origine_x - e / 2, gfx::Font{hr_u(16), false}};
}

void tete(gfx::Image& surf, std::vector<PointF> pts) { gfx::fill_polygon(surf, pts, palette::NOIR); }

}  // namespace

void axe_repere_x(gfx::Image& surf, int origine_x, int oy) {
    const Triade a = triade(origine_x);
    tete(surf, {{double(a.fx + a.L), oy - 1.2 * a.t}, {double(a.fx + a.L), oy + 1.2 * a.t}, {double(a.fx + a.L + 2 * a.t), double(oy)}});
    _ligne(surf, {a.fx, oy}, {a.fx + a.L, oy}, palette::NOIR, a.e);
    gfx::draw_text(surf, a.lettre, "x", a.fx + a.L + a.t, oy + hr_u(5), palette::TEXTE);
}

void axe_repere_y(gfx::Image& surf, int origine_x, int origine_y, double ecart) {
    const Triade a = triade(origine_x);
    const int b = origine_y - hr_u(ecart);
    tete(surf, {{double(a.fx), double(b - a.L)}, {a.fx - 1.2 * a.t, double(b - a.L + 2 * a.t)}, {a.fx + 1.2 * a.t, double(b - a.L + 2 * a.t)}});
    _ligne(surf, {a.fx, b - a.L + a.t}, {a.fx, b}, palette::NOIR, a.e);
    gfx::draw_text(surf, a.lettre, "y", a.fx + hr_u(10), b - a.L - a.t, palette::TEXTE);
}

void axe_repere_z(gfx::Image& surf, int origine_x, int oy) {
    const Triade a = triade(origine_x);
    tete(surf, {{double(a.fx - a.L), oy - 1.2 * a.t}, {double(a.fx - a.L), oy + 1.2 * a.t}, {double(a.fx - a.L - 2 * a.t), double(oy)}});
    _ligne(surf, {a.fx, oy}, {a.fx - a.L, oy}, palette::NOIR, a.e);
    gfx::draw_text(surf, a.lettre, "z", a.fx - a.L - a.t, oy + hr_u(5), palette::TEXTE);
}

void _draw_graduation_y(gfx::Image& surf, int plot_x, int y_grad, const std::string& valeur, const std::string& unite,
                        double grad_taille, Couleur couleur) {
    gfx::draw_line(surf, {plot_x - hr_u(grad_taille), y_grad}, {plot_x + hr_u(grad_taille), y_grad}, couleur, hr_u(2));
    const gfx::Font f{hr_u(16), false};
    const std::string label = valeur + gfx::unite(unite);
    const int h = gfx::text_size(f, label).y;
    gfx::draw_text(surf, f, label, plot_x + hr_u(10), y_grad - h / 2 - hr_u(2), couleur);
}

FlecheCharge fleche_charge(double r, Couleur teinte, double echelle) {
    FlecheCharge f{teinte.alpha(255), hr_u(30 * echelle), 0, 0};
    if (r <= 0.35)
        f.couleur.a = std::clamp(int(80 + 175 * r / 0.35), 0, 255);
    else
        f.longueur = int(hr_u(30 * echelle) + hr_u(100 * echelle) * (r - 0.35));
    f.largeur = std::max(hr_u(4), int(hr_u(4) + hr_u(4) * (r - 0.35)));
    f.tete = std::max(hr_u(4), int(hr_u(4) + hr_u(2) * r));
    return f;
}

int pointe_charge(int axe_y) { return axe_y - int(10 * core::u()); }

void draw_fleche_bas(gfx::Image& surf, int x, int y_b, const FlecheCharge& f) {
    const int t = f.tete;
    gfx::fill_polygon(surf, std::vector<PointF>{{double(x), double(y_b)}, {x - 1.2 * t, double(y_b - 2 * t)}, {x + 1.2 * t, double(y_b - 2 * t)}},
                      f.couleur);
    _ligne(surf, {x, y_b - f.longueur}, {x, y_b - t}, f.couleur, f.largeur);
}

gfx::Rect zone_fleche_bas(double x, double axe_y, const FlecheCharge& f) {
    const double u = core::u(), h = (f.longueur + 2 * f.tete) / double(SCALE_AA) + 4 * u;
    return gfx::Rect::of(x - 10 * u, axe_y - h, 20 * u, h);
}

void draw_fleche_haut(gfx::Image& surf, int x, int y_h, const FlecheCharge& f) {
    const int t = f.tete;
    gfx::fill_polygon(surf, std::vector<PointF>{{double(x), double(y_h)}, {x - 1.2 * t, double(y_h + 2 * t)}, {x + 1.2 * t, double(y_h + 2 * t)}},
                      f.couleur);
    _ligne(surf, {x, y_h + f.longueur}, {x, y_h + t}, f.couleur, f.largeur);
}

gfx::Rect zone_fleche_haut(double x, double axe_y, const FlecheCharge& f) {
    const double u = core::u(), h = (f.longueur + 2 * f.tete) / double(SCALE_AA) + 4 * u;
    return gfx::Rect::of(x - 10 * u, axe_y, 20 * u, h);
}

gfx::Rect zone_repere_y(double ox, double oy, double ecart) {
    const double u = core::u();
    return gfx::Rect::of(ox - 8 * u, oy - (ecart + 42) * u, 30 * u, 46 * u);
}

void draw_fleche_droite(gfx::Image& surf, int x, int y, const FlecheCharge& f) {
    const int t = f.tete, bout = x + f.longueur;
    gfx::fill_polygon(surf, std::vector<PointF>{{double(bout), y - 1.2 * t}, {double(bout), y + 1.2 * t}, {double(bout + 2 * t), double(y)}},
                      f.couleur);
    _ligne(surf, {x, y}, {bout, y}, f.couleur, f.largeur);
}

void draw_fleche_gauche(gfx::Image& surf, int x, int y, const FlecheCharge& f) {
    const int t = f.tete;
    gfx::fill_polygon(surf, std::vector<PointF>{{double(x), double(y)}, {double(x + 2 * t), y - 1.2 * t}, {double(x + 2 * t), y + 1.2 * t}},
                      f.couleur);
    _ligne(surf, {x + 2 * t, y}, {x + 2 * t + f.longueur, y}, f.couleur, f.largeur);
}

BandeRepartie bande_repartie(double r, double echelle) {
    BandeRepartie b{palette::COURBE.alpha(std::clamp(int(34 * r / 0.35), 0, 34)), hr_u(25 * echelle)};
    if (r > 0.35) b.hauteur = int(hr_u(25 * echelle) + hr_u(70 * echelle) * (r - 0.35));
    return b;
}

void draw_bande_repartie(gfx::Image& surf, int x, int y_axe, int longueur, const BandeRepartie& b) {
    gfx::fill_rect(surf, gfx::Rect(x, y_axe - b.hauteur, longueur, b.hauteur), b.couleur);
}

RepereDiagramme::RepereDiagramme(const gfx::Rect& r, Zero zero, double echelle, double l_poutre, Marges m)
    : rect(r), zero_(zero), echelle_(echelle), l_poutre_(std::max(l_poutre, 1.0)) {
    const double u = core::u();
    // A zero line at the bottom keeps a row under it for the abscissae,
    // clear of the areas above.
    if (zero == Zero::Bas) m.b = std::max(m.b, RANG_GRADUATIONS);
    plot_x = hr_u(m.g);
    plot_y = hr_u(m.h);
    plot_w = _hr(rect.w - (m.g + m.d) * u);
    plot_h = _hr(rect.h - (m.b + m.h) * u);
    axe_y = zero == Zero::Haut ? plot_y : zero == Zero::Bas ? plot_y + plot_h : plot_y + plot_h / 2;
}

Point RepereDiagramme::vers_pixel(double x, double y) const {
    const int px = plot_x + int(x / l_poutre_ * plot_w);
    // Centred diagrams span half the plot each way and round toward minus
    // infinity; one-sided ones span the whole plot and truncate.
    if (zero_ == Zero::Milieu) return {px, axe_y - int(std::floor(y / echelle_ * plot_h / 2))};
    return {px, axe_y - int(y / echelle_ * plot_h)};
}

AxeLecture axe_lecture(const RepereDiagramme& r) {
    return {r.rect, r.vers_ecran({r.plot_x, 0}).x, r.plot_w / double(SCALE_AA), int(r.vers_ecran({0, r.plot_y}).y),
            int(r.vers_ecran({0, r.plot_y + r.plot_h}).y)};
}

std::vector<Point> RepereDiagramme::points(const Courbe& c) const {
    std::vector<Point> pts;
    pts.reserve(c.x.size());
    for (std::size_t i = 0; i < c.x.size(); ++i) pts.push_back(vers_pixel(c.x[i], c.y[i]));
    return pts;
}

std::string texte_abscisse(double x) { return "x = " + gfx::fixe(x, 0) + gfx::unite("mm"); }

namespace {
// A ring round the point, the curve still seen through it.
void anneau(gfx::Image& hr, double cx, double cy) {
    std::vector<Point> pts;
    const double r = hr_u(5);
    for (int i = 0; i <= 32; ++i)
        pts.push_back({int(cx + r * std::cos(i * M_PI / 16)), int(cy + r * std::sin(i * M_PI / 16))});
    gfx::draw_polyline(hr, pts, palette::TEXTE, hr_u(1.5));
}
}  // namespace

void draw_point_marque(gfx::Image& hr, const gfx::Rect& rect, gfx::PointF p) {
    anneau(hr, (p.x - rect.x) * SCALE_AA, (p.y - rect.y) * SCALE_AA);
}

std::vector<Etiquette> etiquettes_diagramme(const RepereDiagramme& R, const std::vector<CourbeTracee>& courbes,
                                            const std::string& graduation, std::optional<gfx::Point> lettre_x,
                                            const std::vector<LigneExtreme>& lignes, std::optional<PointMarque> maximum) {
    const double u = core::u();
    const auto ecran = [&R](Point p) { return R.vers_ecran(p); };
    PoseEtiquettes pose(gfx::Rect(R.rect.x + 2, R.rect.y + 2, R.rect.w - 4, R.rect.h - 4), 1.5 * u);
    // The strokes: the curves, the axes with their arrowheads, the dashed lines.
    for (const CourbeTracee& c : courbes) {
        const std::vector<Point> pts = R.points(c.courbe);
        std::vector<PointF> t, zone;
        for (const Point& p : pts) t.push_back(ecran(p));
        const double fin = c.courbe.x.empty() ? 0 : c.courbe.x.back();
        for (const Point& p : zone_sous_courbe(pts, [&R](double x, double y) { return R.vers_pixel(x, y); }, fin))
            zone.push_back(ecran(p));
        pose.fond(std::move(zone), c.zone);
        pose.eviter(std::move(t), hr_u(2) / 8.0);
    }
    const int marge_fleche = int(MARGE_FLECHE * u), fleche = hr_u(8), demi_axe = hr_u(4);
    pose.eviter({ecran({R.plot_x - hr_u(5), R.axe_y}), ecran({R.plot_x + R.plot_w + marge_fleche + fleche, R.axe_y})},
                demi_axe / 4.0);
    pose.eviter({ecran({R.plot_x, R.plot_y + R.plot_h + hr_u(5)}), ecran({R.plot_x, R.plot_y - marge_fleche - fleche})},
                demi_axe / 4.0);
    std::vector<int> traits;
    for (const LigneExtreme& l : lignes) {
        const int y = R.vers_pixel(0, l.valeur).y;
        traits.push_back(pose.eviter({ecran({R.plot_x, y}), ecran({R.plot_x + R.plot_w, y})}, hr_u(1) / 8.0));
    }

    // The marked point's ring.
    if (maximum) {
        const PointF p = ecran(R.vers_pixel(maximum->x, maximum->y));
        pose.eviter(gfx::Rect::of(p.x - 6 * u, p.y - 6 * u, 12 * u, 12 * u));
    }
    const gfx::Font f = police_etiquette();
    if (!graduation.empty()) {
        // Beside its tick, or further right at its height when a curve
        // passes there.
        const PointF g = ecran({R.plot_x + hr_u(10), R.plot_y});
        const int y = int(g.y) - gfx::text_size(f, graduation).y / 2 - int(hr_u(2) / 4);
        std::vector<gfx::Point> coins;
        for (int k = 0; k <= 16; ++k) coins.push_back({int(g.x + R.plot_w / SCALE_AA / 2.0 * k / 16), y});
        pose.poser(graduation, coins, core::palette::NOIR);
    }
    if (lettre_x) {
        // By the x axis's arrowhead, clear of it whatever the layout's
        // rounding: its column as the layout sets it, over the head, or
        // under it where the axis runs along the diagram's top.
        const PointF pointe = ecran({R.plot_x + R.plot_w + marge_fleche + fleche, R.axe_y});
        const int haut = gfx::text_size(police_etiquette(), "x").y;
        const double tete = fleche / double(SCALE_AA) / 2 + 2 * u;
        const double y = R.axe_y == R.plot_y ? pointe.y + tete : pointe.y - haut - tete;
        pose.fixer("x", {lettre_x->x, int(std::floor(y))}, core::palette::TEXTE);
    }

    // The abscissae along the axis at their ticks, never drifting along it:
    // under the axis or, where that is taken, above, then a row further
    // each way.
    const double L = R.l_poutre();
    // The length's unit goes when only the bare number finds a clean place.
    const auto coins_graduation = [&](double x, const std::string& texte) {
        const gfx::Point t = gfx::text_size(f, texte);
        const PointF p = ecran(R.vers_pixel(x, 0));
        // Against its tick: centred on it, or just after or before it where
        // a jump's vertical line runs down the tick (0 always after the axis).
        std::vector<double> gauches;
        if (x == 0)
            gauches = {p.x + 4 * u};
        else if (x == L)
            gauches = {p.x - t.x, p.x - t.x / 2.0, p.x - t.x - 4 * u, p.x + 4 * u};
        else
            gauches = {p.x - t.x / 2.0, p.x + 4 * u, p.x - t.x - 4 * u};
        std::vector<gfx::Point> coins;
        for (int rang = 0; rang < 4; ++rang)
            for (const double y : {p.y + 6 * u + rang * (t.y + 2 * u), p.y - t.y - 6 * u - rang * (t.y + 2 * u)})
                for (const double g : gauches) coins.push_back({int(g), int(y)});
        return coins;
    };
    for (const double x : {0.0, L / 2, L}) {
        const std::string nombre = gfx::fixe(x, 0), texte = nombre + (x == L ? gfx::unite("mm") : "");
        const Couleur gris = core::palette::GRIS_LEGER;
        if (pose.poser_libre(texte, coins_graduation(x, texte), gris)) continue;
        if (x == L && pose.poser_libre(nombre, coins_graduation(x, nombre), gris)) continue;
        pose.poser(texte, coins_graduation(x, texte), gris);
    }
    // Along its line from its side, above or under it, a stroke's breadth
    // away from it: a curve may run along its own extreme.
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const LigneExtreme& l = lignes[i];
        const gfx::Point t = gfx::text_size(f, l.label);
        const double y = ecran(R.vers_pixel(0, l.valeur)).y;
        const double gauche = ecran({R.plot_x + hr_u(17), 0}).x;
        const double droite = ecran({R.plot_x + R.plot_w - hr_u(l.retrait), 0}).x - t.x;
        const double depart = l.cote == RepereDiagramme::Cote::Gauche ? gauche : droite;
        const double arrivee = l.cote == RepereDiagramme::Cote::Gauche ? droite : gauche;
        std::vector<gfx::Point> coins;
        constexpr int PAS = 16;
        // Near its side first, above or under its line; further from the
        // line, row by row, only when nearer rows are taken.
        for (int rang = 0; rang < 3; ++rang)
            for (int k = 0; k <= PAS; ++k)
                for (const double haut : {y - t.y - 3 * u - rang * (t.y + 2 * u), y + 3 * u + rang * (t.y + 2 * u)})
                    coins.push_back({int(depart + (arrivee - depart) * k / PAS), int(std::floor(haut))});
        pose.poser(l.label, coins, core::palette::NIVEAU, traits[i]);
    }
    // The marked point's abscissa beside it: right, left, above or under.
    if (maximum) {
        const PointF p = ecran(R.vers_pixel(maximum->x, maximum->y));
        const std::string texte = texte_abscisse(maximum->x);
        const gfx::Point t = gfx::text_size(f, texte);
        const double e = 6 * u;
        std::vector<gfx::Point> coins;
        for (int rang = 0; rang < 3; ++rang) {
            const double d = rang * (t.y + 2 * u);
            for (const PointF c : {PointF{p.x + e, p.y - t.y - e - d}, PointF{p.x + e, p.y + e + d},
                                   PointF{p.x - e - t.x, p.y - t.y - e - d}, PointF{p.x - e - t.x, p.y + e + d},
                                   PointF{p.x - t.x / 2.0, p.y - t.y - e - d}, PointF{p.x - t.x / 2.0, p.y + e + d}})
                coins.push_back({int(c.x), int(c.y)});
            // Further along the curve's side, for a point at an end of the plot.
            for (int k = 1; k <= 4; ++k)
                for (const double s : {1.0, -1.0}) {
                    const double x = s > 0 ? p.x + e + k * 30 * u : p.x - e - t.x - k * 30 * u;
                    coins.push_back({int(x), int(p.y - t.y - e - d)});
                    coins.push_back({int(x), int(p.y + e + d)});
                }
        }
        pose.poser(texte, coins, core::palette::TEXTE);
    }
    return pose.etiquettes;
}

void Diagramme::courbe(const CourbeTracee& c) {
    std::vector<Point> pts = points(c.courbe);
    if (pts.size() < 2) return;
    // The area, in the frame's pixels: HR vertex v stands at v / SCALE_AA.
    const std::vector<Point> hr = zone_sous_courbe(pts, [this](double x, double y) { return vers_pixel(x, y); }, l_poutre_);
    std::vector<gfx::PointF> z;
    z.reserve(hr.size());
    for (const Point& p : hr) z.push_back(vers_ecran(p));
    zones_.push_back({std::move(z), c.zone});
    // A pattern needs some width to be seen: two pixels at least, whatever the scale.
    const int ep = c.motif == Motif::Plein ? hr_u(2) : std::max(hr_u(2), 2 * SCALE_AA);
    traits_.push_back([pts = std::move(pts), trait = c.trait, motif = c.motif, ep](gfx::Image& img) {
        _courbe_motif(img, pts, trait, ep, motif);
    });
}

void Diagramme::axes() {
    traits_.push_back([x0 = plot_x, y0 = plot_y, w = plot_w, h = plot_h, a = axe_y](gfx::Image& img) {
        _draw_axes(img, x0, y0, w, h, a, int(MARGE_FLECHE * core::u()));
        // A tick at mid-span, as at the end.
        const int x = x0 + w / 2, demi = hr_u(4);
        gfx::draw_line(img, {x, a - demi}, {x, a + demi}, palette::NOIR, hr_u(2));
    });
}

void Diagramme::graduation() {
    traits_.push_back([x = plot_x, y = plot_y](gfx::Image& img) {
        gfx::draw_line(img, {x - hr_u(4), y}, {x + hr_u(4), y}, palette::NOIR, hr_u(2));
    });
}

void Diagramme::ligne_extreme(double valeur) {
    traits_.push_back([x = plot_x, w = plot_w, y = vers_pixel(0, valeur).y](gfx::Image& img) {
        _pointilles(img, {x, y}, {x + w, y}, hr_u(8), hr_u(6), palette::NIVEAU, hr_u(1));
    });
}

void Diagramme::point(const PointMarque& p) {
    traits_.push_back([q = vers_pixel(p.x, p.y)](gfx::Image& img) { anneau(img, q.x, q.y); });
}

void Diagramme::dessiner(gfx::Image& hr) const {
    for (const auto& t : traits_) t(hr);
}

void Diagramme::composer(gfx::Image& surface) {
    // The areas stay in the graph, as its strokes do, whatever its scale.
    const gfx::Rect clip = surface.clip();
    surface.set_clip(gfx::intersection(clip, rect));
    for (const auto& [zone, couleur] : zones_) gfx::fill_polygon(surface, zone, couleur, gfx::Mode::Blend);
    surface.set_clip(clip);
    zones_.clear();
    dessiner_hr(surface, rect, [this](gfx::Image& hr) { dessiner(hr); });
    traits_.clear();
}

double echelle_plancher(double plancher, double extreme) { return std::max(plancher, std::abs(extreme)); }

}  // namespace scenes
