// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenes/commun/graphes.h"
#include "scenes/commun/scene_base.h"
#include "widgets/bouton.h"

using namespace scenes;
using gfx::Image;
using gfx::pack;

namespace {

struct Page : SceneBase {
    void handle_event(const SDL_Event&) override {}
    void update() override {}
    void draw(Image&) const override {}
};

TEST(CourbeZone, NeedsTwoPointsAndFillsDownToTheAxis) {
    const auto vers_pixel = [](double x, double y) { return gfx::Point{int(x * 10), int(40 - y * 10)}; };
    Image un(120, 60);
    _draw_courbe_zone(un, {{10, 10}}, vers_pixel, 10, SceneBase::C_ZONE_BLEUE, SceneBase::C_COURBE);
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
        EXPECT_EQ(n, 11) << "width " << w;
    }
    Image large(30, 30);
    _ligne(large, {10, 15}, {20, 15}, SceneBase::C_COURBE, 8);
    EXPECT_NE(large.at(7, 15), 0u) << "disc of radius 4 at the end";
}

TEST(Toolkit, ActifGroupeGivesTheFirstActiveNameOrNothing) {
    widgets::Groupe g;
    widgets::Bouton a("a", {0, 0}, {10, 10}, g), b("b", {20, 0}, {10, 10}, g), c("c", {40, 0}, {10, 10}, g);
    EXPECT_EQ(SceneBase::_actif_groupe(g), "");
    b.actif = c.actif = true;
    EXPECT_EQ(SceneBase::_actif_groupe(g), "b");
}

TEST(Toolkit, PolygonAlphaTintsWhiteAndDarkensOverlaps) {
    Image img(40, 20, pack(255, 255, 255));
    draw_polygon_alpha(img, SceneBase::C_ZONE_BLEUE, {{0, 0}, {25, 0}, {25, 20}, {0, 20}});
    draw_polygon_alpha(img, SceneBase::C_ZONE_BLEUE, {{15, 0}, {40, 0}, {40, 20}, {15, 20}});
    const gfx::Pixel une = img.at(5, 10), deux = img.at(20, 10);
    EXPECT_GT(gfx::red(une), 173);
    EXPECT_LT(gfx::red(une), 255);
    EXPECT_LT(gfx::red(deux), gfx::red(une));
}

TEST(Toolkit, AxesHaveArrowheadsAndAnEndTick) {
    Image img(400, 300);
    _draw_axes(img, 60, 100, 200, 120, 160, 25);
    const gfx::Pixel noir = pack(0, 0, 0);
    EXPECT_EQ(img.at(150, 160), noir) << "horizontal axis";
    EXPECT_EQ(img.at(60, 130), noir) << "vertical axis";
    EXPECT_EQ(img.at(60 + 200 + 25 + 20, 160), noir) << "arrowhead beyond the axis end";
    EXPECT_EQ(img.at(60, 100 - 25 - 20), noir) << "arrowhead above";
    EXPECT_EQ(img.at(260, 160 - 14), noir) << "end tick";
    EXPECT_EQ(img.at(150, 150), 0u);
}

TEST(Toolkit, GraduationLabelStandsRightOfTheAxisCentredOnItsTick) {
    Image img(600, 200);
    _draw_graduation_y(img, 50, 100, "750", "N", 3);
    EXPECT_EQ(img.at(40, 100), pack(0, 0, 0)) << "tick reaches hr(3) left";
    int top = 200, bottom = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 90; x < 600; ++x)
            if (gfx::alpha(img.at(x, y)) > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_LT(top, 100);
    EXPECT_GT(bottom, 80);
}

TEST(Toolkit, VerticalLegendReadsBottomToTopCentredOnItsPoint) {
    Page p;
    Image img(100, 300, pack(255, 255, 255));
    p._draw_legende_vertical(img, {10, 150}, "Effort tranchant");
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
// area (or its bottom, for negative values of a centred diagram).
TEST(Diagramme, ZeroLinesAndScaleMapToThePlotArea) {
    const gfx::Rect rect(0, 0, 140, 100);  // plot area: 4 × (15, 25, 100, 60) in HR pixels
    struct Cas {
        Diagramme::Zero zero;
        int axe;             // HR height of the zero line
        double v;            // a value at full scale
        int y;               // where it lands
    };
    for (const Cas c : {Cas{Diagramme::Zero::Haut, 100, -50, 340}, Cas{Diagramme::Zero::Milieu, 220, 50, 100},
                        Cas{Diagramme::Zero::Milieu, 220, -50, 340}, Cas{Diagramme::Zero::Bas, 340, 50, 100}}) {
        Diagramme d(rect, c.zero, 50, 1000);
        EXPECT_EQ(d.axe_y, c.axe);
        EXPECT_EQ(d.vers_pixel(0, 0).y, c.axe);
        EXPECT_EQ(d.vers_pixel(c.v > 0 ? 1000 : 500, c.v).y, c.y);
        EXPECT_EQ(d.vers_pixel(1000, 0).x, d.plot_x + d.plot_w) << "the beam's end at the plot's end";
    }
    EXPECT_EQ(echelle_plancher(4000, -1000), 4000);
    EXPECT_EQ(echelle_plancher(4000, -4500), 4500);
}

TEST(Diagramme, ExtremeLineIsDashedWithItsLabelOnTheChosenSide) {
    const gfx::Rect rect(0, 0, 300, 100);
    for (const auto cote : {Diagramme::Cote::Gauche, Diagramme::Cote::Droite}) {
        Diagramme d(rect, Diagramme::Zero::Milieu, 4000, 1000);
        d.ligne_extreme(-1000, "-1000 N", cote);
        const int y = d.vers_pixel(0, -1000).y;
        gfx::Image& img = d.img();
        EXPECT_EQ(img.at(d.plot_x + 2, y), pack(core::palette::NIVEAU)) << "a dash";
        EXPECT_EQ(img.at(d.plot_x + _hr(8) + 4, y), 0u) << "a gap";
        // The label stands above the line, in the plot's left or right half.
        int gauche = 0, droite = 0;
        for (int yy = 0; yy < y - 2; ++yy)
            for (int x = d.plot_x; x < d.plot_x + d.plot_w; ++x)
                if (gfx::alpha(img.at(x, yy)) > 128) (x < d.plot_x + d.plot_w / 2 ? gauche : droite)++;
        EXPECT_GT(cote == Diagramme::Cote::Gauche ? gauche : droite, 50);
        EXPECT_EQ(cote == Diagramme::Cote::Gauche ? droite : gauche, 0);
    }
}

TEST(FlecheCharge, FadesInThenLengthensAndThickens) {
    const Couleur rouge = core::palette::CHARGE_1;
    const FlecheCharge nulle = fleche_charge(0, rouge), tiers = fleche_charge(0.35, rouge);
    const FlecheCharge pleine = fleche_charge(1, rouge);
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
    EXPECT_EQ(droite.at(20 + pleine.longueur + 2 * pleine.tete - 2, 100), pack(rouge)) << "the head's tip";
    EXPECT_EQ(droite.at(18 - pleine.largeur / 2, 100), 0u);
}

}  // namespace

namespace {

TEST(BandeRepartie, FadesInToOpacity34At35PercentThenGrowsTaller) {
    struct Cas {
        double resultante;  // N, of 5000
        int alpha, hauteur;
    };
    for (const Cas c : {Cas{0, 0, _hr(25)}, Cas{875, 17, _hr(25)}, Cas{1750, 34, _hr(25)},
                        Cas{5000, 34, int(_hr(25) + _hr(70) * 0.65)}}) {
        const BandeRepartie b = bande_repartie(c.resultante / 5000);
        EXPECT_EQ(b.couleur, core::palette::CHARGE_REPARTIE.alpha(c.alpha)) << c.resultante << " N";
        EXPECT_EQ(b.hauteur, c.hauteur) << c.resultante << " N";
    }
}

}  // namespace
