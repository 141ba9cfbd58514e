// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "core/palette.h"
#include "gfx/memoire.h"
#include "gfx/raster.h"
#include "gfx/supersample.h"

using namespace gfx;

namespace {

const Couleur C_ROUGE{200, 10, 10};
const Couleur C_BLEU{173, 216, 230, 120};
const Pixel ROUGE = pack(C_ROUGE);
const Pixel BLEU_TRANSLUCIDE = pack(C_BLEU);

int count(const Image& img, Pixel c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.at(x, y) == c;
    return n;
}

bool mirror_symmetric(const Image& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.at(x, y) != img.at(img.width() - 1 - x, y)) return false;
            if (img.at(x, y) != img.at(x, img.height() - 1 - y)) return false;
        }
    return true;
}

TEST(Raster, PrimitivesStoreTheColourUnchangedAlphaIncluded) {
    Image img(20, 20, pack(255, 255, 255));
    fill_rect(img, Rect(2, 2, 5, 5), C_BLEU);
    fill_circle(img, 14, 14, 3, C_BLEU);
    fill_polygon(img, std::vector<Point>{{0, 10}, {8, 10}, {0, 18}}, C_BLEU);
    EXPECT_EQ(img.at(4, 4), BLEU_TRANSLUCIDE);
    EXPECT_EQ(img.at(14, 14), BLEU_TRANSLUCIDE);
    EXPECT_EQ(img.at(1, 12), BLEU_TRANSLUCIDE);
}

TEST(Raster, RectangleCoversExactlyItsPixels) {
    Image img(10, 10);
    fill_rect(img, Rect(2, 3, 4, 5), C_ROUGE);
    EXPECT_EQ(count(img, ROUGE), 20);
    EXPECT_EQ(img.at(2, 3), ROUGE);
    EXPECT_EQ(img.at(5, 7), ROUGE);
    EXPECT_EQ(img.at(6, 7), 0u);
}

TEST(Raster, DiscIsSymmetricAndOfTheRightArea) {
    Image img(41, 41);
    fill_circle(img, 20, 20, 15, C_ROUGE);
    EXPECT_TRUE(mirror_symmetric(img));
    EXPECT_NEAR(count(img, ROUGE), 3.14159 * 15.5 * 15.5, 40);
    EXPECT_EQ(img.at(20, 5), ROUGE);
    EXPECT_EQ(img.at(20, 4), 0u);
}

TEST(Raster, RoundedRectangleLeavesItsCornersEmptyAndItsOutlineInside) {
    Image img(40, 30);
    fill_rounded_rect(img, Rect(0, 0, 40, 30), C_ROUGE, 8, Edges::Hard);
    EXPECT_TRUE(mirror_symmetric(img));
    EXPECT_EQ(img.at(0, 0), 0u);
    EXPECT_EQ(img.at(20, 0), ROUGE);
    EXPECT_EQ(img.at(0, 15), ROUGE);

    Image cadre(40, 30);
    stroke_rounded_rect(cadre, Rect(0, 0, 40, 30), C_ROUGE, 8, 3, Edges::Hard);
    EXPECT_TRUE(mirror_symmetric(cadre));
    EXPECT_EQ(cadre.at(20, 2), ROUGE);
    EXPECT_EQ(cadre.at(20, 3), 0u) << "a 3-pixel border stays inside";
    EXPECT_EQ(cadre.at(2, 15), ROUGE);
    EXPECT_EQ(cadre.at(3, 15), 0u);
    EXPECT_EQ(cadre.at(20, 15), 0u);
}

TEST(Raster, SmoothCornersBlendOnlyAtTheRim) {
    Image img(40, 40, pack(255, 255, 255));
    fill_rounded_rect(img, Rect(0, 0, 40, 40), Couleur{0, 0, 0}, 10);
    EXPECT_EQ(img.at(0, 0), pack(255, 255, 255));
    EXPECT_EQ(img.at(20, 20), pack(0, 0, 0));
    const int rim = red(img.at(0, 6));  // on the arc: partly covered
    EXPECT_GT(rim, 0);
    EXPECT_LT(rim, 255);
}

TEST(Raster, PolygonFollowsEvenOddAndPixelCentres) {
    Image img(10, 10);
    fill_polygon(img, std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, C_ROUGE);
    EXPECT_EQ(count(img, ROUGE), 100);

    Image tri(10, 10);
    fill_polygon(tri, std::vector<Point>{{0, 0}, {10, 0}, {0, 10}}, C_ROUGE);
    EXPECT_EQ(count(tri, ROUGE), 45) << "pixels whose centre lies strictly inside";

    Image creux(12, 12);  // a square with a square hole, as one outline
    fill_polygon(creux, std::vector<Point>{{0, 0}, {12, 0}, {12, 12}, {0, 12}, {0, 0}, {4, 4}, {4, 8}, {8, 8}, {8, 4}, {4, 4}},
                 C_ROUGE);
    EXPECT_EQ(creux.at(6, 6), 0u);
    EXPECT_EQ(creux.at(1, 6), ROUGE);
}

// Polygons of up to eight points (thick segments' quads, arrowheads, tangled
// ones) take a path of their own: on seeded random polygons, through a band's
// clip, stored and blended, it fills the very pixels of the general fill.
TEST(Raster, SmallPolygonsFillAsTheGeneralFill) {
    std::mt19937 gen(20261216);
    std::uniform_real_distribution<double> coord(-8, 56);
    std::uniform_int_distribution<int> points(3, 8), de(0, 3);
    for (int cas = 0; cas < 2000; ++cas) {
        std::vector<PointF> pts;
        const int n = points(gen);
        for (int i = 0; i < n; ++i) {
            // Some on pixel centres and edges, some sharing a row with the last.
            PointF p{coord(gen), coord(gen)};
            if (de(gen) == 0) p = {std::floor(p.x) + 0.5, std::floor(p.y) + 0.5 * de(gen)};
            if (i > 0 && de(gen) == 0) p.y = pts.back().y;
            pts.push_back(p);
        }
        const Mode mode = cas % 2 ? Mode::Blend : Mode::Store;
        const Rect bande = cas % 3 ? Rect(0, 0, 48, 48) : Rect(0, 8 * (cas % 5), 48, 8);
        Image rapide(48, 48, pack(250, 240, 230)), reference(48, 48, pack(250, 240, 230));
        rapide.set_clip(bande);
        reference.set_clip(bande);
        fill_polygon(rapide, pts, C_BLEU, mode);
        fill_polygon_reference(reference, pts, C_BLEU, mode);
        ASSERT_TRUE(std::equal(rapide.data(), rapide.data() + 48 * 48, reference.data())) << "polygon " << cas;
    }
}

// A translucent fill over a ground of runs of equal pixels, some a pixel
// long, blends every pixel as blend_over does.
TEST(Raster, BlendedSpanOverRunsBlendsEachPixel) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> longueur(1, 9), valeur(0, 3);
    Image sol(200, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 200;) {
            const Pixel v = pack(40 * valeur(gen), 200, 90, y == 2 ? 120 : 255);
            for (int k = longueur(gen); k > 0 && x < 200; --k) sol.at(x++, y) = v;
        }
    Image img = sol;
    fill_rect(img, Rect(3, 0, 190, 3), C_BLEU, Mode::Blend);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(img.at(x, y), x >= 3 && x < 193 ? blend_over(sol.at(x, y), BLEU_TRANSLUCIDE) : sol.at(x, y)) << x << "," << y;
}

TEST(Raster, ThickLinesHaveTheirWidthAcrossTheSegment) {
    Image img(40, 40);
    draw_line(img, {5, 20}, {35, 20}, C_ROUGE, 6);
    int haut = 0;
    for (int y = 0; y < 40; ++y) haut += img.at(20, y) == ROUGE;
    EXPECT_EQ(haut, 6);

    Image diag(40, 40);
    draw_line(diag, {5, 5}, {35, 35}, C_ROUGE, 6);
    int across = 0;  // along the anti-diagonal through the middle
    for (int d = -10; d <= 10; ++d) across += diag.at(20 + d, 20 - d) == ROUGE;
    EXPECT_NEAR(across, 6 / 1.41421 * 1.41421 + 0.5, 1.6);

    Image fin(10, 10);
    draw_line(fin, {0, 0}, {9, 9}, C_ROUGE, 1);
    EXPECT_EQ(count(fin, ROUGE), 10);
}

TEST(Raster, ThickPolylineHasNoNotchAtItsJoints) {
    Image img(60, 60);
    draw_polyline(img, {{10, 50}, {30, 10}, {50, 50}}, C_ROUGE, 9);
    EXPECT_EQ(img.at(30, 10), ROUGE);
    EXPECT_EQ(img.at(30, 7), ROUGE) << "the joint is rounded, not cut";
}

TEST(Raster, BlendedFillsLightenOverWhiteAndDarkenWhereTheyOverlap) {
    Image img(20, 10, pack(255, 255, 255));
    fill_rect(img, Rect(0, 0, 12, 10), C_BLEU, Mode::Blend);
    fill_rect(img, Rect(8, 0, 12, 10), C_BLEU, Mode::Blend);
    const Pixel une = img.at(2, 5), deux = img.at(10, 5);
    EXPECT_EQ(alpha(une), 255);
    EXPECT_GT(red(une), 173);
    EXPECT_LT(red(deux), red(une));
    EXPECT_GT(red(deux), 173);
}

TEST(Image, TurnsAndMirrors) {
    Image img(3, 2);
    img.at(0, 0) = ROUGE;  // top left
    const Image t = rotate90_ccw(img);
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.height(), 3);
    EXPECT_EQ(t.at(0, 2), ROUGE) << "top left goes to bottom left";
    const Image f = flip(img, Flip::Both);
    EXPECT_EQ(f.at(2, 1), ROUGE);
}

TEST(Image, SmoothScaleAveragesWithAlphaWeights) {
    Image img(2, 1);
    img.at(0, 0) = pack(255, 0, 0, 255);
    img.at(1, 0) = pack(0, 0, 0, 0);  // transparent black must not darken the red
    const Image s = smooth_scale(img, 1, 1);
    EXPECT_EQ(red(s.at(0, 0)), 255);
    EXPECT_NEAR(alpha(s.at(0, 0)), 128, 1);
    const Image g = smooth_scale(Image(4, 4, ROUGE), 9, 7);
    EXPECT_EQ(g.at(4, 3), ROUGE);
}

// Large pixel buffers are mapped on their own: whatever their size, every
// byte is there, the start is aligned for large pages, and a buffer given
// back and taken again is whole. A block one page short, or a trim that cuts
// into it, stops the test on its last byte.
TEST(Image, LargeBuffersAreWholeAtEverySize) {
    const std::size_t mo = std::size_t(1) << 20;
    for (const std::size_t octets : {mo, mo + 4, 2 * mo, 2 * mo + 4096, 5 * mo + 12, 33 * mo + 4}) {
        for (int fois = 0; fois < 2; ++fois) {
            auto* p = static_cast<unsigned char*>(prendre_bloc(octets));
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (2 * mo), 0u) << octets;
#endif
            p[0] = 1;
            p[octets - 1] = 2;
            EXPECT_EQ(p[octets / 2], 0) << "a new block comes clear";
            rendre_bloc(p, octets);
        }
    }
    Image grande(1000, 700, ROUGE);  // 2.8 MB
    grande = Image(1000, 701, BLEU_TRANSLUCIDE);
    EXPECT_EQ(count(grande, BLEU_TRANSLUCIDE), 1000 * 701);
}

// Enlarging fills the plain runs at once and weighs the other pixels: the
// same pixels as weighing every one, on seeded pictures of a few colours
// (plain areas, colours that change at every column, transparent pixels of
// different hues) and of random ones, enlarged by whole and odd factors.
TEST(Image, EnlargingGivesThePlainBilinearPixels) {
    std::mt19937 gen(2026);
    const Pixel teintes[] = {pack(255, 255, 255), pack(30, 60, 90), pack(30, 60, 90, 128), pack(0, 0, 0, 0),
                             pack(200, 0, 0, 0), pack(10, 200, 10, 255)};
    for (int essai = 0; essai < 300; ++essai) {
        const int w = 1 + int(gen() % 24), h = 1 + int(gen() % 24);
        Image src(w, h);
        const bool au_hasard = essai % 5 == 0;
        const int plages = 1 + int(gen() % 6);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool change = gen() % std::uint32_t(plages) == 0;
                const Pixel avant = x > 0 ? src.at(x - 1, y) : teintes[0];
                src.at(x, y) = au_hasard ? Pixel(gen()) : change ? teintes[gen() % 6] : avant;
            }
        const int gw = w + int(gen() % 40), gh = h + int(gen() % 40);
        const int ew = essai % 3 == 0 ? 2 * w : gw, eh = essai % 3 == 0 ? 2 * h : gh;
        const Image a = smooth_scale(src, ew, eh), b = smooth_scale_reference(src, ew, eh);
        ASSERT_TRUE(std::equal(a.data(), a.data() + std::size_t(ew) * eh, b.data()))
            << "essai " << essai << " : " << w << "x" << h << " -> " << ew << "x" << eh;
    }
}

}  // namespace

namespace {

// An opaque picture copied as it is gives what compositing it gives, clipped
// the same way on every side.
TEST(Image, OpaqueCopyMatchesTheBlitOfAnOpaquePicture) {
    gfx::Image src(23, 17);
    std::uint32_t graine = 12345;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            graine = graine * 1664525u + 1013904223u;
            src.at(x, y) = graine | 0xFF000000u;
        }
    for (const gfx::Point at : {gfx::Point{5, 4}, gfx::Point{-7, -3}, gfx::Point{30, 20}, gfx::Point{-30, 0}}) {
        gfx::Image a(40, 30, gfx::pack(core::palette::FOND_PAGE)), b = a;
        gfx::blit(a, src, at.x, at.y);
        gfx::copy_opaque(b, src, at.x, at.y);
        EXPECT_TRUE(std::equal(a.data(), a.data() + 40 * 30, b.data())) << at.x << "," << at.y;
    }
}

}  // namespace

namespace {

// The background left out under panels is exactly what their opaque fills
// cover: with the panels drawn, the page is the same as over a full fill.
TEST(Raster, BackgroundAroundPanelsGivesTheSamePage) {
    const std::vector<std::vector<Recouvert>> cas = {
        {{Rect(10, 10, 50, 80), 8}, {Rect(70, 10, 100, 80), 8}},
        {{Rect(-5, 20, 40, 30), 6}, {Rect(150, 60, 60, 50), 12}},  // clipped by the image
        {{Rect(20, 20, 80, 60), 10}, {Rect(50, 40, 80, 60), 4}},   // overlapping
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        Image pleine(180, 100), autour(180, 100);
        fill_rect(pleine, Rect(0, 0, 180, 100), core::palette::FOND_PAGE);
        fill_background(autour, core::palette::FOND_PAGE, cas[i]);
        for (Image* img : {&pleine, &autour})
            for (const Recouvert& p : cas[i]) draw_panel(*img, p.rect, core::palette::BLANC, core::palette::BORDURE, p.rayon);
        EXPECT_TRUE(std::equal(pleine.data(), pleine.data() + 180 * 100, autour.data())) << "case " << i;
    }
}

}  // namespace

namespace {

double distance_au_segment(PointF p, Point a, Point b) {
    const double vx = b.x - a.x, vy = b.y - a.y, l2 = vx * vx + vy * vy;
    const double t = l2 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * vx, p.y - a.y - t * vy);
}

// A sampled curve keeps only the vertices that matter: every sample stays
// within the tolerance of the line drawn, the ends stay, corners stay.
TEST(Raster, SimplifiedPolylineStaysWithinItsTolerance) {
    struct Cas {
        const char* nom;
        std::function<double(double)> y;
        std::size_t max_sommets;
    };
    for (const Cas& c : {Cas{"straight", [](double) { return 500.0; }, 2},
                         Cas{"cubic elastic line", [](double t) { return 500 + 300 * t * t * (3 - t) / 2; }, 400},
                         Cas{"shear steps", [](double t) { return t < 0.5 ? 400.0 : 700.0; }, 4}}) {
        std::vector<Point> pts;
        for (int i = 0; i <= 1000; ++i) pts.push_back({100 + int(2800.0 * i / 1000), int(c.y(i / 1000.0))});
        const std::vector<Point> s = simplify_polyline(pts, 0.5);
        EXPECT_EQ(s.front().x, pts.front().x) << c.nom;
        EXPECT_EQ(s.back().x, pts.back().x) << c.nom;
        EXPECT_LE(s.size(), c.max_sommets) << c.nom;
        for (const Point& p : pts) {
            double d = 1e9;
            for (std::size_t i = 0; i + 1 < s.size(); ++i)
                d = std::min(d, distance_au_segment({double(p.x), double(p.y)}, s[i], s[i + 1]));
            ASSERT_LE(d, 0.5 + 1e-9) << c.nom << " at x " << p.x;
        }
    }
}

}  // namespace

namespace {

// The blit's runs (opaque ones copied, transparent ones skipped four pixels
// at a time) give what blending every pixel on its own gives.
TEST(Image, BlitMatchesPixelByPixelBlending) {
    std::uint32_t graine = 777;
    const auto hasard = [&graine] { return graine = graine * 1664525u + 1013904223u; };
    Image src(37, 11);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const std::uint32_t h = hasard();
            const std::uint32_t a = h % 10 < 6 ? 0 : h % 10 < 8 ? 255 : (h >> 8) & 0xFF;  // text-like
            src.at(x, y) = (a << 24) | (hasard() & 0xFFFFFFu);
        }
    // An opaque ground (the frame) and one with translucent and empty pixels (an HR image).
    for (const bool opaque : {true, false})
    for (const gfx::Point at : {gfx::Point{3, 2}, gfx::Point{-5, -1}, gfx::Point{20, 8}}) {
        Image fond(45, 16);
        for (int y = 0; y < fond.height(); ++y)
            for (int x = 0; x < fond.width(); ++x) {
                const std::uint32_t h = hasard();
                fond.at(x, y) = opaque || h % 3 == 0 ? h | 0xFF000000u : h % 3 == 1 ? 0u : h;
            }
        Image attendu = fond;
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                if (attendu.in_bounds(x + at.x, y + at.y) && alpha(src.at(x, y)) != 0)
                    attendu.at(x + at.x, y + at.y) = blend_over(attendu.at(x + at.x, y + at.y), src.at(x, y));
        blit(fond, src, at.x, at.y);
        EXPECT_TRUE(std::equal(fond.data(), fond.data() + 45 * 16, attendu.data())) << at.x << "," << at.y << " " << opaque;
    }
}

// Every source value at every alpha, over opaque grounds of many values: the
// four-at-a-time blending of glyph edges rounds exactly as blend_over does.
// Over an empty ground (an HR image), a pixel is the source where it shows.
TEST(Image, BlitBlendsEveryAlphaExactlyAsBlendOver) {
    Image src(256, 256);
    for (int a = 0; a < 256; ++a)
        for (int v = 0; v < 256; ++v) src.at(v, a) = pack(v, 255 - v, (v * 7) & 255, a);
    for (int graine = 0; graine < 4; ++graine) {
        const bool vide = graine == 3;
        Image fond(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                fond.at(x, y) = pack((x * 3 + y + graine * 85) & 255, (x * y + graine) & 255, (x + 5 * y) & 255,
                                     vide ? 0 : 255);
        Image attendu = fond;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                attendu.at(x, y) = !vide ? blend_over(fond.at(x, y), src.at(x, y))
                                   : alpha(src.at(x, y)) == 0 ? fond.at(x, y) : src.at(x, y);
        blit(fond, src, 0, 0);
        ASSERT_TRUE(std::equal(fond.data(), fond.data() + 256 * 256, attendu.data())) << graine;
    }
}

}  // namespace

namespace {

// A frame of every kind of write: fills, blended shapes, strokes, a picture
// blitted and one copied, and a graph reduced from its HR image.
void dessiner_cadre(Image& img) {
    fill_background(img, Couleur{230, 232, 236}, {{Rect(10, 10, 60, 40), 6}});
    draw_panel(img, Rect(10, 10, 60, 40), Couleur{250, 250, 250}, Couleur{90, 90, 90}, 6, 2);
    fill_polygon(img, std::vector<Point>{{5, 70}, {95, 52}, {60, 98}}, Couleur{40, 120, 200, 120}, Mode::Blend);
    draw_line(img, {0, 0}, {99, 80}, Couleur{200, 30, 30}, 3);
    fill_circle(img, 70, 30, 12, Couleur{20, 160, 60, 170});
    Image image(30, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 30; ++x) image.at(x, y) = pack(x * 8, y * 20, 100, (x * 37 + y * 11) % 256);
    blit(img, image, 40, 44);
    Image opaque(14, 9, pack(10, 200, 120));
    copy_opaque(img, opaque, 80, 4);
    HrImage hr(40 * 4, 20 * 4);
    draw_line(hr, {0, 70}, {159, 5}, Couleur{0, 0, 0, 200}, 6);
    hr.reduce_onto(img, Rect(50, 70, 40, 20));
}

// Drawn again with the clip on a part, the frame is the whole drawing there
// and untouched elsewhere: a changed part can be redrawn alone.
TEST(Image, DrawingWithAClipRedrawsExactlyThatPart) {
    Image entier(100, 100);
    dessiner_cadre(entier);
    for (const Rect clip : {Rect(0, 0, 100, 100), Rect(12, 8, 30, 20), Rect(55, 60, 50, 50), Rect(-5, 40, 200, 7)}) {
        Image partiel(100, 100, pack(1, 2, 3));
        partiel.set_clip(clip);
        dessiner_cadre(partiel);
        partiel.reset_clip();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(partiel.at(x, y), clip.contains(x, y) ? entier.at(x, y) : pack(1, 2, 3))
                    << x << "," << y << " in clip " << clip.x << "," << clip.y;
    }
}

}  // namespace

namespace {

// A channel beyond 0-255 is refused where the colour is made, instead of
// spilling into its neighbour in the packed pixel.
TEST(Couleur, ChannelsOutsideTheirRangeAreRefused) {
    for (int v : {-1, 256, 1000}) {
        EXPECT_THROW(gfx::Couleur(v, 0, 0), std::out_of_range) << v;
        EXPECT_THROW(gfx::Couleur(0, 0, 0, v), std::out_of_range) << v;
        EXPECT_THROW(gfx::Couleur(10, 20, 30).alpha(v), std::out_of_range) << v;
    }
    EXPECT_EQ(gfx::pack(gfx::Couleur(255, 0, 128, 0)), 0x00FF0080u);
}

}  // namespace
