// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/raster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

namespace {
// The first x in [x, x1) whose pixel is not v, four pixels at a time.
int fin_pareils(const Pixel* row, int x, int x1, Pixel v) {
#if defined(__SSE2__)
    const __m128i vv = _mm_set1_epi32(int(v));
    for (; x + 4 <= x1; x += 4) {
        const int pareils = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), vv));
        if (pareils != 0xFFFF) return x + (__builtin_ctz(unsigned(~pareils) & 0xFFFFu) >> 2);
    }
#endif
    while (x < x1 && row[x] == v) ++x;
    return x;
}
}  // namespace

void fill_span(Image& img, int y, int x0, int x1, Pixel c, Mode mode) {
    const Rect& clip = img.clip();
    if (y < clip.y || y >= clip.bottom()) return;
    x0 = std::max(x0, clip.x);
    x1 = std::min(x1, clip.right());
    if (x0 >= x1) return;
    // What the row held before this span: outside it, a tracked image is transparent.
    const Image::Extent avant = img.written(y);
    img.mark(y, x0, x1);
    Pixel* row = img.row(y);
    if (mode == Mode::Store || alpha(c) == 255) {
        fill_pixels(row + x0, std::size_t(x1 - x0), c);
        return;
    }
    if (alpha(c) == 0) return;
    // Blending over a transparent pixel gives the colour itself: the parts of
    // the span outside what was written are plain fills.
    const int lo = std::clamp(avant.lo, x0, x1), hi = std::clamp(avant.hi, lo, x1);
    fill_pixels(row + x0, std::size_t(lo - x0), c);
    fill_pixels(row + hi, std::size_t(x1 - hi), c);
    x0 = lo;
    x1 = hi;
    // Runs of equal destination pixels blend once and are filled whole:
    // fills mostly cover uniform ground (a panel's colour).
    Pixel last_dst = x0 < x1 ? row[x0] ^ 1u : 0, last_out = 0;
    for (int x = x0; x < x1;) {
        const Pixel d = row[x];
        const int fin = fin_pareils(row, x + 1, x1, d);
        if (d != last_dst) {
            last_dst = d;
            last_out = blend_over(d, c);
        }
        fill_pixels(row + x, std::size_t(fin - x), last_out);
        x = fin;
    }
}

namespace {

void rect_px(Image& img, const Rect& r, Pixel c, Mode mode) {
    const Rect& clip = img.clip();
    for (int y = std::max(r.y, clip.y); y < std::min(r.bottom(), clip.bottom()); ++y)
        fill_span(img, y, r.x, r.right(), c, mode);
}

// Whether rows lo to hi (a shape's extent, margin included) miss the clip:
// the shape then has nothing to draw, in this band of a picture or at all.
bool hors_clip(const Image& img, int lo, int hi) {
    const Rect& clip = img.clip();
    return hi < clip.y || lo >= clip.bottom();
}

Pixel with_coverage(Pixel c, double cov) {
    const int a = int(std::lround(alpha(c) * std::clamp(cov, 0.0, 1.0)));
    return (c & 0x00FFFFFFu) | (Pixel(a) << 24);
}

void put(Image& img, int x, int y, Pixel c, Mode mode) {
    if (!img.in_clip(x, y)) return;
    img.mark(y, x, x + 1);
    img.at(x, y) = mode == Mode::Store ? c : blend_over(img.at(x, y), c);
}

// Coverage of pixel (x, y) by a disc of radius rad centred at (cx, cy), estimated
// from the distance of the pixel centre, good to a fraction of a pixel.
double disc_coverage(double cx, double cy, double rad, int x, int y) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
    if (rad <= 0) return std::clamp(rad + 0.5 - std::sqrt(d2), 0.0, 1.0);
    // Only the rim, within half a pixel of the circle, needs the root.
    if (d2 <= (rad - 0.5) * (rad - 0.5) && rad >= 0.5) return 1.0;
    if (d2 >= (rad + 0.5) * (rad + 0.5)) return 0.0;
    return std::clamp(rad + 0.5 - std::sqrt(d2), 0.0, 1.0);
}

// Coverage of the corner pixel (i, j) of an n×n corner by a disc of radius
// rad centred on the corner's inner point, i and j counted from it: the
// same values disc_coverage gives (offsets are exact half-integers), kept
// per radius since every panel of every frame asks for them again.
const double* corner_coverage(int rad, int n) {
    static std::map<std::pair<int, int>, std::vector<double>> tables;
    auto it = tables.find({rad, n});
    if (it == tables.end()) {
        if (tables.size() > 64) tables.clear();
        std::vector<double> t(std::size_t(n) * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) t[std::size_t(j) * n + i] = disc_coverage(0, 0, rad, i, j);
        it = tables.emplace(std::pair{rad, n}, std::move(t)).first;
    }
    return it->second.data();
}

// Filled (border_width 0) or outlined rounded rectangle; with smooth, corner
// pixels are blended by their coverage.
void rounded_px(Image& img, const Rect& r, Pixel c, int radius, int border_width, bool smooth) {
    if (r.w <= 0 || r.h <= 0) return;
    radius = std::clamp(radius, 0, std::min(r.w, r.h) / 2);
    const int bw = border_width;
    const bool outline = bw > 0 && bw * 2 < std::min(r.w, r.h);
    // Corner arcs are centred on the pixel grid so that the shape stays symmetric.
    const double lcx = r.x + radius, rcx = r.right() - radius;
    const double tcy = r.y + radius, bcy = r.bottom() - radius;
    // Only the rows and corner pixels inside the clip: a part redrawn alone
    // costs that part.
    const Rect& clip = img.clip();
    const int y_end = std::min(r.bottom(), clip.bottom());
    const double* outer = smooth && radius > 0 ? corner_coverage(radius, radius) : nullptr;
    const double* inner = smooth && outline && radius > 0 ? corner_coverage(radius - bw, radius) : nullptr;
    for (int y = std::max(r.y, clip.y); y < y_end; ++y) {
        const bool top = y < r.y + radius, bottom = y >= r.bottom() - radius;
        const bool corner_row = top || bottom;
        const double cy = top ? tcy : bcy;
        // Straight part of the row.
        const int xl = corner_row ? r.x + radius : r.x;
        const int xr = corner_row ? r.right() - radius : r.right();
        if (!outline || border_width == 0) {
            fill_span(img, y, xl, xr, c, Mode::Store);
        } else if (y < r.y + bw || y >= r.bottom() - bw) {
            fill_span(img, y, xl, xr, c, Mode::Store);
        } else if (!corner_row) {
            fill_span(img, y, r.x, r.x + bw, c, Mode::Store);
            fill_span(img, y, r.right() - bw, r.right(), c, Mode::Store);
        }
        if (!corner_row) continue;
        for (int side = 0; side < 2; ++side) {
            const double cx = side == 0 ? lcx : rcx;
            const int x0 = side == 0 ? r.x : r.right() - radius;
            const int x_end = std::min(x0 + radius, clip.right());
            // Offsets from the arc's centre, counted outward from 0.
            const int j = top ? int(tcy) - 1 - y : y - int(bcy);
            for (int x = std::max(x0, clip.x); x < x_end; ++x) {
                double cov;
                if (smooth) {
                    const int i = side == 0 ? int(lcx) - 1 - x : x - int(rcx);
                    const std::size_t k = std::size_t(j) * radius + i;
                    cov = outer[k];
                    if (outline) cov -= inner[k];
                } else {
                    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
                    const double ri = radius - bw;
                    cov = (d2 <= double(radius) * radius && (!outline || ri < 0 || d2 > ri * ri)) ? 1.0 : 0.0;
                }
                if (cov <= 0) continue;
                if (cov >= 1)
                    put(img, x, y, c, Mode::Store);
                else
                    put(img, x, y, with_coverage(c, cov), Mode::Blend);
            }
        }
    }
}

void circle_px(Image& img, int cx, int cy, int radius, Pixel c, Mode mode) {
    if (radius <= 0) {
        put(img, cx, cy, c, mode);
        return;
    }
    const double r2 = (radius + 0.5) * (radius + 0.5);
    const Rect& clip = img.clip();
    for (int dy = std::max(-radius, clip.y - cy); dy <= std::min(radius, clip.bottom() - 1 - cy); ++dy) {
        const int half = int(std::sqrt(std::max(0.0, r2 - double(dy) * dy)));
        fill_span(img, cy + dy, cx - half, cx + half + 1, c, mode);
    }
}

// A polygon of a few points (a thick segment's quad, an arrowhead): the same
// rows and spans as the edge table below, from the edges that cross each
// row, with nothing allocated or sorted but the row's crossings.
constexpr std::size_t PETIT = 8;
void petit_polygone_px(Image& img, const PointF* pts, std::size_t n, Pixel c, Mode mode) {
    struct Edge {
        double y0, y1, x0, pente;
        int premier;
    };
    std::array<Edge, PETIT> edges;
    std::size_t m = 0;
    double ymax = -HUGE_VAL;
    int debut = INT_MAX;
    for (std::size_t i = 0; i < n; ++i) {
        PointF a = pts[i], b = pts[(i + 1) % n];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        edges[m] = {a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), int(std::ceil(a.y - 0.5))};
        ymax = std::max(ymax, b.y);
        debut = std::min(debut, edges[m].premier);
        ++m;
    }
    if (m == 0) return;
    const Rect& clip = img.clip();
    const int y_fin = std::min(clip.bottom() - 1, int(std::ceil(ymax)));
    for (int y = std::max(clip.y, debut); y <= y_fin; ++y) {
        const double sy = y + 0.5;
        std::array<double, PETIT> xs;
        std::size_t k = 0;
        for (std::size_t i = 0; i < m; ++i) {
            const Edge& e = edges[i];
            if (e.premier <= y && e.y1 > sy && e.y0 <= sy) xs[k++] = e.x0 + (sy - e.y0) * e.pente;
        }
        // In order: two crossings (a convex shape's) without a branch, which
        // their order would make a coin toss; more by insertion.
        if (k == 2) {
            const double a = xs[0], b = xs[1];
            xs[0] = b < a ? b : a;
            xs[1] = b < a ? a : b;
        } else {
            for (std::size_t i = 1; i < k; ++i)
                for (std::size_t j = i; j > 0 && xs[j] < xs[j - 1]; --j) std::swap(xs[j], xs[j - 1]);
        }
        for (std::size_t i = 0; i + 1 < k; i += 2)
            fill_span(img, y, int(std::ceil(xs[i] - 0.5)), int(std::ceil(xs[i + 1] - 0.5)), c, mode);
    }
}

void polygon_px(Image& img, const PointF* pts, std::size_t n, Pixel c, Mode mode, bool petit_permis = true) {
    if (n < 3) return;
    // A polygon wholly above or below the clip (another band) costs a look at its points.
    {
        double lo = pts[0].y, hi = pts[0].y;
        for (std::size_t i = 1; i < n; ++i) {
            lo = std::min(lo, pts[i].y);
            hi = std::max(hi, pts[i].y);
        }
        const Rect& clip = img.clip();
        if (hi < clip.y - 1 || lo > clip.bottom() + 1) return;
    }
    if (petit_permis && n <= PETIT) {
        petit_polygone_px(img, pts, n, c, mode);
        return;
    }
    // Edge table sorted by first row, then an active list: each row only
    // looks at the edges that cross it (a curve's area has 200 of them).
    struct Edge {
        double y0, y1, x0, pente;
        int premier;  // first row whose centre lies on the edge's span
    };
    // Scratch lists kept from call to call: a curve's thick segments are a
    // thousand small polygons a frame.
    static thread_local std::vector<Edge> edges;
    static thread_local std::vector<const Edge*> actives;
    static thread_local std::vector<double> xs;
    edges.clear();
    actives.clear();
    for (std::size_t i = 0; i < n; ++i) {
        PointF a = pts[i], b = pts[(i + 1) % n];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), int(std::ceil(a.y - 0.5))});
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.premier < r.premier; });
    double ymax = edges[0].y1;
    for (const Edge& e : edges) ymax = std::max(ymax, e.y1);
    // Only the rows the clip lets through: the image may be one band of a
    // taller picture.
    const Rect& clip = img.clip();
    const int y_fin = std::min(clip.bottom() - 1, int(std::ceil(ymax)));
    std::size_t suivant = 0;
    for (int y = std::max(clip.y, edges[0].premier); y <= y_fin; ++y) {
        const double sy = y + 0.5;
        while (suivant < edges.size() && edges[suivant].premier <= y) actives.push_back(&edges[suivant++]);
        // An edge covers the centres with y0 <= sy < y1.
        actives.erase(std::remove_if(actives.begin(), actives.end(), [sy](const Edge* e) { return e->y1 <= sy; }),
                      actives.end());
        xs.clear();
        for (const Edge* e : actives)
            if (e->y0 <= sy) xs.push_back(e->x0 + (sy - e->y0) * e->pente);
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixel x is inside when its centre x + 0.5 lies in [xa, xb).
            const int xa = int(std::ceil(xs[i] - 0.5));
            const int xb = int(std::ceil(xs[i + 1] - 0.5));
            fill_span(img, y, xa, xb, c, mode);
        }
        if (actives.empty() && suivant >= edges.size()) break;
    }
}

void thin_line(Image& img, Point a, Point b, Pixel c) {
    if (hors_clip(img, std::min(a.y, b.y), std::max(a.y, b.y))) return;
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        put(img, a.x, a.y, c, Mode::Store);
        if (a.x == b.x && a.y == b.y) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; a.x += sx; }
        if (e2 <= dx) { err += dx; a.y += sy; }
    }
}

void line_px(Image& img, Point p1, Point p2, Pixel c, int width) {
    if (hors_clip(img, std::min(p1.y, p2.y) - width, std::max(p1.y, p2.y) + width)) return;
    if (width <= 1) {
        thin_line(img, p1, p2, c);
        return;
    }
    // Axis-aligned lines are rectangles centred on the segment.
    const int lo = width / 2;
    if (p1.y == p2.y) {
        rect_px(img, Rect(std::min(p1.x, p2.x), p1.y - lo, std::abs(p2.x - p1.x) + 1, width), c, Mode::Store);
        return;
    }
    if (p1.x == p2.x) {
        rect_px(img, Rect(p1.x - lo, std::min(p1.y, p2.y), width, std::abs(p2.y - p1.y) + 1), c, Mode::Store);
        return;
    }
    // Pixel centres sit at +0.5: the quad is built around the centre line.
    const double ax = p1.x + 0.5, ay = p1.y + 0.5, bx = p2.x + 0.5, by = p2.y + 0.5;
    const double len = std::hypot(bx - ax, by - ay);
    const double nx = -(by - ay) / len * width / 2.0, ny = (bx - ax) / len * width / 2.0;
    const PointF quad[4] = {{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
    polygon_px(img, quad, 4, c, Mode::Store);
}

}  // namespace

void fill_rect(Image& img, const Rect& r, Couleur c, Mode mode) { rect_px(img, r, pack(c), mode); }

void fill_background(Image& img, Couleur c, const std::vector<Recouvert>& panneaux) {
    const Pixel p = pack(c);
    std::vector<std::pair<int, int>> trous;
    const Rect& clip = img.clip();
    for (int y = clip.y; y < clip.bottom(); ++y) {
        trous.clear();
        for (const Recouvert& r : panneaux) {
            if (y < r.rect.y || y >= r.rect.bottom()) continue;
            const bool coin = y < r.rect.y + r.rayon || y >= r.rect.bottom() - r.rayon;
            const int x0 = coin ? r.rect.x + r.rayon : r.rect.x, x1 = coin ? r.rect.right() - r.rayon : r.rect.right();
            if (x0 < x1) trous.push_back({x0, x1});
        }
        std::sort(trous.begin(), trous.end());
        int x = 0;
        for (const auto& [t0, t1] : trous) {
            if (t0 > x) fill_span(img, y, x, t0, p, Mode::Store);
            x = std::max(x, t1);
        }
        fill_span(img, y, x, img.width(), p, Mode::Store);
    }
}

void fill_rounded_rect(Image& img, const Rect& r, Couleur c, int radius, Edges edges) {
    rounded_px(img, r, pack(c), radius, 0, edges == Edges::Smooth);
}

void stroke_rounded_rect(Image& img, const Rect& r, Couleur c, int radius, int width, Edges edges) {
    rounded_px(img, r, pack(c), radius, std::max(1, width), edges == Edges::Smooth);
}

void draw_panel(Image& img, const Rect& r, Couleur fond, Couleur bord, int radius, int border_width) {
    fill_rounded_rect(img, r, fond, radius);
    stroke_rounded_rect(img, r, bord, radius, border_width);
}

void fill_circle(Image& img, int cx, int cy, int radius, Couleur c, Mode mode) { circle_px(img, cx, cy, radius, pack(c), mode); }

void fill_polygon(Image& img, const std::vector<PointF>& pts, Couleur c, Mode mode) {
    polygon_px(img, pts.data(), pts.size(), pack(c), mode);
}

void fill_polygon_reference(Image& img, const std::vector<PointF>& pts, Couleur c, Mode mode) {
    polygon_px(img, pts.data(), pts.size(), pack(c), mode, false);
}

void fill_polygon(Image& img, const std::vector<Point>& pts, Couleur c, Mode mode) {
    std::vector<PointF> f;
    f.reserve(pts.size());
    for (const auto& p : pts) f.push_back({double(p.x), double(p.y)});
    polygon_px(img, f.data(), f.size(), pack(c), mode);
}

void draw_line(Image& img, Point p1, Point p2, Couleur c, int width) { line_px(img, p1, p2, pack(c), width); }

std::vector<Point> simplify_polyline(const std::vector<Point>& pts, double tolerance) {
    if (pts.size() < 3) return pts;
    // From each kept vertex, the directions that pass within the tolerance of
    // every point since form a cone; a point outside it ends the segment at
    // the point before. One pass, whatever the number of samples.
    std::vector<Point> out{pts.front()};
    Point a = pts.front(), last = pts.front();
    bool cone = false;
    double centre = 0, lo = 0, hi = 0;  // angles relative to centre
    // The last point goes through the test too: a turn there keeps the one before.
    for (std::size_t k = 1; k < pts.size(); ++k) {
        const Point p = pts[k];
        const double dx = p.x - a.x, dy = p.y - a.y, d = std::hypot(dx, dy);
        if (d <= tolerance) {
            last = p;
            continue;
        }
        const double theta = std::atan2(dy, dx), delta = std::asin(std::min(1.0, tolerance / d));
        if (!cone) {
            cone = true;
            centre = theta;
            lo = -delta;
            hi = delta;
            last = p;
            continue;
        }
        const double rel = std::remainder(theta - centre, 2 * M_PI);
        if (rel >= lo && rel <= hi) {
            lo = std::max(lo, rel - delta);
            hi = std::min(hi, rel + delta);
            last = p;
            continue;
        }
        // p leaves the cone: the segment ends at the point before it.
        out.push_back(last);
        a = last;
        const double ex = p.x - a.x, ey = p.y - a.y, e = std::hypot(ex, ey);
        cone = e > tolerance;
        if (cone) {
            centre = std::atan2(ey, ex);
            lo = -std::asin(std::min(1.0, tolerance / e));
            hi = -lo;
        }
        last = p;
    }
    out.push_back(pts.back());
    return out;
}

namespace {
// A curve drawn band after band is simplified once: the last inputs are
// kept with what they gave.
const std::vector<Point>& simplifiee(const std::vector<Point>& pts) {
    struct Entree {
        std::vector<Point> entree, sortie;
    };
    static std::array<Entree, 16> memo;
    static std::size_t prochaine = 0;
    static_assert(sizeof(Point) == 2 * sizeof(int));
    for (const Entree& e : memo)
        if (e.entree.size() == pts.size() && !pts.empty() &&
            std::memcmp(e.entree.data(), pts.data(), pts.size() * sizeof(Point)) == 0)
            return e.sortie;
    Entree& e = memo[prochaine++ % memo.size()];
    e.entree = pts;
    e.sortie = simplify_polyline(pts, 0.5);
    return e.sortie;
}
}  // namespace

void draw_polyline(Image& img, const std::vector<Point>& points, Couleur couleur, int width) {
    const Pixel c = pack(couleur);
    if (points.empty()) return;
    int lo = points[0].y, hi = points[0].y;
    for (const Point& p : points) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    if (hors_clip(img, lo - width, hi + width)) return;
    // A curve of a thousand samples draws as the few dozen segments that stay
    // within half a pixel of it, and gets a disc at their joins only.
    const std::vector<Point>& pts = simplifiee(points);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) line_px(img, pts[i], pts[i + 1], c, width);
    if (width >= 3)
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) circle_px(img, pts[i].x, pts[i].y, (width - 1) / 2, c, Mode::Store);
}

void fill_circle_smooth(Image& img, double cx, double cy, double radius, Couleur couleur) {
    const Pixel c = pack(couleur);
    const int x0 = int(std::floor(cx - radius - 1)), x1 = int(std::ceil(cx + radius + 1));
    const Rect& clip = img.clip();
    const int y0 = std::max(int(std::floor(cy - radius - 1)), clip.y);
    const int y1 = std::min(int(std::ceil(cy + radius + 1)), clip.bottom() - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double cov = disc_coverage(cx, cy, radius, x, y);
            if (cov >= 1)
                put(img, x, y, c, Mode::Blend);
            else if (cov > 0)
                put(img, x, y, with_coverage(c, cov), Mode::Blend);
        }
}

}  // namespace gfx
