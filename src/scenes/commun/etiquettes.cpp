// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/etiquettes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace scenes {

namespace {

double luminance(Couleur c) {
    // Each channel's linear value, computed once for the 256 levels: labels
    // ask for hundreds of contrasts a frame.
    static const std::array<double, 256> lin = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[std::size_t(v)] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return 0.2126 * lin[c.r] + 0.7152 * lin[c.g] + 0.0722 * lin[c.b];
}

// Whether the segment a-b enters the rectangle [x0, x1] × [y0, y1] (Liang–Barsky).
bool coupe(gfx::PointF a, gfx::PointF b, double x0, double y0, double x1, double y1) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

Couleur par_dessus(Couleur dessous, Couleur c) {
    const auto m = [a = c.a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
    return {m(c.r, dessous.r), m(c.g, dessous.g), m(c.b, dessous.b)};
}

bool se_touchent(const gfx::Rect& a, const gfx::Rect& b, double ecart) {
    return a.x < b.right() + ecart && b.x < a.right() + ecart && a.y < b.bottom() + ecart && b.y < a.bottom() + ecart;
}

}  // namespace

double contraste(Couleur a, Couleur b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Couleur encre_lisible(Couleur teinte, Couleur fond) {
    // Aim a little above the threshold: the edges of anti-aliased glyphs
    // are lighter than their cores.
    const double vise = CONTRASTE_MIN + 0.3;
    for (int k = 100; k >= 0; --k) {
        const Couleur c(teinte.r * k / 100, teinte.g * k / 100, teinte.b * k / 100);
        if (contraste(c, fond) >= vise) return c;
    }
    return {0, 0, 0};
}

gfx::Font police_etiquette() {
    // A presentation's unit is large already: its labels stay at the
    // smallest legible size, and find room in its denser graphs.
    return gfx::Font{int((core::settings().presentation ? 13 : 16) * core::u()), false};
}

namespace {
// The bounds of a list of points: x0, y0, x1, y1.
std::array<double, 4> bornes(const std::vector<gfx::PointF>& pts) {
    std::array<double, 4> b{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const gfx::PointF& p : pts) b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
    return b;
}
}  // namespace

bool dans_contour(const std::vector<gfx::PointF>& poly, double x, double y) {
    bool d = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            d = !d;
    return d;
}

Contour::Contour(std::vector<gfx::PointF> pts) : points(std::move(pts)) {
    const auto b = bornes(points);
    x0 = b[0];
    y0 = b[1];
    x1 = b[2];
    y1 = b[3];
}

bool Contour::contient(double x, double y) const {
    if (points.size() < 3 || !(x >= x0 && x <= x1 && y >= y0 && y <= y1)) return false;
    // The edges that cross each row of pixels, listed once: a point's test
    // then looks at the few edges of its row, not at the whole outline. An
    // edge from ya to yb crosses the line at y when min <= y < max, so it
    // is listed in rows floor(min) to floor(max).
    // An outline taller than any screen (or not finite) is asked plainly.
    if (!(y1 - y0 < 1 << 16)) return dans_contour(points, x, y);
    const int base = int(std::floor(y0));
    if (debut_rangee.empty()) {
        const std::size_t n = points.size(), rangees = std::size_t(int(std::floor(y1)) - base + 1);
        debut_rangee.assign(rangees + 1, 0);
        const auto parcourir = [&](auto&& faire) {
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                if (points[i].y == points[j].y) continue;
                const int r0 = int(std::floor(std::min(points[i].y, points[j].y))) - base;
                const int r1 = int(std::floor(std::max(points[i].y, points[j].y))) - base;
                for (int r = r0; r <= r1; ++r) faire(std::size_t(r), int(i));
            }
        };
        parcourir([&](std::size_t r, int) { ++debut_rangee[r + 1]; });
        for (std::size_t r = 1; r <= rangees; ++r) debut_rangee[r] += debut_rangee[r - 1];
        aretes.resize(std::size_t(debut_rangee[rangees]));
        std::vector<int> rempli(debut_rangee.begin(), debut_rangee.end() - 1);
        parcourir([&](std::size_t r, int i) { aretes[std::size_t(rempli[r]++)] = i; });
    }
    // Even-odd rule over the row's edges, each tested as over the whole outline.
    const std::size_t r = std::size_t(int(std::floor(y)) - base), n = points.size();
    bool d = false;
    for (int k = debut_rangee[r]; k < debut_rangee[r + 1]; ++k) {
        const std::size_t i = std::size_t(aretes[std::size_t(k)]), j = i == 0 ? n - 1 : i - 1;
        if ((points[i].y > y) != (points[j].y > y) &&
            x < (points[j].x - points[i].x) * (y - points[i].y) / (points[j].y - points[i].y) + points[i].x)
            d = !d;
    }
    return d;
}

PoseEtiquettes::PoseEtiquettes(const gfx::Rect& zone, double ecart) : zone_(zone), ecart_(ecart) {}

int PoseEtiquettes::eviter(std::vector<gfx::PointF> trait, double demi_largeur) {
    const auto b = bornes(trait);
    const bool croissant =
        std::is_sorted(trait.begin(), trait.end(), [](const gfx::PointF& p, const gfx::PointF& q) { return p.x < q.x; });
    traits_.push_back({std::move(trait), demi_largeur, b[0], b[1], b[2], b[3], croissant});
    return int(traits_.size()) - 1;
}

void PoseEtiquettes::eviter(const gfx::Rect& marque) { marques_.push_back(marque); }

void PoseEtiquettes::eviter_texte(const gfx::Rect& texte) { textes_.push_back(texte); }

void PoseEtiquettes::fond(std::vector<gfx::PointF> zone, Couleur couleur) {
    if (zone.size() < 3) return;
    zones_.push_back({Contour(std::move(zone)), couleur});
}

Couleur PoseEtiquettes::fond_sous(const gfx::Rect& b) const {
    Couleur sombre = panneau_;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 2; ++j) {
            const double x = b.x + b.w * i / 4.0, y = b.y + b.h * j / 2.0;
            Couleur c = panneau_;
            for (const Zone& z : zones_)
                if (z.contour.contient(x, y)) c = par_dessus(c, z.couleur);
            if (contraste(c, {0, 0, 0}) < contraste(sombre, {0, 0, 0})) sombre = c;
        }
    return sombre;
}

void PoseEtiquettes::ajouter(const std::string& texte, const gfx::Rect& b, Couleur teinte) {
    const Couleur f = fond_sous(b);
    etiquettes.push_back({texte, b, encre_lisible(teinte, f), f});
}

void PoseEtiquettes::fixer(const std::string& texte, gfx::Point coin, Couleur teinte) {
    const gfx::Point t = gfx::text_size(police_etiquette(), texte);
    ajouter(texte, {coin.x, coin.y, t.x, t.y}, teinte);
}

int PoseEtiquettes::gene(const gfx::Rect& b, int sauf) const {
    int n = 0;
    // Outside the zone weighs most: the label would be cut or leave its graph.
    if (b.x < zone_.x || b.y < zone_.y || b.right() > zone_.right() || b.bottom() > zone_.bottom()) n += 100;
    for (const Etiquette& e : etiquettes) n += 10 * se_touchent(b, e.boite, ecart_);
    for (const gfx::Rect& t : textes_) n += 10 * se_touchent(b, t, ecart_);
    for (const gfx::Rect& m : marques_) n += 10 * se_touchent(b, m, ecart_);
    for (int i = 0; i < int(traits_.size()); ++i) {
        if (i == sauf) continue;
        const Trait& t = traits_[i];
        const double e = t.demi_largeur + ecart_;
        const double x0 = b.x - e, y0 = b.y - e, x1 = b.right() + e, y1 = b.bottom() + e;
        if (t.x1 < x0 || t.x0 > x1 || t.y1 < y0 || t.y0 > y1) continue;
        // A curve drawn left to right: only its segments within a pixel of
        // the box's columns can meet it.
        std::size_t k = 1;
        if (t.croissant)
            k = std::max<std::size_t>(1, std::size_t(std::lower_bound(t.points.begin(), t.points.end(), x0 - 1,
                                                                      [](const gfx::PointF& p, double v) { return p.x < v; }) -
                                                     t.points.begin()));
        for (; k < t.points.size(); ++k) {
            if (t.croissant && t.points[k - 1].x > x1 + 1) break;
            if (coupe(t.points[k - 1], t.points[k], x0, y0, x1, y1)) {
                n += 10;
                break;
            }
        }
    }
    return n;
}

void PoseEtiquettes::poser(const std::string& texte, const std::vector<gfx::Point>& coins, Couleur teinte, int sauf) {
    if (coins.empty()) return;
    const gfx::Point t = gfx::text_size(police_etiquette(), texte);
    // Crowded or tiny graphs may offer no place inside: a label is brought
    // in rather than left across the graph's edge or beyond the picture,
    // and judged where it then stands.
    const auto dedans = [&](gfx::Rect b) {
        b.x = std::max(zone_.x, std::min(b.x, zone_.right() - b.w));
        b.y = std::max(zone_.y, std::min(b.y, zone_.bottom() - b.h));
        return b;
    };
    const auto sur_etiquette = [&](const gfx::Rect& b) {
        return std::any_of(etiquettes.begin(), etiquettes.end(),
                           [&](const Etiquette& e) { return se_touchent(b, e.boite, ecart_); }) ||
               std::any_of(textes_.begin(), textes_.end(), [&](const gfx::Rect& t) { return se_touchent(b, t, ecart_); });
    };
    // Another label is the worst to meet: two texts over each other are
    // read as neither.
    constexpr int SUR_ETIQUETTE = 100000;
    gfx::Rect meilleure;
    int moindre = -1;
    for (const gfx::Point& c : coins) {
        const gfx::Rect b(c.x, c.y, t.x, t.y), d = dedans(b);
        const int g = gene(d, sauf) + (d.x != b.x || d.y != b.y ? 100 : 0) + (sur_etiquette(d) ? SUR_ETIQUETTE : 0);
        if (moindre < 0 || g < moindre) {
            meilleure = d;
            moindre = g;
        }
        if (g == 0) break;
    }
    // Every place offered meets a label: the nearest place of the graph
    // that meets none, strokes crossed if need be.
    if (moindre >= SUR_ETIQUETTE) {
        const int pas = std::max(2, t.y / 3);
        const gfx::Point voulu{meilleure.x, meilleure.y};
        long plus_pres = -1;
        for (int y = zone_.y; y + t.y <= zone_.bottom(); y += pas)
            for (int x = zone_.x; x + t.x <= zone_.right(); x += pas) {
                const gfx::Rect b(x, y, t.x, t.y);
                const long dx = x - voulu.x, dy = y - voulu.y, d2 = dx * dx + dy * dy;
                if ((plus_pres < 0 || d2 < plus_pres) && !sur_etiquette(b)) {
                    plus_pres = d2;
                    meilleure = b;
                }
            }
    }
    ajouter(texte, meilleure, teinte);
}

bool PoseEtiquettes::poser_libre(const std::string& texte, const std::vector<gfx::Point>& coins, Couleur teinte) {
    const gfx::Point t = gfx::text_size(police_etiquette(), texte);
    for (const gfx::Point& c : coins) {
        const gfx::Rect b(c.x, c.y, t.x, t.y);
        if (gene(b, -1) == 0) {
            ajouter(texte, b, teinte);
            return true;
        }
    }
    return false;
}

void draw_etiquettes(gfx::Image& surface, const std::vector<Etiquette>& etiquettes) {
    const gfx::Font f = police_etiquette();
    const int halo = std::max(1, int(std::lround(2 * core::u())));
    for (const Etiquette& e : etiquettes)
        gfx::draw_text_halo(surface, f, e.texte, e.boite.x, e.boite.y, e.encre, e.fond, halo);
}

}  // namespace scenes
