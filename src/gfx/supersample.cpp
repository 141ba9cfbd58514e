// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/supersample.h"

#include "gfx/text.h"

#include <algorithm>
#include <cstdint>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {
namespace {

// Sums of one block, premultiplied: sc = Σ c·a, sa = Σ a, over n pixels.
// The composite onto an opaque d is (sc + d·(255n − sa)) / 255n, rounded:
// exactly "average, then blend", with a single rounding.
inline Pixel composite_sums(int sr, int sg, int sb, int sa, int n, Pixel d) {
    const int full = 255 * n, inv = full - sa, half = full / 2;
    const int r = (sr + red(d) * inv + half) / full;
    const int g = (sg + green(d) * inv + half) / full;
    const int b = (sb + blue(d) * inv + half) / full;
    return pack(r, g, b, 255);
}

inline Pixel composite_block(const Image& hr, int x0, int y0, int k, Pixel d) {
    int sr = 0, sg = 0, sb = 0, sa = 0;
    for (int y = y0; y < y0 + k; ++y) {
        const Pixel* row = hr.row(y) + x0;
        for (int x = 0; x < k; ++x) {
            const Pixel p = row[x];
            const int a = alpha(p);
            sr += red(p) * a;
            sg += green(p) * a;
            sb += blue(p) * a;
            sa += a;
        }
    }
    if (sa == 0) return d;
    return composite_sums(sr, sg, sb, sa, k * k, d);
}

// Output area actually covered on dst: the rectangle may hang off the frame
// or its clip.
struct Span {
    int ox0, ox1, oy0, oy1;
};
Span clip(const Image& dst, const Rect& rect) {
    const Rect& c = dst.clip();
    return {std::max(0, c.x - rect.x), std::min(rect.w, c.right() - rect.x), std::max(0, c.y - rect.y),
            std::min(rect.h, c.bottom() - rect.y)};
}

}  // namespace

void reduce_composite_reference(const Image& hr, Image& dst, const Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const int k = hr.width() / rect.w;
    const Span s = clip(dst, rect);
    for (int oy = s.oy0; oy < s.oy1; ++oy)
        for (int ox = s.ox0; ox < s.ox1; ++ox) {
            Pixel& d = dst.at(rect.x + ox, rect.y + oy);
            d = composite_block(hr, ox * k, oy * k, k, d);
        }
}

namespace {

#if defined(__SSE2__)
// composite_block for k = 4, given the block's four rows: the same integer
// sums, four pixels a row at a time. Each pixel is multiplied by (a, a, a, 1),
// so that one 32-bit accumulator gathers Σc·a for the colours and Σa.
inline Pixel composite_block4(__m128i r0, __m128i r1, __m128i r2, __m128i r3, Pixel d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i garde_couleurs = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i un_alpha = _mm_set_epi16(1, 0, 0, 0, 1, 0, 0, 0);
    __m128i acc = zero;
    const auto ajoute = [&](__m128i px16) {  // two pixels, 16 bits a channel
        __m128i a = _mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3));
        a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i m = _mm_or_si128(_mm_and_si128(a, garde_couleurs), un_alpha);
        const __m128i prod = _mm_mullo_epi16(px16, m);  // at most 255², exact in 16 unsigned bits
        acc = _mm_add_epi32(acc, _mm_add_epi32(_mm_unpacklo_epi16(prod, zero), _mm_unpackhi_epi16(prod, zero)));
    };
    for (const __m128i r : {r0, r1, r2, r3}) {
        ajoute(_mm_unpacklo_epi8(r, zero));
        ajoute(_mm_unpackhi_epi8(r, zero));
    }
    alignas(16) std::int32_t sommes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(sommes), acc);
    if (sommes[3] == 0) return d;
    return composite_sums(sommes[2], sommes[1], sommes[0], sommes[3], 16, d);
}
#endif

// The last translucent uniform block composited: a filled area on the HR
// image gives row after row of the same block over the same ground.
struct DernierUni {
    Pixel p = 0, dessous = 0, resultat = 0;  // p = 0 never matches: such blocks are skipped
};

// One 4×4 block onto out[ox]; with Clear, zeroed once read if it held anything.
template <bool Clear, class HrImg, class Row>
inline void reduce_block([[maybe_unused]] HrImg& hr, Row* r0, Row* r1, Row* r2, Row* r3, int ox, [[maybe_unused]] int oy,
                         Pixel* out, DernierUni& dernier) {
    const int x = ox * 4;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + x));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r2 + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r3 + x));
    const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xFFFF) return;  // empty block
    const Pixel p = r0[x];
    const __m128i first = _mm_set1_epi32(int(p));
    const __m128i eq = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(a, first), _mm_cmpeq_epi32(b, first)),
                                     _mm_and_si128(_mm_cmpeq_epi32(c, first), _mm_cmpeq_epi32(d, first)));
    const bool uniform = _mm_movemask_epi8(eq) == 0xFFFF;
#else
    const Pixel p = r0[x];
    bool uniform = true, empty = true;
    for (auto* r : {r0, r1, r2, r3})
        for (int i = 0; i < 4; ++i) {
            uniform &= r[x + i] == p;
            empty &= r[x + i] == 0;
        }
    if (empty) return;
#endif
    if (uniform) {
        const int pa = alpha(p);
        if (pa == 255) {
            out[ox] = p;
        } else if (pa != 0) {
            if (p != dernier.p || out[ox] != dernier.dessous)
                dernier = {p, out[ox],
                           composite_sums(16 * red(p) * pa, 16 * green(p) * pa, 16 * blue(p) * pa, 16 * pa, 16, out[ox])};
            out[ox] = dernier.resultat;
        }
    } else {
#if defined(__SSE2__)
        out[ox] = composite_block4(a, b, c, d, out[ox]);
#else
        out[ox] = composite_block(hr, x, oy * 4, 4, out[ox]);
#endif
    }
    if constexpr (Clear) {
#if defined(__SSE2__)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(r0 + x), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(r1 + x), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(r2 + x), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(r3 + x), zero);
#else
        for (auto* r : {r0, r1, r2, r3}) std::fill(r + x, r + x + 4, 0u);
#endif
    }
}

// Blocks per tile of the write records.
constexpr int TILE_BLOCKS = (1 << Image::TILE_SHIFT) / 4;
static_assert(Image::BAND == 4, "a band of the records is a row of blocks");

// One pass over the blocks; with Clear, every non-empty block read is zeroed.
// HrImg is Image (Clear) or const Image.
template <bool Clear, class HrImg>
void reduce_pass(HrImg& hr, Image& dst, const Rect& rect) {
    const Span s = clip(dst, rect);
    DernierUni dernier;
    for (int oy = s.oy0; oy < s.oy1; ++oy) {
        // Only the blocks under what the primitives wrote in these four rows.
        int lo = hr.width(), hi = 0;
        for (int k = 0; k < 4; ++k) {
            const Image::Extent e = hr.written(oy * 4 + k);
            lo = std::min(lo, e.lo);
            hi = std::max(hi, e.hi);
        }
        if (lo >= hi) continue;
        auto* r0 = hr.row(oy * 4);
        auto* r1 = r0 + hr.width();
        auto* r2 = r1 + hr.width();
        auto* r3 = r2 + hr.width();
        Pixel* out = dst.row(rect.y + oy) + rect.x;
        // Blocks of the touched tiles only, within the rows' extents.
        const int first = std::max(s.ox0, lo / 4), last = std::min(s.ox1, (hi + 3) / 4);
        if (!hr.tracks_writes()) {
            for (int ox = first; ox < last; ++ox) reduce_block<Clear>(hr, r0, r1, r2, r3, ox, oy, out, dernier);
            continue;
        }
        const std::uint64_t* tiles = hr.band_tiles(oy);
        for (int word = 0; word < hr.tile_words(); ++word)
            for (std::uint64_t bits = tiles[word]; bits != 0; bits &= bits - 1) {
                const int tile = word * 64 + __builtin_ctzll(bits);
                const int bx0 = std::max(first, tile * TILE_BLOCKS), bx1 = std::min(last, (tile + 1) * TILE_BLOCKS);
                for (int ox = bx0; ox < bx1; ++ox) reduce_block<Clear>(hr, r0, r1, r2, r3, ox, oy, out, dernier);
            }
        if constexpr (Clear) {
            if (s.ox0 == 0 && s.ox1 == rect.w)  // every written block of these rows was cleared
                hr.forget_band(oy);
        }
    }
}

}  // namespace

void reduce_composite(const Image& hr, Image& dst, const Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    if (hr.width() != rect.w * 4 || hr.height() != rect.h * 4) {
        reduce_composite_reference(hr, dst, rect);
        return;
    }
    reduce_pass<false>(hr, dst, rect);
}

bool reduce_composite_clear(Image& hr, Image& dst, const Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0 || hr.width() != rect.w * 4 || hr.height() != rect.h * 4) {
        reduce_composite_reference(hr, dst, rect);
        return false;
    }
    reduce_pass<true>(hr, dst, rect);
    // Blocks outside the frame were not visited.
    const Span s = clip(dst, rect);
    return s.ox0 == 0 && s.oy0 == 0 && s.ox1 == rect.w && s.oy1 == rect.h;
}

namespace {

// The pool keeps each buffer with whether it is already transparent.
struct Pooled {
    Image img;
    bool clear;
};

std::vector<Pooled>& pool_entries() {
    static std::vector<Pooled> p;
    return p;
}

bool g_reference = false;

}  // namespace

void use_reference_pipeline(bool on) {
    if (on != g_reference) pool_entries().clear();
    g_reference = on;
}

HrImage::HrImage(int w, int h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (g_reference) {
        img_ = Image(w, h);
        return;
    }
    auto& p = pool_entries();
    // A buffer of this very size if there is one; else the largest clear one,
    // reshaped: its pixels are all transparent whatever its new shape.
    auto it = std::find_if(p.begin(), p.end(), [&](const Pooled& e) { return e.img.width() == w && e.img.height() == h; });
    if (it == p.end())
        it = std::max_element(p.begin(), p.end(), [](const Pooled& a, const Pooled& b) {
            return (a.clear ? a.img.capacity() : 0) < (b.clear ? b.img.capacity() : 0);
        });
    if (it != p.end() && (it->clear || (it->img.width() == w && it->img.height() == h))) {
        img_ = std::move(it->img);
        const bool clear = it->clear;
        p.erase(it);
        if (img_.width() != w || img_.height() != h) {
            img_.reshape(w, h, true);
            return;
        }
        if (clear) return;
    } else {
        img_.track_writes();
        img_.reshape(w, h);
    }
    img_.fill(0);
}

HrImage::HrImage(HrImage&& other) noexcept : img_(std::move(other.img_)), clear_(other.clear_) {
    other.owned_ = false;
}

bool HrImage::reduce_onto(Image& dst, const Rect& rect) {
    if (g_reference) {
        reduce_composite_reference(img_, dst, rect);
        return false;
    }
    clear_ = reduce_composite_clear(img_, dst, rect);
    return clear_;
}

void draw_hr_bands(Image& dst, const Rect& rect, const std::function<void(Image&)>& dessin) {
    constexpr int K = 4;
    if (rect.w <= 0 || rect.h <= 0) return;
    if (g_reference) {
        HrImage hr(rect.w * K, rect.h * K);
        dessin(hr.img());
        hr.reduce_onto(dst, rect);
        return;
    }
    const Rect& c = dst.clip();
    const int y0 = std::max(0, c.y - rect.y), y1 = std::min(rect.h, c.bottom() - rect.y);
    if (y0 >= y1 || c.right() <= rect.x || c.x >= rect.right()) return;
    HrImage hr(rect.w * K, std::min(LIGNES_BANDE, y1 - y0) * K);
    // Each band is a part of one picture: its texts' room is the whole.
    const Salle picture(Rect(0, 0, rect.w * K, rect.h * K));
    bool propre = true;  // a new buffer comes clear
    for (int y = y0; y < y1; y += LIGNES_BANDE) {
        const int h = std::min(LIGNES_BANDE, y1 - y);
        Image& img = hr.img();
        if (img.height() != h * K) img.reshape(rect.w * K, h * K, propre);
        if (!propre) img.fill(0);
        img.set_origine(y * K);
        dessin(img);
        img.set_origine(0);
        propre = hr.reduce_onto(dst, Rect(rect.x, rect.y + y, rect.w, h));
    }
}

HrImage::~HrImage() {
    if (!owned_ || g_reference) return;
    auto& p = pool_entries();
    p.push_back({std::move(img_), clear_});
    // Graphs are drawn one at a time: two buffers cover a test holding one
    // while a scene draws; more would only hold memory.
    constexpr std::size_t MAX_BUFFERS = 2;
    if (p.size() > MAX_BUFFERS) p.erase(p.begin());
}

}  // namespace gfx
