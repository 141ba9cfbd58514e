// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One RGBA image type for everything: the frame, the HR graph images, texts
// and illustrations. Pixels are 0xAARRGGBB words, straight (not premultiplied)
// alpha, rows packed without padding.
#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "gfx/couleur.h"
#include "gfx/memoire.h"

namespace gfx {

using Pixel = std::uint32_t;

constexpr Pixel pack(int r, int g, int b, int a = 255) {
    return (Pixel(a) << 24) | (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}
constexpr Pixel pack(const Couleur& c) { return pack(c.r, c.g, c.b, c.a); }
constexpr int red(Pixel p) { return (p >> 16) & 0xFF; }
constexpr int green(Pixel p) { return (p >> 8) & 0xFF; }
constexpr int blue(Pixel p) { return p & 0xFF; }
constexpr int alpha(Pixel p) { return p >> 24; }

// Sets n pixels to c. The C library's wide-character fill is the 32-bit
// memset, tuned per processor; a plain loop compiles to 16-byte stores only.
inline void fill_pixels(Pixel* p, std::size_t n, Pixel c) {
    static_assert(sizeof(wchar_t) == sizeof(Pixel));
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(c), n);
}

struct Point {
    int x = 0, y = 0;
};

// Whole-pixel rectangle built from real values by keeping their whole parts.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    Rect() = default;
    Rect(int x_, int y_, int w_, int h_) : x(x_), y(y_), w(w_), h(h_) {}
    static Rect of(double x, double y, double w, double h) {
        return Rect(int(x), int(y), int(w), int(h));
    }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    int centerx() const { return x + w / 2; }
    int centery() const { return y + h / 2; }
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const Rect&) const = default;
};

// What two rectangles have in common (empty: no width or no height).
Rect intersection(const Rect& a, const Rect& b);
// The smallest rectangle round both.
Rect englobant(const Rect& a, const Rect& b);

// The parts of `dans` that the zones cover, as few rectangles: zones cut
// to it, empty ones dropped, and two merged into the rectangle round them
// when it is no larger than both together (one inside the other, or side by
// side). Each rectangle is one more pass of drawing; a larger merge would
// draw pixels that neither covered, and two that cross are drawn apart, their
// common part twice, which gives the same pixels.
std::vector<Rect> regrouper(std::vector<Rect> zones, const Rect& dans);

class Image {
public:
    Image() = default;
    Image(int w, int h, Pixel fill = 0)
        : w_(w), h_(h), stride_(w), px_(std::size_t(w) * h, fill), clip_(0, 0, w, h) {}
    // An image over pixels it does not own (a window's own surface): rows of
    // w pixels, `stride` pixels apart. It cannot be reshaped.
    static Image vue(Pixel* pixels, int w, int h, int stride) {
        Image i;
        i.w_ = w;
        i.h_ = h;
        i.stride_ = stride;
        i.ext_ = pixels;
        i.clip_ = Rect(0, 0, w, h);
        return i;
    }
    bool est_vue() const { return ext_ != nullptr; }

    int width() const { return w_; }
    std::size_t capacity() const { return px_.capacity(); }
    int height() const { return h_; }
    // Pixels from one row to the next: the width, unless a view says otherwise.
    int stride() const { return stride_; }
    bool empty() const { return w_ <= 0 || h_ <= 0; }
    // Rows are addressed from the origin (see set_origine): row y is the
    // (y - origine)-th row held.
    Pixel* row(int y) { return base() + std::size_t(y - oy_) * stride_; }
    const Pixel* row(int y) const { return base() + std::size_t(y - oy_) * stride_; }
    Pixel& at(int x, int y) { return row(y)[x]; }
    Pixel at(int x, int y) const { return row(y)[x]; }
    // The first row; rows follow stride() pixels apart (packed but in a view).
    Pixel* data() { return base(); }
    const Pixel* data() const { return base(); }
    bool in_bounds(int x, int y) const { return x >= 0 && y >= oy_ && x < w_ && y < oy_ + h_; }

    // The image as a band of a taller picture: it holds that picture's rows
    // oy to oy + height() - 1 (oy a multiple of BAND), and the primitives
    // draw in the picture's coordinates; the clip becomes the band.
    void set_origine(int oy) {
        oy_ = oy;
        reset_clip();
    }
    int origine() const { return oy_; }

    // The part the primitives, blits and reduces may write: the whole image
    // unless set. Drawing a whole frame with the clip on a changed part
    // redraws exactly that part, in the same order over the same pixels.
    // fill() and direct writes ignore it.
    void set_clip(const Rect& r);
    void reset_clip() { clip_ = Rect(0, oy_, w_, h_); }
    const Rect& clip() const { return clip_; }
    bool in_clip(int x, int y) const { return clip_.contains(x, y); }

    void fill(Pixel p);
    // Resizes keeping the allocation when it is large enough; contents
    // undefined, unless the caller knows every pixel is transparent (clear),
    // which the write records then say: nothing needs reading.
    void reshape(int w, int h, bool clear = false);

    // What the primitives wrote, kept when enabled (the HR images): per row,
    // the extent [lo, hi); per band of BAND rows, one bit per TILE columns.
    // The reduce reads only the touched tiles, so a thin curve across a wide
    // graph costs its length, not the graph's area. Direct writes through
    // at() or row() are not recorded.
    static constexpr int BAND = 4;
    static constexpr int TILE_SHIFT = 5;  // tiles of 32 columns
    struct Extent {
        int lo, hi;  // [lo, hi); empty when lo >= hi
    };
    void track_writes();
    bool tracks_writes() const { return !extents_.empty(); }
    void mark(int y, int x0, int x1) {
        if (extents_.empty() || x0 >= x1) return;
        Extent& e = extents_[std::size_t(y - oy_)];
        if (x0 < e.lo) e.lo = x0;
        if (x1 > e.hi) e.hi = x1;
        std::uint64_t* bits = tiles_of((y - oy_) / BAND);
        const int t0 = x0 >> TILE_SHIFT, t1 = (x1 - 1) >> TILE_SHIFT;
        if (t0 == t1) {
            bits[t0 >> 6] |= std::uint64_t(1) << (t0 & 63);
            return;
        }
        set_tiles(bits, t0, t1);
    }
    Extent written(int y) const { return extents_.empty() ? Extent{0, w_} : extents_[std::size_t(y - oy_)]; }
    // The bit set of a band's touched tiles, tile_words() words long; bands
    // are counted from the first row held.
    int tile_words() const { return tile_words_; }
    const std::uint64_t* band_tiles(int band) const { return tiles_.data() + std::size_t(band) * tile_words_; }
    // The caller has cleared every pixel this band's records point at.
    void forget_band(int band);

private:
    std::uint64_t* tiles_of(int band) { return tiles_.data() + std::size_t(band) * tile_words_; }
    static void set_tiles(std::uint64_t* bits, int t0, int t1);
    // Records of writes everywhere (unknown contents) or nowhere (all clear).
    void reset_records(bool everywhere);

    Pixel* base() { return ext_ ? ext_ : px_.data(); }
    const Pixel* base() const { return ext_ ? ext_ : px_.data(); }

    int w_ = 0, h_ = 0;
    int oy_ = 0;
    int stride_ = 0;
    Pixel* ext_ = nullptr;  // a view's pixels; else px_ holds them
    std::vector<Pixel, AllocateurPixels<Pixel>> px_;
    std::vector<Extent> extents_;
    std::vector<std::uint64_t> tiles_;
    int tile_words_ = 0;
    Rect clip_;
};

// Straight-alpha "over" of a translucent pixel (alpha 1–254) onto another.
Pixel blend_translucide(Pixel dst, Pixel src);
// Straight-alpha "over" of one pixel onto another. An opaque or empty
// source, most of any picture, costs no call.
inline Pixel blend_over(Pixel dst, Pixel src) {
    const int sa = alpha(src);
    if (sa == 255) return src;
    if (sa == 0) return dst;
    return blend_translucide(dst, src);
}

// Composites src onto dst with its top-left corner at (x, y), blending by alpha.
void blit(Image& dst, const Image& src, int x, int y);
// Copies src onto dst as it is, a row at a time: for a picture known to be
// opaque, which then needs no look at its alpha.
void copy_opaque(Image& dst, const Image& src, int x, int y);

// Smooth resize: box averaging (alpha-weighted) when shrinking, bilinear when growing.
Image smooth_scale(const Image& src, int w, int h);
// The same with the plain bilinear loop, every pixel weighted: what the fast
// one is tested against.
Image smooth_scale_reference(const Image& src, int w, int h);

// Turned by 90 degrees counter-clockwise (text reading bottom to top).
Image rotate90_ccw(const Image& src);

// Mirrored left to right, top to bottom, or both (a half turn).
enum class Flip { Horizontal, Vertical, Both };
Image flip(const Image& src, Flip sens);

}  // namespace gfx
