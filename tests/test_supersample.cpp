// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "gfx/raster.h"
#include "gfx/supersample.h"

using namespace gfx;

namespace {

const Pixel BLANC = pack(255, 255, 255);

// HR images like the graphs': mostly empty, uniform fills, and edges.
Image random_hr(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    Image hr(w, h);
    std::uniform_int_distribution<int> coord(0, std::max(w, h)), c(0, 255);
    for (int i = 0; i < 12; ++i) {
        const Couleur p{c(rng), c(rng), c(rng), i % 3 == 0 ? 255 : c(rng)};
        fill_polygon(hr, std::vector<Point>{{coord(rng), coord(rng)}, {coord(rng), coord(rng)}, {coord(rng), coord(rng)}}, p);
    }
    for (int i = 0; i < 300; ++i) hr.at(coord(rng) % w, coord(rng) % h) = pack(c(rng), c(rng), c(rng), c(rng));
    return hr;
}

TEST(Supersample, FastKernelMatchesTheReferenceOnRandomImages) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const Rect rect(3, 5, 37 + seed, 29);
        const Image hr = random_hr(rect.w * 4, rect.h * 4, seed);
        Image a(60, 50, pack(240, 240, 245)), b = a;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) a.at(x, y) = b.at(x, y) = pack(x * 4, y * 5, (x * y) & 255);
        Image c = a, hr_c = hr;
        reduce_composite_reference(hr, a, rect);
        reduce_composite(hr, b, rect);
        EXPECT_TRUE(reduce_composite_clear(hr_c, c, rect));
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                ASSERT_EQ(a.at(x, y), b.at(x, y)) << "seed " << seed << " at " << x << "," << y;
                ASSERT_EQ(a.at(x, y), c.at(x, y)) << "clearing variant, seed " << seed;
            }
        for (int y = 0; y < hr_c.height(); ++y)
            for (int x = 0; x < hr_c.width(); ++x) ASSERT_EQ(hr_c.at(x, y), 0u) << "left clear for the next frame";
    }
}

TEST(Supersample, OpaqueBlockReducesToItsOwnColourAndEmptyBlockLeavesTheFrame) {
    Image hr(16, 8);
    fill_rect(hr, Rect(0, 0, 8, 8), Couleur{12, 34, 56});
    Image dst(4, 2, pack(200, 100, 50));
    reduce_composite(hr, dst, Rect(0, 0, 4, 2));
    EXPECT_EQ(dst.at(0, 0), pack(12, 34, 56));
    EXPECT_EQ(dst.at(1, 1), pack(12, 34, 56));
    EXPECT_EQ(dst.at(2, 0), pack(200, 100, 50));
}

TEST(Supersample, EdgesMeetingTransparencyKeepTheirOwnColour) {
    // A red arrow edge covering half a block over white: averaging colour and
    // alpha separately would give R=191; weighted by alpha the red stays 255.
    Image hr(4, 4);
    fill_rect(hr, Rect(0, 0, 2, 4), Couleur{255, 0, 0});
    Image dst(1, 1, BLANC);
    reduce_composite(hr, dst, Rect(0, 0, 1, 1));
    EXPECT_EQ(red(dst.at(0, 0)), 255);
    EXPECT_NEAR(green(dst.at(0, 0)), 128, 1);

    // A translucent blue area's edge gets no dark outline: it lies between
    // the area's own tint and the white ground.
    Image zone(4, 4);
    fill_rect(zone, Rect(0, 0, 4, 4), Couleur{173, 216, 230, 120});
    Image bord(4, 4);
    fill_rect(bord, Rect(0, 0, 1, 4), Couleur{173, 216, 230, 120});
    Image plein(1, 1, BLANC), demi(1, 1, BLANC);
    reduce_composite(zone, plein, Rect(0, 0, 1, 1));
    reduce_composite(bord, demi, Rect(0, 0, 1, 1));
    for (int (*ch)(Pixel) : {red, green, blue}) {
        EXPECT_GE(ch(demi.at(0, 0)), ch(plein.at(0, 0)));
        EXPECT_LE(ch(demi.at(0, 0)), 255);
    }
}

TEST(Supersample, RectangleHangingOffTheFrameIsClipped) {
    Image hr(40, 40);
    hr.fill(pack(1, 2, 3));
    Image dst(8, 8, BLANC);
    reduce_composite(hr, dst, Rect(-3, 5, 10, 10));
    EXPECT_EQ(dst.at(0, 5), pack(1, 2, 3));
    EXPECT_EQ(dst.at(6, 7), pack(1, 2, 3));
    EXPECT_EQ(dst.at(7, 7), BLANC);
    EXPECT_EQ(dst.at(7, 4), BLANC);
}

// Draws with the primitives only, so that a tracking image knows what it holds.
void draw_scene(Image& hr, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> x(0, hr.width() - 1), y(0, hr.height() - 1), c(0, 255);
    for (int i = 0; i < 4; ++i)
        fill_polygon(hr, std::vector<Point>{{x(rng), y(rng)}, {x(rng), y(rng)}, {x(rng), y(rng)}},
                     Couleur{c(rng), c(rng), c(rng), 60 + c(rng) % 196}, i % 2 ? Mode::Blend : Mode::Store);
    draw_line(hr, {x(rng), y(rng)}, {x(rng), y(rng)}, Couleur{10, 20, 30}, 1 + c(rng) % 9);
    fill_circle(hr, x(rng), y(rng), 1 + c(rng) % 20, Couleur{200, 0, 0, 150});
    // Thin strokes touch a few tiles of each band: the rest must stay unread.
    for (int i = 0; i < 3; ++i)
        draw_line(hr, {x(rng), y(rng)}, {x(rng), y(rng)}, Couleur{c(rng), 90, 40, 30 + c(rng) % 226}, 1 + i);
}

TEST(Supersample, OnlyTheWrittenPartsAreReadAndClearedFrameAfterFrame) {
    // Wider than a word of tile bits, so that strokes cross word boundaries.
    const Rect rect(2, 3, 700, 30);
    Image dst(710, 40, pack(240, 240, 245)), ref = dst;
    for (unsigned frame = 1; frame <= 6; ++frame) {
        HrImage hr(rect.w * 4, rect.h * 4);
        ASSERT_TRUE(hr.img().tracks_writes());
        draw_scene(hr.img(), frame);
        Image plain(rect.w * 4, rect.h * 4);  // the same drawing, untracked
        draw_scene(plain, frame);
        reduce_composite_reference(plain, ref, rect);
        hr.reduce_onto(dst, rect);
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x) ASSERT_EQ(dst.at(x, y), ref.at(x, y)) << "frame " << frame;
    }
}

TEST(Supersample, ThePoolHandsTheSameBufferBackCleared) {
    // A size no other test uses, so the pool holds no other buffer of it.
    const int w = 36, h = 20;
    const Pixel* tampon = nullptr;
    {
        HrImage a(w, h);
        tampon = a.img().data();
        a.img().fill(pack(9, 9, 9));  // a write the image does not track
    }
    HrImage b(w, h);
    EXPECT_EQ(b.img().data(), tampon) << "the buffer is reused, not reallocated";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(b.img().at(x, y), 0u);
}

}  // namespace
