// SPDX-License-Identifier: GPL-3.0-or-later
// A label's halo, spread a row of the disc at a time, equals the plain
// spread over the whole disc, on seeded random glyphs of every shape.
#include <gtest/gtest.h>

#include <random>

#include "gfx/halo.h"

namespace {

TEST(Halo, EqualsThePlainSpreadOnRandomGlyphs) {
    std::mt19937 gen(20261216);
    std::uniform_int_distribution<int> taille(1, 40), octet(0, 255), de(0, 3);
    for (int cas = 0; cas < 300; ++cas) {
        const int w = taille(gen), h = taille(gen), r = cas % 12;
        gfx::Image g(w, h);
        // Mostly empty, some glyph edges, some full coverage.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int d = de(gen);
                g.at(x, y) = d == 0 ? gfx::pack(10, 20, 30, octet(gen)) : d == 1 ? gfx::pack(0, 0, 0, 255) : 0;
            }
        const gfx::Couleur c{std::uint8_t(octet(gen)), std::uint8_t(octet(gen)), std::uint8_t(octet(gen)),
                              std::uint8_t(octet(gen))};
        const gfx::Image rapide = gfx::halo(g, r, c), plain = gfx::halo_reference(g, r, c);
        ASSERT_EQ(rapide.width(), w + 2 * r);
        ASSERT_EQ(rapide.height(), h + 2 * r);
        for (int y = 0; y < rapide.height(); ++y)
            for (int x = 0; x < rapide.width(); ++x)
                ASSERT_EQ(rapide.at(x, y), plain.at(x, y)) << w << "x" << h << " r=" << r << " at " << x << "," << y;
    }
}

TEST(Halo, AnEmptyTextHasAnEmptyHalo) {
    const gfx::Image h = gfx::halo(gfx::Image(0, 0), 3, {255, 255, 255, 255});
    EXPECT_EQ(h.width(), 6);
    EXPECT_EQ(h.height(), 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(h.at(x, y), 0u);
}

}  // namespace
