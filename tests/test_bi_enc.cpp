// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-fixed scene and its comparison with the pinned-pinned beam,
// driven as a user would: events in, texts and pixels out.
#include <gtest/gtest.h>

#include "gfx/number_format.h"

#include <algorithm>
#include <cmath>

#include "gfx/text.h"
#include "scenes/poutre/scene_poutre.h"
#include "banc_scene.h"

using namespace test;
using scenes::ScenePoutre;

namespace {

class BiEncScene : public BancScene<ScenePoutre, scenes::IdScene::BiEnc> {
protected:
    // Every text of the moment diagram (the texts in " N.m" but the clamps'
    // moments, "M_A = …"), sorted.
    std::vector<std::string> moments() const {
        std::vector<std::string> v;
        for (const Texte& x : textes)
            if (x.t.size() > 6 && x.t.compare(x.t.size() - 6, 6, gfx::unite("N.m")) == 0 && x.t.rfind("M_", 0) != 0)
                v.push_back(x.t);
        std::sort(v.begin(), v.end());
        return v;
    }
    int milieu(const gfx::Rect& T) const { return T.centerx(); }
};

TEST_F(BiEncScene, FirstFrameShowsThisFramesValues) {
    EXPECT_EQ(scene.disposition.encart_contrainte_compa.rect, gfx::Rect(240, 65, 200, 35));
    EXPECT_EQ(scene.disposition.encart_fleche_compa.rect, gfx::Rect(830, 65, 150, 35));
    EXPECT_EQ(scene.disposition.rect_igz_pos, gfx::Rect(1289, 693, 216, 122));
    frame();
    for (const char* t : {"σ max : 0,8997 MPa", "Flèche : 0,00179 mm", " 2,7787 × 10⁷ mm⁴", "2000 N", "-1000 N",
                          "Comparaison bi-rotulé"})
        EXPECT_NE(texte(t), nullptr) << t;
    EXPECT_GT(texte("-1000 N")->x, milieu(scene.disposition.torseurs.graphe_1)) << "on the right";
    EXPECT_LT(texte("250 N.m")->x, milieu(scene.disposition.torseurs.graphe_2)) << "on the left";
    EXPECT_GT(texte("-250 N.m")->x, milieu(scene.disposition.torseurs.graphe_2)) << "on the right";
    EXPECT_EQ(texte("σ max : 1,799 MPa"), nullptr) << "no comparison yet";
}

TEST_F(BiEncScene, ComparisonAddsNamedBoxesInItsColourOnTheFrameItIsSwitchedOn) {
    click(scene.disposition.rect_option);
    frame();
    ASSERT_TRUE(scene.option_actif);
    EXPECT_NE(texte("σ max : 0,8997 MPa"), nullptr);
    const Texte* sigma = texte("Bi-Rotulée : σ max : 1,799 MPa");
    ASSERT_NE(sigma, nullptr);
    EXPECT_EQ(sigma->y - scene.disposition.encart_contrainte_compa.rect.y,
              texte("σ max : 0,8997 MPa")->y - scene.disposition.encart_contrainte.rect.y);
    // Three significant digits, as the case's own box and the legend's ratio.
    EXPECT_NE(texte("Bi-Rotulée : Flèche : 0,00714 mm"), nullptr);
    EXPECT_NE(texte("Flèche : 0,00179 mm"), nullptr);
    EXPECT_NE(texte("σ × 2   flèche × 4"), nullptr) << "the textbook's ratios, the boxes' to their precision";
    EXPECT_DOUBLE_EQ(scene.resultats.comparaison->Mfz_max, 500'000);
    EXPECT_NEAR(scene.resultats.comparaison->fleche, 0.00714057, 1e-8);
    // The text of the comparison's stress box is in its colour (inked to be
    // read on the box), not the elastic limit's red.
    const gfx::Rect& r = scene.disposition.encart_contrainte_compa.rect;
    int teinte = 0, rouges = 0;
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) {
            const gfx::Pixel p = surface.at(x, y);
            teinte += p == gfx::pack(scenes::encre_lisible(core::palette::COURBE_COMPA, core::palette::FOND_ENCART));
            rouges += p == gfx::pack(core::palette::FOND_ALERTE);
        }
    EXPECT_GT(teinte, 50);
    EXPECT_EQ(rouges, 0);
    // The pinned-pinned moment reaches 500000 N·mm at mid-span: the purple
    // area stands above the clamped beam's 250000.
    const gfx::Rect& T2 = scene.disposition.torseurs.graphe_2;
    const scenes::Diagramme d(T2, scenes::Diagramme::Zero::Milieu, 500'000, 1000);
    const gfx::Point p = d.vers_pixel(500, 400'000);
    const gfx::Pixel violet = surface.at(T2.x + p.x / 4, T2.y + p.y / 4);
    EXPECT_GT(gfx::red(violet), gfx::green(violet) + 15);
}

TEST_F(BiEncScene, TheCommonShearScaleGrowsWithTheComparison) {
    // 5000 N at 750 and 3500 N at 50 under 4000 N spread over 1000 mm: at
    // the left support the pinned beam carries 6575 N, the clamped one 6256 N.
    click(scene.disposition.lignes[1].interrupteur);
    click(scene.disposition.lignes[2].interrupteur);
    scene.charges[0].position->valeur = 750;
    scene.charges[0].intensite->valeur = 5000;
    scene.charges[1].position->valeur = 50;
    scene.charges[1].intensite->valeur = 3500;
    scene.charges[2].intensite->valeur = 4000;
    frame();
    EXPECT_NE(texte("6256 N"), nullptr) << "the graduation: the clamped beam's extreme";
    EXPECT_NE(texte("-6256 N"), nullptr);
    click(scene.disposition.rect_option);
    frame();
    EXPECT_NE(texte("6575 N"), nullptr) << "the graduation: the comparison's extreme";
    ASSERT_NE(texte("-6256 N"), nullptr) << "the clamped beam's line stays at its own extreme";
}

TEST_F(BiEncScene, TheMomentDiagramDrawsItsLinesByTheirRules) {
    struct Cas {
        const char* nom;
        double L, a1, F1;
        bool comp;
        std::vector<std::string> textes;  // graduation and line labels, sorted
    };
    const std::vector<Cas> cas{
        {"start: the sagging peak and the clamps", 1000, 500, 2000, false, {"-250 N.m", "250 N.m", "500 N.m"}},
        {"beyond the floor the peak is the graduation", 5000, 2500, 5000, false, {"-3125 N.m", "3125 N.m"}},
        {"no load: one line on the axis", 1000, 500, 0, false, {"0 N.m", "500 N.m"}},
        {"the comparison's peak below the floor", 1000, 500, 1000, true, {"-125 N.m", "125 N.m", "250 N.m", "500 N.m"}},
    };
    for (const Cas& c : cas) {
        scene.slider_longueur().valeur = c.L;
        scene.update();
        scene.charges[0].position->valeur = c.a1;
        scene.charges[0].intensite->valeur = c.F1;
        scene.option_actif = c.comp;
        frame();
        EXPECT_EQ(moments(), c.textes) << c.nom;
    }
}

// A load on clamp A: A takes it all; neither clamp's moment nor B's force
// reads anything, and none has an arrow.
TEST_F(BiEncScene, ReactionsThatReadZeroHaveNoArrow) {
    scene.charges[0].position->valeur = 0;
    frame();
    for (const char* t : {"R_A = 2000 N", "M_A = 0 N.m", "R_B = 0 N", "M_B = 0 N.m"}) EXPECT_NE(texte(t), nullptr) << t;
    EXPECT_EQ(scene.resultats.dessin_reactions.fleches.size(), 1u);
    EXPECT_TRUE(scene.resultats.dessin_reactions.arcs.empty());
}

// The scale fits the deeper of the two beams: the comparison's curve
// reaches its share of the room under the axis, no further, and the graph
// says how much the lines are enlarged.
TEST_F(BiEncScene, ADeepComparisonStaysInTheGraph) {
    // 5000 N at mid-span of a 5000 mm tube: the pinned-pinned deflection is
    // four times the clamped one, which already fills the scale.
    click(scene.section.boutons_section[2]->_rect());
    scene.slider_longueur().valeur = 5000;
    scene.update();
    scene.charges[0].position->valeur = 2500;
    scene.charges[0].intensite->valeur = 5000;
    click(scene.disposition.rect_option);
    frame();
    EXPECT_GT(scene.resultats.fleche, 10);
    EXPECT_NEAR(scene.resultats.comparaison->fleche / scene.resultats.fleche, 4, 1e-9);
    const gfx::Rect& G = scene.disposition.rect_graphe_deforme;
    // The curve's own purple, not the darker dashes of its marker; the
    // curve is dashed, so the first column near x that meets it.
    const auto violet_dans = [&](int x0) {  // below the beam, where the arrows are not
        for (int x = x0; x < x0 + 12; ++x)
            for (int y = G.y + G.h / 2 + 4; y < G.bottom() - 1; ++y) {
                const gfx::Pixel p = surface.at(x, y);
                if (gfx::red(p) > 180 && gfx::green(p) > 55 && gfx::green(p) < 100 && gfx::blue(p) > 130) return y;
            }
        return -1;
    };
    const double ox = G.x + 1.5 * ScenePoutre::MARGE_G, P = G.w - 3 * ScenePoutre::MARGE_G;
    // At mid-span the curve is inside, at its share of 45 % of the height below the axis.
    const double part = ScenePoutre::PART_DEFORMEE;
    EXPECT_NEAR(violet_dans(int(ox + 0.5 * P)), G.y + G.h / 2 + part * 0.45 * G.h, 4);
    EXPECT_DOUBLE_EQ(scene.resultats.echelle_deformee, scene.resultats.comparaison->fleche / part);
    // The drawn deflection against the beam's own scale: A·L / (dm·P).
    const double facteur = 0.45 * G.h * 5000 / (scene.resultats.echelle_deformee * P);
    EXPECT_NEAR(scene.resultats.amplification, facteur, facteur * 0.01);
    EXPECT_NE(texte(scenes::SceneCasCharge::texte_amplification(scene.resultats.amplification)), nullptr);
}

}  // namespace
