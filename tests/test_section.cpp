// SPDX-License-Identifier: GPL-3.0-or-later
// The Section scene driven as a user would: its texts, its views' scales,
// the bounds that follow the length, and pixel probes of its stress pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/section/section.h"
#include "banc_scene.h"

using namespace test;
using scenes::Section;

namespace {

TEST(InterSigmo, SaturatesFrom35PercentOfItsRange) {
    struct Cas {
        double part;     // of max_in
        double attendu;  // of max_out
    };
    for (const Cas c : {Cas{0, 0}, Cas{0.05, 0.38}, Cas{0.10, 0.66}, Cas{0.20, 0.92}, Cas{0.30, 0.98}, Cas{0.35, 1},
                        Cas{1, 1}, Cas{-0.10, -0.66}})
        EXPECT_NEAR(scenes::inter_sigmo(c.part * 400, 400, 50, 3), c.attendu * 50, 1e-9) << c.part;
}

class SectionScene : public BancScene<Section, scenes::IdScene::Section> {
protected:
    // The band of the side view that the section spans, and the front
    // view's section with its shear diagram (their labels stand outside
    // them), in screen pixels.
    gfx::Rect bande_cote() const {
        const gfx::Rect& r = scene.disposition.rect_graphe_torseur_1;
        const Section::VueCote v = scene.vue_cote();
        return gfx::Rect(r.x, r.y + (v.m_y - v.h_s / 2) / 4 + 1, r.w, v.h_s / 4 - 2);
    }
    gfx::Rect bande_face() const {
        const gfx::Rect& r = scene.disposition.rect_graphe_torseur_2;
        const Section::VueFace v = scene.vue_face();
        const int g = r.x + (v.x_sec - v.b_s / 2) / 4, d = r.x + (v.x_d + v.pleine) / 4;
        return gfx::Rect(g, r.y + (v.m_y - v.h_s / 2) / 4 + 1, d - g, v.h_s / 4 - 2);
    }
    template <class Test>
    int compte(const gfx::Rect& r, Test test) const {
        int n = 0;
        for (int y = r.y + 2; y < r.bottom() - 2; ++y)
            for (int x = r.x + 2; x < r.right() - 2; ++x) n += test(surface.at(x, y));
        return n;
    }
    static bool rouge(gfx::Pixel p) { return gfx::red(p) - gfx::green(p) > 40 && gfx::red(p) - gfx::blue(p) > 40; }
    static bool vert(gfx::Pixel p) { return gfx::green(p) > 150 && gfx::red(p) < 200 && gfx::green(p) - gfx::blue(p) > 40; }
};

TEST_F(SectionScene, TextsAtStart) {
    frame();
    for (const char* t : {"0.9 MPa", "0.0312 MPa", "0.025 MPa", "Longeur Poutre", "Position x", "Position", "Intensité",
                          "Hauteur", "Largeur", "2500 mm", "100 mm", "2000 N", "2500 N", "400 mm", "200 mm",
                          "Paramètres", "généraux", "Effort", "tranchant", "Effort normal", "sections",
                          "Contrainte dans la section", "Vue de coté", "Vue de face", "Contrainte normale",
                          "Contrainte de cisaillement"})
        EXPECT_NE(texte(t), nullptr) << t;
}

TEST_F(SectionScene, ViewsKeepTheirScaleFloorsAndFillHalfThePlotAt150MPa) {
    scene.update();
    const Section::VueCote cote = scene.vue_cote();
    const Section::VueFace face = scene.vue_face();
    EXPECT_EQ(cote.p_f, int(std::floor(0.9 / 3 * cote.plot_w / 2))) << "below 3 MPa the scale stays";
    EXPECT_EQ(cote.p_N, int(std::floor(0.03125 / 3 * cote.plot_w / 2)));
    EXPECT_EQ(face.q_moy, int(std::floor(0.025 / 0.05 * face.pleine))) << "below 0.05 MPa the scale stays";
    EXPECT_GE(face.q_moy / 4, scene.disposition.rect_graphe_torseur_2.w / 8)
        << "the mean shear at least a quarter of the front view's half-width";
    EXPECT_EQ(cote.h_s, int(cote.plot_h * 400 / 500.0)) << "500 mm fills the plot height";

    // 5000 N at the end of a 5000 mm beam, section 100 × 100 at the clamp: 150 MPa.
    scene.slider_longueur->valeur = 5000;
    scene.update();
    scene.slider_et_pos->valeur = 5000;
    scene.slider_position_x->valeur = 0;
    scene.slider_et_int->valeur = 5000;
    scene.slider_hauteur->valeur = scene.slider_largeur->valeur = 100;
    scene.update();
    const Section::VueCote v = scene.vue_cote();
    EXPECT_EQ(v.p_f, int(std::floor(v.plot_w / 2.0)));
    EXPECT_EQ(v.h_s, int(v.plot_h / 5.0)) << "100 mm is a fifth of the plot height";
}

TEST_F(SectionScene, ShorterBeamBringsBothPositionsBackOneFrameLater) {
    scene.slider_position_x->valeur = 2500;
    scene.slider_longueur->valeur = 1000;
    scene.update();
    for (const auto* s : {scene.slider_position_x.get(), scene.slider_et_pos.get()}) {
        EXPECT_EQ(s->val_max, 1000);
        EXPECT_EQ(s->valeur, 1000);
    }
    EXPECT_EQ(scene.params.position_et, 2500) << "the record took the positions before the bound";
    frame();
    EXPECT_EQ(scene.params.position_x, scene.params.position_et) << "the section at the force";
    EXPECT_NE(texte("0 MPa"), nullptr) << "no bending";
    EXPECT_NE(texte("0.025 MPa"), nullptr) << "full shear";
}

TEST_F(SectionScene, CtrlDragOfTheLengthCarriesTheForceNotTheSection) {
    auto& L = *scene.slider_longueur;
    scene.slider_et_pos->valeur = 1250;
    widgets::input().ctrl = true;
    scene.handle_event(press(L._poignee_x(), int(L._rail_y())));
    const double x = L.pos.x + (4000 - L.val_min) / (L.val_max - L.val_min) * L.largeur;
    scene.handle_event(motion(int(std::lround(x)), int(L._rail_y())));
    scene.update();
    EXPECT_NEAR(scene.slider_et_pos->valeur, L.valeur / 2, 1e-9);
    EXPECT_EQ(scene.slider_position_x->valeur, 100);
    scene.handle_event(release(0, 0));
    widgets::input().ctrl = false;
}

TEST_F(SectionScene, BeyondTheForceNoBendingNorShearPictures) {
    frame();
    const gfx::Rect T1 = bande_cote(), T2 = bande_face();
    ASSERT_GT(compte(T1, rouge), 200) << "at start: the red triangles and arrows";
    ASSERT_GT(compte(T2, rouge), 200) << "at start: the shaded shear area";
    scene.slider_position_x->valeur = 2600;
    frame();
    EXPECT_EQ(compte(T1, rouge), 0) << "x > L1: no bending";
    EXPECT_EQ(compte(T2, rouge), 0) << "x > L1: no shear";
    EXPECT_NE(texte("0 MPa"), nullptr);
}

TEST_F(SectionScene, NoAxialForceLeavesNoGreenWidth) {
    scene.slider_en_int->valeur = 10000;
    frame();
    const gfx::Rect& T1 = scene.disposition.rect_graphe_torseur_1;
    const Section::VueCote v = scene.vue_cote();
    // Right of the section line, within the section's height (the label stands below it).
    const gfx::Rect b = bande_cote();
    const gfx::Rect droite(T1.x + v.m_x / 4 + 1, b.y, T1.w / 2 - 10, b.h);
    ASSERT_GT(compte(droite, vert), 100) << "the axial stress of 10000 N";
    scene.slider_en_int->valeur = 0;
    frame();
    EXPECT_EQ(compte(droite, vert), 0);
    EXPECT_NE(texte("0 MPa"), nullptr) << "the green label";
}

}  // namespace

namespace {

// The axial force's longest arrow, on the longest beam, stops short of the
// x axis's arrow that shares its line.
TEST_F(SectionScene, TheLongestAxialArrowStopsBeforeTheAxis) {
    scene.slider_en_int->valeur = 10000;
    frame();
    const gfx::Rect& G = scene.disposition.rect_graphe_deforme;
    const int y = G.y + G.h / 2;
    int vert = 0;
    for (int x = G.x; x < G.right(); ++x) {
        const gfx::Pixel p = surface.at(x, y);
        if (gfx::green(p) > 120 && gfx::red(p) < 120 && gfx::blue(p) < 120) vert = x;
    }
    ASSERT_GT(vert, 0) << "the arrow is drawn";
    EXPECT_LT(vert, G.right() - 50 - 2) << "it ends before the x axis's arrow";
}

}  // namespace
