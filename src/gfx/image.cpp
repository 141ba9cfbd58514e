// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/image.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

namespace {
// The first x in [x, x1) whose alpha is not 0: texts are mostly transparent,
// so their empty runs are skipped four pixels at a time.
int fin_transparent(const Pixel* s, int x, int x1) {
#if defined(__SSE2__)
    const __m128i masque = _mm_set1_epi32(int(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= x1; x += 4) {
        const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), masque);
        const int vides = _mm_movemask_epi8(_mm_cmpeq_epi32(a, zero));
        if (vides != 0xFFFF) return x + (__builtin_ctz(unsigned(~vides) & 0xFFFFu) >> 2);
    }
#endif
    while (x < x1 && alpha(s[x]) == 0) ++x;
    return x;
}

#if defined(__SSE2__)
// Four source pixels over four opaque ones, exactly as blend_over does it:
// (s·a + d·(255 − a) + 127) / 255 equals round(t / 255) for these t, which
// ((t + 128) + ((t + 128) >> 8)) >> 8 gives in 16-bit lanes. Alpha 0 gives d
// and alpha 255 gives s, so no pixel needs a branch.
inline __m128i blend4_over_opaque(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    const auto half = [&](__m128i s16, __m128i d16) {
        __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
        a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a))), c128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(0xFF000000u)));
}
#endif
}  // namespace

void Image::fill(Pixel p) {
    if (stride_ == w_)
        fill_pixels(base(), std::size_t(w_) * h_, p);
    else
        for (int y = 0; y < h_; ++y) fill_pixels(base() + std::size_t(y) * stride_, std::size_t(w_), p);
    if (tracks_writes()) reset_records(p != 0);
}

void Image::set_clip(const Rect& r) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, oy_);
    const int x1 = std::min(r.right(), w_), y1 = std::min(r.bottom(), oy_ + h_);
    clip_ = Rect(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void Image::reshape(int w, int h, bool clear) {
    w_ = w;
    h_ = h;
    oy_ = 0;
    stride_ = w;
    ext_ = nullptr;
    reset_clip();
    // Never shrunk: a buffer reshaped from graph to graph keeps its pixels,
    // and growing back would write them all again.
    if (px_.size() < std::size_t(w) * h) px_.resize(std::size_t(w) * h);
    if (tracks_writes()) reset_records(!clear);
}

void Image::track_writes() {
    // Unknown contents count as written everywhere until the next clear.
    if (!tracks_writes()) reset_records(true);
}

void Image::reset_records(bool everywhere) {
    extents_.assign(std::size_t(std::max(h_, 1)), everywhere ? Extent{0, w_} : Extent{w_, 0});
    const int tiles = (std::max(w_, 1) + (1 << TILE_SHIFT) - 1) >> TILE_SHIFT;
    tile_words_ = (tiles + 63) / 64;
    const int bands = (std::max(h_, 1) + BAND - 1) / BAND;
    tiles_.assign(std::size_t(bands) * tile_words_, 0);
    if (everywhere)
        for (int b = 0; b < bands; ++b) set_tiles(tiles_of(b), 0, tiles - 1);
}

void Image::forget_band(int band) {
    if (!tracks_writes()) return;
    for (int y = band * BAND; y < std::min(h_, (band + 1) * BAND); ++y) extents_[std::size_t(y)] = Extent{w_, 0};
    std::fill(tiles_of(band), tiles_of(band) + tile_words_, 0);
}

void Image::set_tiles(std::uint64_t* bits, int t0, int t1) {
    const auto upto = [](int t) { return t == 63 ? ~std::uint64_t(0) : (std::uint64_t(1) << (t + 1)) - 1; };
    const int w0 = t0 >> 6, w1 = t1 >> 6;
    if (w0 == w1) {
        bits[w0] |= upto(t1 & 63) & ~((std::uint64_t(1) << (t0 & 63)) - 1);
        return;
    }
    bits[w0] |= ~((std::uint64_t(1) << (t0 & 63)) - 1);
    for (int w = w0 + 1; w < w1; ++w) bits[w] = ~std::uint64_t(0);
    bits[w1] |= upto(t1 & 63);
}

Rect intersection(const Rect& a, const Rect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0, std::min(a.right(), b.right()) - x), std::max(0, std::min(a.bottom(), b.bottom()) - y)};
}

Rect englobant(const Rect& a, const Rect& b) {
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

namespace {
long long aire(const Rect& r) { return (long long)r.w * r.h; }
}  // namespace

std::vector<Rect> regrouper(std::vector<Rect> zones, const Rect& dans) {
    std::vector<Rect> r;
    for (const Rect& z : zones) {
        const Rect c = intersection(z, dans);
        if (c.w > 0 && c.h > 0) r.push_back(c);
    }
    for (bool fusion = true; fusion;) {
        fusion = false;
        for (std::size_t i = 0; i < r.size() && !fusion; ++i)
            for (std::size_t j = i + 1; j < r.size() && !fusion; ++j) {
                const Rect a = englobant(r[i], r[j]);
                if (aire(a) <= aire(r[i]) + aire(r[j])) {
                    r[i] = a;
                    r.erase(r.begin() + std::ptrdiff_t(j));
                    fusion = true;
                }
            }
    }
    return r;
}

Pixel blend_translucide(Pixel dst, Pixel src) {
    const int sa = alpha(src);
    const int da = alpha(dst);
    // Over nothing, the general case below gives the source exactly.
    if (da == 0) return src;
    if (da == 255) {
        const int inv = 255 - sa;
        auto mix = [&](int s, int d) { return (s * sa + d * inv + 127) / 255; };
        return pack(mix(red(src), red(dst)), mix(green(src), green(dst)), mix(blue(src), blue(dst)), 255);
    }
    // General case: both translucent. Work in premultiplied terms.
    const int oa255 = sa * 255 + da * (255 - sa);  // out alpha times 255
    if (oa255 == 0) return 0;
    auto mix = [&](int s, int d) {
        const int num = s * sa * 255 + d * da * (255 - sa);
        return (num + oa255 / 2) / oa255;
    };
    return pack(mix(red(src), red(dst)), mix(green(src), green(dst)), mix(blue(src), blue(dst)),
                (oa255 + 127) / 255);
}

void blit(Image& dst, const Image& src, int x, int y) {
    const Rect& c = dst.clip();
    const int x0 = std::max(c.x, x), y0 = std::max(c.y, y);
    const int x1 = std::min(c.right(), x + src.width());
    const int y1 = std::min(c.bottom(), y + src.height());
    for (int yy = y0; yy < y1; ++yy) {
        Pixel* d = dst.row(yy);
        const Pixel* s = src.row(yy - y) - x;
        // Pictures are mostly opaque or transparent runs: copied or skipped whole.
        for (int xx = x0; xx < x1;) {
            const Pixel p = s[xx];
            const int a = alpha(p);
            if (a == 255) {
                int fin = xx + 1;
                while (fin < x1 && alpha(s[fin]) == 255) ++fin;
                std::copy(s + xx, s + fin, d + xx);
                xx = fin;
            } else if (a == 0) {
                xx = fin_transparent(s, xx + 1, x1);
            } else {
#if defined(__SSE2__)
                // Edges of glyphs: four at a time onto an opaque frame.
                // Over an HR image's empty pixels, each is the source
                // where the source shows and stays as it was elsewhere.
                if (xx + 4 <= x1) {
                    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + xx));
                    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + xx));
                    const __m128i da = _mm_srli_epi32(dv, 24);
                    if (_mm_movemask_epi8(_mm_cmpeq_epi32(da, _mm_set1_epi32(255))) == 0xFFFF) {
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + xx), blend4_over_opaque(dv, sv));
                        xx += 4;
                        continue;
                    }
                    if (_mm_movemask_epi8(_mm_cmpeq_epi32(da, _mm_setzero_si128())) == 0xFFFF) {
                        const __m128i vide = _mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), _mm_setzero_si128());
                        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + xx),
                                         _mm_or_si128(_mm_and_si128(vide, dv), _mm_andnot_si128(vide, sv)));
                        xx += 4;
                        continue;
                    }
                }
#endif
                d[xx] = blend_over(d[xx], p);
                ++xx;
            }
        }
        dst.mark(yy, x0, x1);
    }
}

void copy_opaque(Image& dst, const Image& src, int x, int y) {
    const Rect& c = dst.clip();
    const int x0 = std::max(c.x, x), y0 = std::max(c.y, y);
    const int x1 = std::min(c.right(), x + src.width());
    const int y1 = std::min(c.bottom(), y + src.height());
    if (x0 >= x1) return;
    for (int yy = y0; yy < y1; ++yy) {
        const Pixel* s = src.row(yy - y) - x;
        std::copy(s + x0, s + x1, dst.row(yy) + x0);
        dst.mark(yy, x0, x1);
    }
}

namespace {

// Premultiplied accumulator of one output pixel.
struct Acc {
    double r = 0, g = 0, b = 0, a = 0, wsum = 0;
    void add(Pixel p, double w) {
        const double pa = alpha(p) * w;
        r += red(p) * pa;
        g += green(p) * pa;
        b += blue(p) * pa;
        a += pa;
        wsum += w;
    }
    Pixel get() const {
        if (a <= 0 || wsum <= 0) return 0;
        auto c = [&](double v) { return std::clamp(int(std::lround(v / a)), 0, 255); };
        return pack(c(r), c(g), c(b), std::clamp(int(std::lround(a / wsum)), 0, 255));
    }
};

Image box_shrink(const Image& src, int w, int h) {
    Image out(w, h);
    const double sx = double(src.width()) / w, sy = double(src.height()) / h;
    for (int oy = 0; oy < h; ++oy) {
        const double fy0 = oy * sy, fy1 = fy0 + sy;
        for (int ox = 0; ox < w; ++ox) {
            const double fx0 = ox * sx, fx1 = fx0 + sx;
            Acc acc;
            for (int y = int(fy0); y < std::min(src.height(), int(std::ceil(fy1))); ++y) {
                const double wy = std::min(fy1, y + 1.0) - std::max(fy0, double(y));
                for (int x = int(fx0); x < std::min(src.width(), int(std::ceil(fx1))); ++x) {
                    const double wx = std::min(fx1, x + 1.0) - std::max(fx0, double(x));
                    acc.add(src.at(x, y), wx * wy);
                }
            }
            out.at(ox, oy) = acc.get();
        }
    }
    return out;
}

Image bilinear_reference(const Image& src, int w, int h) {
    Image out(w, h);
    const double sx = double(src.width()) / w, sy = double(src.height()) / h;
    // Each column's two source columns and weight, once for all rows.
    const auto n = static_cast<std::size_t>(w);
    std::vector<int> x0s(n), x1s(n);
    std::vector<double> txs(n);
    for (int ox = 0; ox < w; ++ox) {
        const double fx = std::clamp((ox + 0.5) * sx - 0.5, 0.0, src.width() - 1.0);
        x0s[std::size_t(ox)] = int(fx);
        x1s[std::size_t(ox)] = std::min(int(fx) + 1, src.width() - 1);
        txs[std::size_t(ox)] = fx - int(fx);
    }
    for (int oy = 0; oy < h; ++oy) {
        const double fy = std::clamp((oy + 0.5) * sy - 0.5, 0.0, src.height() - 1.0);
        const int y0 = int(fy), y1 = std::min(y0 + 1, src.height() - 1);
        const double ty = fy - y0;
        for (int ox = 0; ox < w; ++ox) {
            const int x0 = x0s[std::size_t(ox)], x1 = x1s[std::size_t(ox)];
            const double tx = txs[std::size_t(ox)];
            // Four equal neighbours blend to themselves (or to nothing when
            // transparent): most of a picture is plain areas.
            const Pixel p = src.at(x0, y0);
            if (src.at(x1, y0) == p && src.at(x0, y1) == p && src.at(x1, y1) == p) {
                out.at(ox, oy) = alpha(p) ? p : 0;
                continue;
            }
            Acc acc;
            acc.add(src.at(x0, y0), (1 - tx) * (1 - ty));
            acc.add(src.at(x1, y0), tx * (1 - ty));
            acc.add(src.at(x0, y1), (1 - tx) * ty);
            acc.add(src.at(x1, y1), tx * ty);
            out.at(ox, oy) = acc.get();
        }
    }
    return out;
}

// lround for a value that is not negative: the part after the point is
// exact, so this rounds half away from zero as lround does, without a call.
inline int arrondi(double v) {
    const long n = long(v);
    return int(n + (v - double(n) >= 0.5));
}

// The same pixels as bilinear_reference. Output columns over one source
// column share their four neighbours: where those are one plain colour, the
// whole run of columns is filled at once, and the run goes on over the next
// source columns while they are plain in the same colour. Only the other
// pixels are weighted, with the reference's sums in the reference's order.
Image bilinear(const Image& src, int w, int h) {
    Image out(w, h);
    const double sx = double(src.width()) / w, sy = double(src.height()) / h;
    const auto n = static_cast<std::size_t>(w);
    std::vector<int> x0s(n), x1s(n), fin_colonne(n);
    std::vector<double> txs(n);
    for (int ox = 0; ox < w; ++ox) {
        const double fx = std::clamp((ox + 0.5) * sx - 0.5, 0.0, src.width() - 1.0);
        x0s[std::size_t(ox)] = int(fx);
        x1s[std::size_t(ox)] = std::min(int(fx) + 1, src.width() - 1);
        txs[std::size_t(ox)] = fx - int(fx);
    }
    for (int ox = w - 1; ox >= 0; --ox) {
        const bool suivante = ox + 1 < w && x0s[std::size_t(ox + 1)] == x0s[std::size_t(ox)];
        fin_colonne[std::size_t(ox)] = suivante ? fin_colonne[std::size_t(ox + 1)] : ox + 1;
    }
    for (int oy = 0; oy < h; ++oy) {
        const double fy = std::clamp((oy + 0.5) * sy - 0.5, 0.0, src.height() - 1.0);
        const int y0 = int(fy), y1 = std::min(y0 + 1, src.height() - 1);
        const double ty = fy - y0;
        const Pixel* l0 = src.row(y0);
        const Pixel* l1 = src.row(y1);
        Pixel* o = out.row(oy);
        const auto uni = [&](int ox, Pixel p) {
            const int x0 = x0s[std::size_t(ox)], x1 = x1s[std::size_t(ox)];
            return l0[x0] == p && l0[x1] == p && l1[x0] == p && l1[x1] == p;
        };
        int ox = 0;
        while (ox < w) {
            const int x0 = x0s[std::size_t(ox)], x1 = x1s[std::size_t(ox)];
            const Pixel p00 = l0[x0];
            if (uni(ox, p00)) {
                int fin = fin_colonne[std::size_t(ox)];
                while (fin < w && uni(fin, p00)) fin = fin_colonne[std::size_t(fin)];
                fill_pixels(o + ox, std::size_t(fin - ox), alpha(p00) ? p00 : 0);
                ox = fin;
                continue;
            }
            const double tx = txs[std::size_t(ox)];
            double r = 0, g = 0, b = 0, a = 0, wsum = 0;
            const auto ajouter = [&](Pixel p, double poids) {
                const double pa = alpha(p) * poids;
                r += red(p) * pa;
                g += green(p) * pa;
                b += blue(p) * pa;
                a += pa;
                wsum += poids;
            };
            ajouter(p00, (1 - tx) * (1 - ty));
            ajouter(l0[x1], tx * (1 - ty));
            ajouter(l1[x0], (1 - tx) * ty);
            ajouter(l1[x1], tx * ty);
            if (a <= 0 || wsum <= 0) {
                o[ox] = 0;
            } else {
                const auto c = [&](double v) { return std::clamp(arrondi(v / a), 0, 255); };
                o[ox] = pack(c(r), c(g), c(b), std::clamp(arrondi(a / wsum), 0, 255));
            }
            ++ox;
        }
    }
    return out;
}

// Shrinks by box averaging and enlarges with `agrandir`; a size left as it
// is gives the picture itself.
Image redimensionner(const Image& src, int w, int h, Image (*agrandir)(const Image&, int, int)) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w == src.width() && h == src.height()) return src;
    if (src.empty()) return Image(w, h);
    if (w <= src.width() && h <= src.height()) return box_shrink(src, w, h);
    return agrandir(src, w, h);
}

}  // namespace

Image smooth_scale(const Image& src, int w, int h) { return redimensionner(src, w, h, bilinear); }

Image smooth_scale_reference(const Image& src, int w, int h) { return redimensionner(src, w, h, bilinear_reference); }

Image rotate90_ccw(const Image& src) {
    Image out(src.height(), src.width());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.at(y, src.width() - 1 - x) = src.at(x, y);
    return out;
}

Image flip(const Image& src, Flip sens) {
    const bool horizontal = sens != Flip::Vertical, vertical = sens != Flip::Horizontal;
    Image out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const int tx = horizontal ? src.width() - 1 - x : x;
            const int ty = vertical ? src.height() - 1 - y : y;
            out.at(tx, ty) = src.at(x, y);
        }
    return out;
}

}  // namespace gfx
