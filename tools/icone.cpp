// SPDX-License-Identifier: GPL-3.0-or-later
#include "icone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace illustrations {
namespace {

// What the large drawing is made of, in units of its 64-unit square.
class Trace {
public:
    virtual ~Trace() = default;
    // A rounded square filled with `fond`, bordered inside its edge.
    virtual void carre_arrondi(double x, double y, double cote, double rayon, Couleur fond, Couleur bord,
                               double ep) = 0;
    virtual void polygone(const std::vector<PointF>& pts, Couleur c) = 0;
    // A line through the points, `ep` wide, with round ends and joins.
    virtual void trait(const std::vector<PointF>& pts, double ep, Couleur c) = 0;
    // A rectangle's outline, `ep` wide, inside the rectangle.
    virtual void cadre(double x, double y, double w, double h, double ep, Couleur c) = 0;
};

void dessiner(Trace& t) {
    t.carre_arrondi(2, 2, 60, 11, core::palette::BLANC, ACIER, 1.5);
    const double axe = 30;
    t.polygone({{8, axe - 3}, {56, axe - 3}, {56, axe + 3}, {8, axe + 3}}, ACIER);
    t.cadre(8, axe - 3, 48, 6, 1.2, ENCRE);
    for (double x : {12.0, 52.0}) {
        t.polygone({{x, axe + 3}, {x - 6, axe + 13}, {x + 6, axe + 13}}, ACIER_CLAIR);
        t.trait({{x, axe + 3}, {x - 6, axe + 13}}, 1.4, ENCRE);
        t.trait({{x, axe + 3}, {x + 6, axe + 13}}, 1.4, ENCRE);
        t.trait({{x - 8, axe + 14}, {x + 8, axe + 14}}, 1.6, ENCRE);
    }
    // The deformed line under the beam, sagging most at mid-span, over the
    // supports: it starts at their pins.
    std::vector<PointF> deformee;
    for (int i = 0; i <= 24; ++i) {
        const double s = i / 24.0;
        deformee.push_back({12 + 40 * s, axe + 3 + 11 * std::sin(M_PI * s)});
    }
    t.trait(deformee, 2.4, BLEU);
    // The load: an arrow whose tip rests on the beam.
    const double x = 32, pointe = axe - 4, tete = 8;
    t.polygone({{x, pointe}, {x - tete * 0.6, pointe - tete}, {x + tete * 0.6, pointe - tete}}, ROUGE);
    t.trait({{x, pointe - 20}, {x, pointe - tete + 1}}, 2.6, ROUGE);
}

class TracePixels : public Trace {
public:
    TracePixels(Canvas& c, double f) : c_(c), f_(f) {}
    void carre_arrondi(double x, double y, double cote, double rayon, Couleur fond, Couleur bord,
                       double ep) override {
        const Rect r(Canvas::s(x * f_), Canvas::s(y * f_), Canvas::s(cote * f_), Canvas::s(cote * f_));
        fill_rounded_rect(c_.hr(), r, fond, Canvas::s(rayon * f_));
        stroke_rounded_rect(c_.hr(), r, bord, Canvas::s(rayon * f_), std::max(1, Canvas::s(ep * f_)));
    }
    void polygone(const std::vector<PointF>& pts, Couleur c) override {
        std::vector<PointF> p = pts;
        for (PointF& q : p) q = {q.x * f_, q.y * f_};
        c_.poly(p, c);
    }
    void trait(const std::vector<PointF>& pts, double ep, Couleur c) override {
        for (std::size_t i = 1; i < pts.size(); ++i)
            c_.line(pts[i - 1].x * f_, pts[i - 1].y * f_, pts[i].x * f_, pts[i].y * f_, ep * f_, c);
    }
    void cadre(double x, double y, double w, double h, double ep, Couleur c) override {
        c_.frame(x * f_, y * f_, w * f_, h * f_, ep * f_, c);
    }

private:
    Canvas& c_;
    double f_;
};

std::string hex(Couleur c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    return s;
}

std::string nombre(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.3g", v);
    return s;
}

std::string points(const std::vector<PointF>& pts) {
    std::string s;
    for (const PointF& p : pts) {
        if (!s.empty()) s += ' ';
        s += nombre(p.x);
        s += ',';
        s += nombre(p.y);
    }
    return s;
}

// Strokes in SVG straddle their path; the pixel drawing keeps borders inside
// the shape, so the SVG insets them by half their width.
class TraceSvg : public Trace {
public:
    std::string texte;
    void carre_arrondi(double x, double y, double cote, double rayon, Couleur fond, Couleur bord,
                       double ep) override {
        texte += "  <rect x=\"" + nombre(x) + "\" y=\"" + nombre(y) + "\" width=\"" + nombre(cote) + "\" height=\"" +
                 nombre(cote) + "\" rx=\"" + nombre(rayon) + "\" fill=\"" + hex(fond) + "\"/>\n";
        cadre_arrondi(x, y, cote, cote, rayon, ep, bord);
    }
    void polygone(const std::vector<PointF>& pts, Couleur c) override {
        texte += "  <polygon points=\"" + points(pts) + "\" fill=\"" + hex(c) + "\"/>\n";
    }
    void trait(const std::vector<PointF>& pts, double ep, Couleur c) override {
        texte += "  <polyline points=\"" + points(pts) + "\" fill=\"none\" stroke=\"" + hex(c) +
                 "\" stroke-width=\"" + nombre(ep) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }
    void cadre(double x, double y, double w, double h, double ep, Couleur c) override {
        cadre_arrondi(x, y, w, h, 0, ep, c);
    }

private:
    void cadre_arrondi(double x, double y, double w, double h, double rayon, double ep, Couleur c) {
        texte += "  <rect x=\"" + nombre(x + ep / 2) + "\" y=\"" + nombre(y + ep / 2) + "\" width=\"" +
                 nombre(w - ep) + "\" height=\"" + nombre(h - ep) + "\"" +
                 (rayon > 0 ? " rx=\"" + nombre(rayon - ep / 2) + "\"" : std::string()) + " fill=\"none\" stroke=\"" +
                 hex(c) + "\" stroke-width=\"" + nombre(ep) + "\"/>\n";
    }
};

// The small sizes, on a 16-unit grid whose lines fall on whole pixels at 16,
// 32 and 48 px (and on every other one at 24): no outline thinner than a
// pixel, no detail smaller than two, solid supports.
Image icone_petite(int n) {
    const double g = n / 16.0;
    const auto p = [g](double v) { return std::round(v * g); };
    Canvas c(n, n);
    const Rect fond(0, 0, n * K, n * K);
    const double rayon = 3 * g, bord = std::max(1.0, std::floor(g * 0.75));
    fill_rounded_rect(c.hr(), fond, core::palette::BLANC, Canvas::s(rayon));
    stroke_rounded_rect(c.hr(), fond, ACIER, Canvas::s(rayon), Canvas::s(bord));
    // The deformed line first: the supports' tops cover its ends.
    double px = p(4), py = p(10);
    for (int i = 1; i <= 16; ++i) {
        const double s = i / 16.0, x = p(4) + (p(12) - p(4)) * s, y = p(10) + 3 * g * std::sin(M_PI * s);
        c.line(px, py, x, y, 1.5 * g, BLEU);
        px = x;
        py = y;
    }
    c.rect(p(2), p(8), p(14) - p(2), p(10) - p(8), ACIER);
    if (n >= 32) c.frame(p(2), p(8), p(14) - p(2), p(10) - p(8), std::floor(g / 2), ENCRE);
    // Tips on the middle of their rounded bases: symmetric at every size.
    for (double x : {4.0, 12.0})
        c.poly({{(p(x - 2) + p(x + 2)) / 2, p(10)}, {p(x - 2), p(13)}, {p(x + 2), p(13)}}, ENCRE);
    const double gauche = p(5), droite = p(11), milieu = (gauche + droite) / 2, tige = p(9) - p(7);
    c.rect(milieu - tige / 2, p(1.5), tige, p(5) - p(1.5), ROUGE);
    c.poly({{milieu, p(8)}, {gauche, p(5)}, {droite, p(5)}}, ROUGE);
    return c.result();
}

}  // namespace

Image icone(int n) {
    if (n < 64) return icone_petite(n);
    Canvas c(n, n);
    TracePixels t(c, n / 64.0);
    dessiner(t);
    return c.result();
}

std::string icone_svg() {
    TraceSvg t;
    dessiner(t);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
           "  <!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n" + t.texte +
           "</svg>\n";
}

}  // namespace illustrations
