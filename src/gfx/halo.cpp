// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/halo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gfx {

namespace {
bool dans_disque(int dx, int dy, int r) { return dx * dx + dy * dy <= r * r + r; }
}  // namespace

Image halo_reference(const Image& glyphes, int r, Couleur couleur) {
    r = std::max(0, r);
    const int w = glyphes.width() + 2 * r, h = glyphes.height() + 2 * r;
    Image fond(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            int a = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int gx = xx - r + dx, gy = yy - r + dy;
                    if (!dans_disque(dx, dy, r) || gx < 0 || gy < 0 || gx >= glyphes.width() || gy >= glyphes.height())
                        continue;
                    a = std::max(a, alpha(glyphes.at(gx, gy)));
                }
            if (a) fond.at(xx, yy) = pack(couleur.r, couleur.g, couleur.b, a * couleur.a / 255);
        }
    return fond;
}

Image halo(const Image& glyphes, int r, Couleur couleur) {
    r = std::max(0, r);
    const int gw = glyphes.width(), gh = glyphes.height();
    const int w = gw + 2 * r, h = gh + 2 * r;
    Image fond(w, h);
    if (gw <= 0 || gh <= 0) return fond;
    // The disc's half-width on each of its rows.
    std::vector<int> demi(std::size_t(2 * r + 1));
    for (int dy = -r; dy <= r; ++dy) {
        int k = 0;
        while (k + 1 <= r && dans_disque(k + 1, dy, r)) ++k;
        demi[std::size_t(dy + r)] = k;
    }
    // Per glyph row and half-width k, the largest alpha over [x - k, x + k]
    // at each x of the halo's width (the glyphs r pixels in, nothing beyond).
    // Scratch kept from text to text: a label whose value moves is a new
    // text each frame, and its halo would otherwise map fresh pages in.
    const std::size_t W = std::size_t(w), K = std::size_t(r) + 1;
    static thread_local std::vector<std::uint8_t> runs, a;
    if (runs.size() < std::size_t(gh) * K * W) runs.resize(std::size_t(gh) * K * W);
    const auto run = [&](int gy, int k) { return runs.data() + (std::size_t(gy) * K + std::size_t(k)) * W; };
    for (int gy = 0; gy < gh; ++gy) {
        std::uint8_t* m0 = run(gy, 0);
        const Pixel* src = glyphes.row(gy);
        std::fill(m0, m0 + r, std::uint8_t(0));
        std::fill(m0 + r + gw, m0 + w, std::uint8_t(0));
        for (int x = 0; x < gw; ++x) m0[x + r] = std::uint8_t(alpha(src[x]));
        for (int k = 1; k <= r; ++k) {
            // w ≥ 2 r + 1 ≥ 3: the ends apart, plain loops the compiler
            // turns into wide maxima between them.
            const std::uint8_t* p = run(gy, k - 1);
            std::uint8_t* m = run(gy, k);
            m[0] = p[1];
            for (int x = 1; x < w - 1; ++x) m[x] = std::max(p[x - 1], p[x + 1]);
            m[w - 1] = p[w - 2];
            if (k == 1)
                for (int x = 0; x < w; ++x) m[x] = std::max(m[x], p[x]);
        }
    }
    if (a.size() < W) a.resize(W);
    for (int yy = 0; yy < h; ++yy) {
        std::fill(a.begin(), a.begin() + std::ptrdiff_t(W), std::uint8_t(0));
        for (int dy = -r; dy <= r; ++dy) {
            const int gy = yy - r + dy;
            if (gy < 0 || gy >= gh) continue;
            const std::uint8_t* m = run(gy, demi[std::size_t(dy + r)]);
            std::uint8_t* pa = a.data();
            for (int x = 0; x < w; ++x) pa[x] = std::max(pa[x], m[x]);
        }
        Pixel* out = fond.row(yy);
        for (int x = 0; x < w; ++x)
            if (const int v = a[std::size_t(x)]) out[x] = pack(couleur.r, couleur.g, couleur.b, v * couleur.a / 255);
    }
    return fond;
}

}  // namespace gfx
