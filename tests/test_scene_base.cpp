// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenes/commun/graphes.h"
#include "scenes/commun/scene_base.h"
#include "widgets/bouton.h"

using namespace scenes;
using gfx::Image;
using gfx::pack;

namespace {

// Draws into small in-memory images with the scenes' shared helpers and probes chosen pixels, then
// checks the diagram's geometry, its label placement and how load arrows and bands grow with the
// load. An image built without a colour starts at 0, so a probe reading 0 means nothing was drawn
// there. Sizes are mostly in HR pixels, four to a screen pixel, so expected values are written
// through _hr or as multiples of 4. The empty overrides make SceneBase concrete, so its member
// drawing function can be called without a real scene. Each test builds its own images and shares
// no state.
struct Page : SceneBase {
    void handle_event(const SDL_Event&) override {}
    void update() override {}
    void draw(Image&) const override {}
};

TEST(CourbeZone, NeedsTwoPointsAndFillsDownToTheAxis) {
    // Only the axis goes through this mapping: y = 0 gives row 40 and x = 10 gives column 100. The
    // curve's points are already pixels, since y = 10 mapped here would land on row -60, off the
    // image.
    const auto vers_pixel = [](double x, double y) { return gfx::Point{int(x * 10), int(40 - y * 10)}; };
    Image un(120, 60);
    _draw_courbe_zone(un, {{10, 10}}, vers_pixel, 10, SceneBase::C_ZONE_BLEUE, SceneBase::C_COURBE);
    // A single point must leave no trace at all, not even a round end, so the whole image is
    // scanned.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) ASSERT_EQ(un.at(x, y), 0u);

    Image deux(120, 60);
    _draw_courbe_zone(deux, {{0, 10}, {100, 10}}, vers_pixel, 10, SceneBase::C_ZONE_BLEUE, SceneBase::C_COURBE);
    EXPECT_EQ(deux.at(50, 25), pack(SceneBase::C_ZONE_BLEUE)) << "area between curve and axis";
    EXPECT_EQ(deux.at(50, 10), pack(SceneBase::C_COURBE)) << "the curve, hr(2) = 8 wide";
    EXPECT_EQ(deux.at(50, 45), 0u) << "below the axis";
    EXPECT_EQ(deux.at(1, 10), pack(SceneBase::C_COURBE)) << "round end";
}

TEST(Toolkit, LigneOfWidthZeroOrOneIsOnePixelWithoutDiscs) {
    for (int w : {0, 1}) {
        Image img(20, 20);
        _ligne(img, {5, 10}, {15, 10}, SceneBase::C_COURBE, w);
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) n += img.at(x, y) != 0;
        // Both ends are included: columns 5 to 15 make 11 pixels. A disc at either end would raise
        // the count.
        EXPECT_EQ(n, 11) << "width " << w;
    }
    Image large(30, 30);
    _ligne(large, {10, 15}, {20, 15}, SceneBase::C_COURBE, 8);
    // The line starts at column 10 and its end disc reaches about column 6, so column 7 is inked
    // only if the disc is drawn.
    EXPECT_NE(large.at(7, 15), 0u) << "disc of radius 4 at the end";
}

TEST(Toolkit, PolygonAlphaTintsWhiteAndDarkensOverlaps) {
    Image img(40, 20, pack(255, 255, 255));
    // The two polygons overlap between columns 15 and 25: column 5 is covered once, column 20
    // twice.
    draw_polygon_alpha(img, SceneBase::C_ZONE_BLEUE, {{0, 0}, {25, 0}, {25, 20}, {0, 20}});
    draw_polygon_alpha(img, SceneBase::C_ZONE_BLEUE, {{15, 0}, {40, 0}, {40, 20}, {15, 20}});
    const gfx::Pixel une = img.at(5, 10), deux = img.at(20, 10);
    // A single layer over white must land strictly between the colour's own red and 255, which an
    // opaque fill or no fill would both fail.
    EXPECT_GT(gfx::red(une), SceneBase::C_ZONE_BLEUE.r);
    EXPECT_LT(gfx::red(une), 255);
    EXPECT_LT(gfx::red(deux), gfx::red(une));
}

TEST(Toolkit, AxesHaveArrowheadsAndAnEndTick) {
    Image img(400, 300);
    // The plot is 200 wide from column 60 and starts at row 100, with the horizontal axis on row
    // 160. The axes run 25 past the plot, so the arrowhead probes, 20 further on, fall at column
    // 305 and row 55.
    _draw_axes(img, 60, 100, 200, 120, 160, 25);
    const gfx::Pixel noir = pack(0, 0, 0);
    EXPECT_EQ(img.at(150, 160), noir) << "horizontal axis";
    EXPECT_EQ(img.at(60, 130), noir) << "vertical axis";
    EXPECT_EQ(img.at(60 + 200 + 25 + 20, 160), noir) << "arrowhead beyond the axis end";
    EXPECT_EQ(img.at(60, 100 - 25 - 20), noir) << "arrowhead above";
    EXPECT_EQ(img.at(260, 160 - 14), noir) << "end tick";
    EXPECT_EQ(img.at(150, 150), 0u);
}

TEST(Toolkit, VerticalLegendReadsBottomToTopCentredOnItsPoint) {
    Page p;
    Image img(100, 300, pack(255, 255, 255));
    p._draw_legende_vertical(img, {10, 150}, "Effort tranchant");
    // The bounds start inverted so that the first inked pixel replaces them. If nothing is drawn,
    // bottom - top stays at -300 and the height check fails.
    int top = 300, bottom = 0, right = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 100; ++x)
            if (img.at(x, y) != pack(255, 255, 255)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    EXPECT_GT(bottom - top, 60) << "tall, not wide";
    EXPECT_LT(right, 40);
    EXPECT_NEAR((top + bottom) / 2.0, 150, 4);
}

// The diagram's three zero lines: full scale reaches the top of the plot
// area (or its bottom, for negative values of a centred diagram). A zero
// line at the bottom keeps the abscissae's row under it.
TEST(Diagramme, ZeroLinesAndScaleMapToThePlotArea) {
    const gfx::Rect rect(0, 0, 140, 100);  // plot area: 4 × (15, 25, 100, 60) in HR pixels
    struct Cas {
        Diagramme::Zero zero;
        int axe;             // HR height of the zero line
        double v;            // a value at full scale
        int y;               // where it lands
    };
    // The plot area spans rows 100 to 340. Centred, the zero line is at 220 and 50 takes 120
    // pixels either way; at the bottom it is at 280, which leaves 60 pixels under it and 180 for
    // the full scale.
    for (const Cas c : {Cas{Diagramme::Zero::Haut, 100, -50, 340}, Cas{Diagramme::Zero::Milieu, 220, 50, 100},
                        Cas{Diagramme::Zero::Milieu, 220, -50, 340}, Cas{Diagramme::Zero::Bas, 280, 50, 100}}) {
        Diagramme d(rect, c.zero, 50, 1000);
        EXPECT_EQ(d.axe_y, c.axe);
        EXPECT_EQ(d.vers_pixel(0, 0).y, c.axe);
        EXPECT_EQ(d.vers_pixel(c.v > 0 ? 1000 : 500, c.v).y, c.y);
        EXPECT_EQ(d.vers_pixel(1000, 0).x, d.plot_x + d.plot_w) << "the beam's end at the plot's end";
    }
    // The first argument is the least full scale allowed: -1000 keeps 4000, while -4500 exceeds it
    // in magnitude and gives 4500.
    EXPECT_EQ(echelle_plancher(4000, -1000), 4000);
    EXPECT_EQ(echelle_plancher(4000, -4500), 4500);
}

TEST(Diagramme, ExtremeLineIsDashed) {
    Diagramme d(gfx::Rect(0, 0, 300, 100), Diagramme::Zero::Milieu, 4000, 1000);
    // The extreme must be registered before dessiner, which is what puts it on the image.
    d.ligne_extreme(-1000);
    const int y = d.vers_pixel(0, -1000).y;
    gfx::Image hr(300 * SCALE_AA, 100 * SCALE_AA);
    d.dessiner(hr);
    EXPECT_EQ(hr.at(d.plot_x + 2, y), pack(core::palette::NIVEAU)) << "a dash";
    // A dash is _hr(8) = 32 pixels long, so offset 2 falls in the first dash and offset 36 in the
    // gap after it.
    EXPECT_EQ(hr.at(d.plot_x + _hr(8) + 4, y), 0u) << "a gap";
}

// An extreme's label stands just above its line on its side; where that
// place is taken (another label, a curve), it moves along its line or under
// it, and never meets another label.
TEST(Diagramme, ExtremeLabelsTakeTheFirstFreePlaceOnTheirLines) {
    const gfx::Rect rect(100, 50, 486, 290);
    const RepereDiagramme R(rect, Diagramme::Zero::Milieu, 4000, 1000);
    // Label boxes are in screen pixels, so a value goes to HR pixels first and then to the screen
    // before the two are compared.
    const auto ligne_y = [&](double v) { return R.vers_ecran(R.vers_pixel(0, v)).y; };
    const auto milieu = rect.x + rect.w / 2;
    for (const auto cote : {Diagramme::Cote::Gauche, Diagramme::Cote::Droite}) {
        const std::vector<Etiquette> e = etiquettes_diagramme(R, {}, "4000 N", std::nullopt, {{-2000, "-2000 N", cote}});
        // The order matters to the indices below: the graduation comes first, then the three
        // abscissae, then the extremes.
        ASSERT_EQ(e.size(), 5u) << "the graduation, 0, L/2, L and the extreme";
        EXPECT_EQ(e[0].texte, "4000 N");
        EXPECT_EQ(e[3].texte, "1000 mm");
        const gfx::Rect& b = e[4].boite;
        EXPECT_LE(b.bottom(), ligne_y(-2000));
        EXPECT_GT(b.bottom(), ligne_y(-2000) - 5) << "just above its line";
        EXPECT_EQ(b.x < milieu, cote == Diagramme::Cote::Gauche);
    }
    // Two lines a few pixels apart with their labels on one side, a curve
    // through the left of the plot and the graduation at the top.
    const CourbeTracee c{{{0, 200}, {3900, 3900}}, core::palette::ZONE_BLEUE, core::palette::COURBE};
    // The curve is given as a list of abscissae and a list of values, so it runs flat at 3900 from
    // x = 0 to x = 200, right on the first extreme's line.
    const std::vector<Etiquette> e = etiquettes_diagramme(
        R, {c}, "4000 N", std::nullopt,
        {{3900, "3900 N", Diagramme::Cote::Gauche}, {3800, "3800 N", Diagramme::Cote::Gauche}});
    ASSERT_EQ(e.size(), 6u);
    for (std::size_t i = 0; i < e.size(); ++i)
        for (std::size_t j = i + 1; j < e.size(); ++j) {
            const gfx::Rect &a = e[i].boite, &b = e[j].boite;
            // Strict comparisons let two boxes share an edge; only a real overlap in both
            // directions counts as meeting.
            EXPECT_FALSE(a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom())
                << e[i].texte << " meets " << e[j].texte;
        }
    // Only labels that begin left of the curve's end can cross it, so those further right may span
    // its row.
    const double y_courbe = ligne_y(3900), fin_courbe = R.vers_ecran(R.vers_pixel(200, 0)).x;
    for (const Etiquette& x : e)
        EXPECT_FALSE(x.boite.x < fin_courbe && x.boite.y <= y_courbe && x.boite.bottom() >= y_courbe)
            << x.texte << " lies across the curve";
}

TEST(FlecheCharge, FadesInThenLengthensAndThickens) {
    const Couleur rouge = core::palette::CHARGE_1;
    const FlecheCharge nulle = fleche_charge(0, rouge), tiers = fleche_charge(0.35, rouge);
    const FlecheCharge pleine = fleche_charge(1, rouge);
    // Up to 0.35 of the load only the opacity changes, from 80 to 255. Beyond it the length grows
    // with what remains: at full load 120 + 400 × 0.65 = 380 HR pixels. A zero load still gets a
    // faint colour here.
    EXPECT_EQ(nulle.couleur, rouge.alpha(80));
    EXPECT_EQ(tiers.couleur, rouge.alpha(255));
    EXPECT_EQ(nulle.longueur, _hr(30));
    EXPECT_EQ(tiers.longueur, _hr(30));
    EXPECT_EQ(pleine.longueur, int(_hr(30) + _hr(100) * 0.65));
    EXPECT_EQ(nulle.largeur, _hr(4));
    EXPECT_EQ(pleine.tete, _hr(4) + _hr(2));
    EXPECT_EQ(pleine.couleur.a, 255);

    // Pointing down, its tip on the given point; pointing right, away from it.
    Image bas(200, 500), droite(600, 200);
    draw_fleche_bas(bas, 100, 450, pleine);
    EXPECT_EQ(bas.at(100, 448), pack(rouge));
    EXPECT_EQ(bas.at(100, 450 - pleine.longueur + 2), pack(rouge)) << "the shaft's top";
    EXPECT_EQ(bas.at(100, 453), 0u);
    draw_fleche_droite(droite, 20, 100, pleine);
    // The head is added past the shaft and is twice tete long: 20 + 380 + 2 × 24 = 448, probed 2
    // pixels before its tip.
    EXPECT_EQ(droite.at(20 + pleine.longueur + 2 * pleine.tete - 2, 100), pack(rouge)) << "the head's tip";
    // Half the shaft's width is left behind the starting point, as room for a rounded end, before
    // the image must be blank.
    EXPECT_EQ(droite.at(18 - pleine.largeur / 2, 100), 0u);
}

}  // namespace

namespace {

TEST(BandeRepartie, FadesInToOpacity34At35PercentThenGrowsTaller) {
    struct Cas {
        double resultante;  // N, of 5000
        int alpha, hauteur;
    };
    // Opacity rises linearly over the first 35 percent: 875 of 5000 is 0.175, half of 0.35, hence
    // 17 of 34. Only then does the height grow, to 100 + 280 × 0.65 = 282 HR pixels at full load.
    for (const Cas c : {Cas{0, 0, _hr(25)}, Cas{875, 17, _hr(25)}, Cas{1750, 34, _hr(25)},
                        Cas{5000, 34, int(_hr(25) + _hr(70) * 0.65)}}) {
        const BandeRepartie b = bande_repartie(c.resultante / 5000);
        EXPECT_EQ(b.couleur, core::palette::COURBE.alpha(c.alpha)) << c.resultante << " N";
        EXPECT_EQ(b.hauteur, c.hauteur) << c.resultante << " N";
    }
}

}  // namespace
