// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing in final-size units on a 4x canvas averaged down: smooth edges for
// the illustrations, made with the program's own raster primitives.
#include <cmath>
#include <string>
#include <vector>

#include "core/palette.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace illustrations {

using namespace gfx;

// Takes shapes in final-size units as doubles, multiplies them by K and paints them on an image K
// times larger each way; result() then shrinks that image, and this averaging is what smooths the
// edges. Shapes land in call order on one shared image, so fills come before their outlines. Text
// goes on the reduced image afterwards, through the free functions below, whose coordinates are
// final pixels.
constexpr int K = 4;  // supersampling factor of the canvases
inline const core::Couleur ENCRE = core::palette::TEXTE;
inline const core::Couleur ACIER{120, 140, 170};
inline const core::Couleur ACIER_CLAIR{176, 192, 214};
inline const core::Couleur ROUGE = core::palette::CHARGE_1;
inline const core::Couleur BLEU = core::palette::COURBE;

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), hr_(w * K, h * K) {}
    Image& hr() { return hr_; }
    // Rounds to the nearest canvas pixel, so lengths move in quarter units: s(1.6) is 6.4 rounded
    // to 6.
    static int s(double v) { return int(std::lround(v * K)); }

    void line(double x1, double y1, double x2, double y2, double width, core::Couleur c) {
        const int w = std::max(1, s(width));
        draw_line(hr_, {s(x1), s(y1)}, {s(x2), s(y2)}, c, w);
        // Round caps fill the notch where two thick segments share a point, as at the corners of
        // an outline.
        if (w > 2) {
            fill_circle(hr_, s(x1), s(y1), w / 2, c);
            fill_circle(hr_, s(x2), s(y2), w / 2, c);
        }
    }
    void poly(std::vector<PointF> pts, core::Couleur c) {
        for (auto& p : pts) p = {p.x * K, p.y * K};
        fill_polygon(hr_, pts, c);
    }
    void rect(double x, double y, double w, double h, core::Couleur c) { poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c); }
    void frame(double x, double y, double w, double h, double t, core::Couleur c) {
        rect(x, y, w, t, c);
        rect(x, y + h - t, w, t, c);
        rect(x, y, t, h, c);
        rect(x + w - t, y, t, h, c);
    }
    // Tests pixel centres, hence the 0.5, and stores the colour with its alpha instead of blending
    // it over what is there.
    void disc(double cx, double cy, double r, core::Couleur c) {
        const double R = r * K;
        for (int y = int(cy * K - R) - 1; y <= int(cy * K + R) + 1; ++y)
            for (int x = int(cx * K - R) - 1; x <= int(cx * K + R) + 1; ++x)
                if (hr_.in_bounds(x, y) && std::hypot(x + 0.5 - cx * K, y + 0.5 - cy * K) <= R) hr_.at(x, y) = pack(c);
    }
    void ring(double cx, double cy, double r, double t, core::Couleur c) {
        const double R = r * K, Ri = (r - t) * K;
        for (int y = int(cy * K - R) - 1; y <= int(cy * K + R) + 1; ++y)
            for (int x = int(cx * K - R) - 1; x <= int(cx * K + R) + 1; ++x) {
                const double d = std::hypot(x + 0.5 - cx * K, y + 0.5 - cy * K);
                if (hr_.in_bounds(x, y) && d <= R && d >= Ri) hr_.at(x, y) = pack(c);
            }
    }
    // Hatching of 45° lines clipped to a rectangle: the engineering sign of a wall or the ground.
    void hatch(double x, double y, double w, double h, double step, double width, core::Couleur c) {
        // The swap makes line() draw on a blank image; the second swap brings the picture back and
        // leaves the strokes in tmp. Copying the non-transparent pixels inside the rectangle then
        // does the clipping.
        Image tmp(hr_.width(), hr_.height());
        std::swap(tmp, hr_);
        for (double d = -h; d < w + h; d += step) line(x + d, y + h, x + d + h, y, width, c);
        std::swap(tmp, hr_);
        for (int yy = s(y); yy < s(y + h); ++yy)
            for (int xx = s(x); xx < s(x + w); ++xx)
                if (tmp.in_bounds(xx, yy) && alpha(tmp.at(xx, yy))) hr_.at(xx, yy) = tmp.at(xx, yy);
    }
    // Arrow pointing down with its tip at (x, y).
    void arrow_down(double x, double y, double len, double width, double head, core::Couleur c) {
        // The shaft ends one unit inside the head, so no gap shows between them.
        poly({{x, y}, {x - head * 0.6, y - head}, {x + head * 0.6, y - head}}, c);
        line(x, y - len, x, y - head + 1, width, c);
    }
    Image result() const { return smooth_scale(hr_, w_, h_); }

private:
    int w_, h_;
    Image hr_;
};

inline void text(Image& img, const std::string& t, int x, int y, int size, bool bold = false, core::Couleur c = ENCRE) {
    draw_text(img, Font{size, bold}, t, x, y, c);
}
inline int text_w(const std::string& t, int size, bool bold = false) { return text_size(Font{size, bold}, t).x; }

}  // namespace illustrations
