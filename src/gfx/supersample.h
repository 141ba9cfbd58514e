// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The HR pattern: a graph is drawn on a transparent image k times larger than
// its screen rectangle, then every k×k block is averaged (weighted by alpha,
// i.e. premultiplied) and composited onto the opaque frame in one pass.
#include <functional>

#include "gfx/image.h"

namespace gfx {

// Plain version, kept as the reference the tests compare the fast one with.
void reduce_composite_reference(const Image& hr, Image& dst, const Rect& rect);

// The per-frame kernel: same results, transparent and uniform blocks skipped
// or resolved with a single 128-bit compare.
void reduce_composite(const Image& hr, Image& dst, const Rect& rect);

// The same, clearing every block it has read while it is still in cache, so
// that the next frame's HR image needs no separate clearing pass. Returns
// whether the whole HR image is now transparent.
bool reduce_composite_clear(Image& hr, Image& dst, const Rect& rect);

// The plain pipeline instead of the fast one, for measuring one against the
// other: every HR image freshly allocated and cleared, drawn untracked, and
// reduced by the reference version.
void use_reference_pipeline(bool on);

// An HR image whose buffer is borrowed from a pool and returned on
// destruction, so that graphs drawn every frame allocate nothing. The graphs
// of a frame are drawn one after the other, so one buffer, reshaped to each
// graph, serves them all.
class HrImage {
public:
    HrImage(int w, int h);
    ~HrImage();
    HrImage(HrImage&& other) noexcept;
    HrImage& operator=(HrImage&&) = delete;
    HrImage(const HrImage&) = delete;

    Image& img() { return img_; }
    const Image& img() const { return img_; }
    operator Image&() { return img_; }

    // Reduces and composites onto dst at rect, leaving the buffer clear for
    // reuse; returns whether it is wholly clear now.
    bool reduce_onto(Image& dst, const Rect& rect);

private:
    Image img_;
    bool owned_ = true;
    bool clear_ = false;  // known fully transparent
};

// A picture of rect's size, drawn 4 times finer and composited onto dst at
// rect, through bands of LIGNES_BANDE frame rows: `dessin` is called once a
// band, on an HR image that holds that band's rows only but is drawn in the
// whole picture's coordinates (its origin and clip set to the band), and each
// band is reduced onto dst before the next is drawn. The buffer stays a few
// megabytes and in cache however large the picture, and the pixels are those
// of one whole HR image. Rows outside dst's clip are not drawn. The reference
// pipeline draws one whole HR image instead.
inline constexpr int LIGNES_BANDE = 32;
void draw_hr_bands(Image& dst, const Rect& rect, const std::function<void(Image&)>& dessin);

}  // namespace gfx
