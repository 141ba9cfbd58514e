// SPDX-License-Identifier: GPL-3.0-or-later
// The Section scene driven as a user would: its texts, its views' scales,
// the bounds that follow the length, and pixel probes of its stress pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "gfx/number_format.h"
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
    // Pixels of a rectangle whose colour matches, the labels' own left out.
    template <class Test>
    int compte(const gfx::Rect& r, Test test) const {
        const std::vector<scenes::Etiquette> e = scene.etiquettes();
        int n = 0;
        for (int y = r.y + 2; y < r.bottom() - 2; ++y)
            for (int x = r.x + 2; x < r.right() - 2; ++x)
                n += test(surface.at(x, y)) && std::none_of(e.begin(), e.end(), [&](const scenes::Etiquette& l) {
                         return l.boite.contains(x, y);
                     });
        return n;
    }
    // 5000 N at the end of a 5000 mm beam, section 100 × 100 at the clamp:
    // 150 MPa of bending, 0.5 MPa of mean shear.
    void charge_maximale() {
        scene.slider_longueur->valeur = 5000;
        scene.update();
        scene.slider_et_pos->valeur = 5000;
        scene.slider_position_x->valeur = 0;
        scene.slider_et_int->valeur = 5000;
        scene.slider_hauteur->valeur = scene.slider_largeur->valeur = 100;
    }
    static bool rouge(gfx::Pixel p) { return gfx::red(p) - gfx::green(p) > 40 && gfx::red(p) - gfx::blue(p) > 40; }
    static bool vert(gfx::Pixel p) { return gfx::green(p) - gfx::red(p) > 80 && gfx::green(p) - gfx::blue(p) > 25; }
};

TEST_F(SectionScene, TextsAtStart) {
    frame();
    for (const char* t : {"σf = 0,9 MPa", "σN = 0,0313 MPa", "τ moyenne = 0,025 MPa", "Longueur poutre", "Position x", "Position", "Intensité",
                          "Hauteur", "Largeur", "2500 mm", "100 mm", "2000 N", "2500 N", "400 mm", "200 mm",
                          "Paramètres", "généraux", "Effort", "tranchant", "Effort normal", "sections",
                          "Contrainte dans la section", "Vue de côté", "Vue de face", "Contrainte normale",
                          "Contrainte de cisaillement",
                          // The beam's loads and abscissae, the internal forces, the toggles, the scales.
                          "T = 2000 N", "N = 2500 N", "x = 100 mm", "L1 = 2500 mm", "Efforts intérieurs en x = 100 mm",
                          "Ty = -2000 N", "Mfz = -4800 N.m", "Affichage", "Contrainte totale",
                          "Cisaillement parabolique", "échelle :", "0,2 MPa", "0,01 MPa",
                          "× 10 par rapport à la vue de côté"})
        EXPECT_NE(texte(t), nullptr) << t;
}

// A typed abscissa reads the same in its slider, over its dimension line and
// in the internal forces' title, and the model computes at that abscissa; a
// stress too small for decimals is written with its power of ten, never in
// C's "e-05".
TEST_F(SectionScene, TypedValuesAndSmallStressesReadAsAClassWritesThem) {
    taper_valeur(scene, *scene.slider_position_x, "1234,5");
    scene.slider_et_int->valeur = 1;
    scene.slider_en_int->valeur = 1;
    scene.slider_hauteur->valeur = scene.slider_largeur->valeur = 500;
    frame();
    EXPECT_EQ(scene.params.position_x, 1235) << "the model computes from what the slider writes (a half goes up)";
    for (const char* t : {"1235 mm", "x = 1235 mm", "Efforts intérieurs en x = 1235 mm"}) EXPECT_NE(texte(t), nullptr) << t;
    EXPECT_NE(texte("σN = 4 × 10⁻⁶ MPa"), nullptr) << "N/S = 1 N over 500 × 500 mm²";
    EXPECT_NE(texte("S = B·H = 250 000 mm²    Igz = B·H³/12 = 5,208 × 10⁹ mm⁴    σ(y) = N/S − Mfz·y/Igz"), nullptr);
    for (const Texte& x : textes) EXPECT_EQ(x.t.find("e-0"), std::string::npos) << x.t;
}

// A force of 0 keeps its value on the beam's picture, with no arrow.
TEST_F(SectionScene, AForceOfZeroHasNoArrow) {
    const gfx::Rect& G = scene.disposition.rect_graphe_deforme;
    frame();
    ASSERT_GT(compte(G, rouge), 50) << "T's arrow at start";
    ASSERT_GT(compte(G, vert), 50) << "N's arrow at start";
    scene.slider_et_int->valeur = 0;
    scene.slider_en_int->valeur = 0;
    frame();
    EXPECT_EQ(compte(G, rouge), 0);
    EXPECT_EQ(compte(G, vert), 0);
    EXPECT_NE(texte("T = 0 N"), nullptr);
    EXPECT_NE(texte("N = 0 N"), nullptr);
}

// Each view's largest stress fills it. Both views share one MPa-per-pixel
// scale while the smaller one still reads (a fifth of its view at least);
// else the front view is enlarged by a round factor, which it says.
TEST_F(SectionScene, ViewsShareOneScaleWhileBothReadElseSayTheirRatio) {
    struct Cas {
        const char* nom;
        std::function<void()> regler;
        bool commune;
    };
    const Cas cas[] = {
        {"start: shear 24 times under bending", [] {}, false},
        {"stresses of a few kPa", [&] {
             scene.slider_position_x->valeur = 1100;
             scene.slider_et_pos->valeur = 1200;
             scene.slider_et_int->valeur = scene.slider_en_int->valeur = 1000;
         }, true},
        {"the largest bending", [&] { charge_maximale(); }, false},
    };
    for (const Cas& c : cas) {
        c.regler();
        frame();
        const Section::VueCote cote = scene.vue_cote();
        const Section::VueFace face = scene.vue_face();
        const auto& r = scene.resultats;
        const double k_cote = r.echelle_cote / cote.pleine, k_face = r.echelle_face / face.pleine;
        if (c.commune) {
            EXPECT_NEAR(k_cote, k_face, 1e-12 * k_cote) << c.nom << ": one MPa-per-pixel scale";
            EXPECT_EQ(r.rapport_face, 1) << c.nom;
            for (const Texte& t : textes) EXPECT_EQ(t.t.find("par rapport"), std::string::npos) << c.nom;
        } else {
            EXPECT_EQ(std::max(std::abs(cote.p_f), std::abs(cote.p_N)), cote.pleine) << c.nom << ": bending fills its view";
            EXPECT_LE(std::abs(face.q_max), face.pleine) << c.nom << ": the shear fits its view";
            EXPECT_GE(std::abs(face.q_max), 0.4 * face.pleine) << c.nom << ": and fills most of it";
            EXPECT_NEAR(r.rapport_face, k_cote / k_face, 1e-9 * r.rapport_face) << c.nom;
            const double mantisse = r.rapport_face / std::pow(10.0, std::floor(std::log10(r.rapport_face) + 1e-9));
            EXPECT_TRUE(std::abs(mantisse - 1) < 1e-9 || std::abs(mantisse - 2) < 1e-9 || std::abs(mantisse - 5) < 1e-9)
                << c.nom << ": × " << r.rapport_face;
            EXPECT_NE(texte("× " + gfx::generale(r.rapport_face, 2) + " par rapport à la vue de côté"), nullptr)
                << c.nom;
        }
    }
}

TEST_F(SectionScene, ShorterBeamBringsBothPositionsBackInItsOwnFrame) {
    scene.slider_position_x->valeur = 2500;
    scene.slider_longueur->valeur = 1000;
    frame();
    for (const auto* s : {scene.slider_position_x.get(), scene.slider_et_pos.get()}) {
        EXPECT_EQ(s->val_max, 1000);
        EXPECT_EQ(s->valeur, 1000);
    }
    EXPECT_EQ(scene.params.position_x, scene.params.position_et) << "the section at the force";
    EXPECT_NE(texte("σf = 0 MPa"), nullptr) << "no bending";
    EXPECT_NE(texte("τ moyenne = 0,025 MPa"), nullptr) << "full shear";
    EXPECT_NE(texte("Mfz = 0 N.m"), nullptr);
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
    scene.slider_et_pos->valeur = 1500;
    scene.slider_position_x->valeur = 2000;
    frame();
    EXPECT_EQ(compte(T1, rouge), 0) << "x > L1: no bending";
    EXPECT_EQ(compte(T2, rouge), 0) << "x > L1: no shear";
    EXPECT_NE(texte("σf = 0 MPa"), nullptr);
}

TEST_F(SectionScene, NoAxialForceLeavesNoGreenWidth) {
    scene.slider_en_int->valeur = 10000;
    frame();
    const gfx::Rect& T1 = scene.disposition.rect_graphe_torseur_1;
    const Section::VueCote v = scene.vue_cote();
    // Right of the section line, within the section's height (the label stands below it).
    const gfx::Rect b = bande_cote();
    const gfx::Rect droite(T1.x + v.m_x / 4 + 1, b.y, T1.w / 2 - 10, b.h);
    ASSERT_GT(compte(droite, vert), 100) << "the axial stress of 10000 N";
    scene.slider_en_int->valeur = 0;
    frame();
    EXPECT_EQ(compte(droite, vert), 0);
    EXPECT_NE(texte("σN = 0 MPa"), nullptr) << "the green label";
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

namespace {

bool bleu(gfx::Pixel p) { return gfx::blue(p) - gfx::red(p) > 40 && gfx::blue(p) - gfx::green(p) > 20; }
bool gris(gfx::Pixel p) {
    return std::abs(gfx::red(p) - gfx::blue(p)) < 8 && std::abs(gfx::red(p) - gfx::green(p)) < 8 && gfx::red(p) < 180;
}

// Where a toggle's title stands: a press there switches it as its square does.
gfx::Rect titre(const Section& s, gfx::Point coin, const char* texte) {
    const gfx::Point t = gfx::text_size(s._font_titre, texte);
    return {coin.x, coin.y, t.x, t.y};
}

// The combined stress replaces its two parts in the side view: its two
// extremes named, its neutral axis dashed at its height, or the section
// said to be in tension throughout.
TEST_F(SectionScene, CombinedStressShowsItsExtremesAndItsNeutralAxis) {
    click(scene.disposition.toggle_totale);
    ASSERT_TRUE(scene.totale_actif);
    frame();
    for (const char* t : {"σmax = 0,931 MPa", "σmin = -0,869 MPa", "axe neutre : y = -6,94 mm"})
        EXPECT_NE(texte(t), nullptr) << t;
    const gfx::Rect b = bande_cote();
    EXPECT_EQ(compte(b, rouge), 0) << "no bending part";
    EXPECT_EQ(compte(b, vert), 0) << "no axial part";
    EXPECT_GT(compte(b, bleu), 500) << "the sum";

    // The dashes left of the section, on the axis's row (6.94 mm under the
    // centroid), and not a few pixels above it.
    const gfx::Rect& V = scene.disposition.rect_graphe_torseur_1;
    const Section::VueCote v = scene.vue_cote();
    const int y = V.y + int((v.m_y + 6.944 / 400 * v.h_s) / 4);
    // compte() leaves out two pixels round its rectangle: rows y - 2 to y + 1.
    const auto rang = [&](int yy) { return gfx::Rect(V.x + 10, yy - 4, v.m_x / 4 - 20, 8); };
    EXPECT_GT(compte(rang(y), gris), 40);
    EXPECT_EQ(compte(rang(y - 6), gris), 0);

    scene.slider_position_x->valeur = 2400;
    scene.slider_en_int->valeur = 10000;
    frame();
    EXPECT_NE(texte("section entièrement tendue"), nullptr);
    EXPECT_NE(texte("σmin = 0,0875 MPa"), nullptr) << "0,125 - 0,0375 MPa";
    for (const Texte& t : textes) EXPECT_EQ(t.t.rfind("axe neutre", 0), std::string::npos) << t.t;

    // T up and N pushing: compressed throughout. Each arrow on the beam
    // points the way its force acts and says its size; the shear says its
    // size, its arrows its way.
    scene.slider_position_x->valeur = 2300;
    scene.slider_et_int->valeur = -2000;
    scene.slider_en_int->valeur = -10000;
    frame();
    for (const char* t : {"section entièrement comprimée", "σmin = -0,2 MPa", "σmax = -0,05 MPa", "T = 2000 N",
                          "N = 10 000 N", "Ty = 2000 N", "N = -10 000 N", "τ moyenne = 0,025 MPa"})
        EXPECT_NE(texte(t), nullptr) << t;

    click(titre(scene, scene.disposition.titre_totale, Section::TITRE_TOTALE));
    EXPECT_FALSE(scene.totale_actif) << "its title switches it too";
}

// The shear diagram beside the section: a band as wide as the mean, or a
// parabola from nothing at the edges to 1.5 times the mean at the centroid.
TEST_F(SectionScene, ParabolicShearPeaksAtOneAndAHalfTimesTheMean) {
    const gfx::Rect& F = scene.disposition.rect_graphe_torseur_2;
    const std::vector<scenes::Etiquette> sans;
    // The right end of the diagram's red on a row, labels left out.
    const auto bout = [&](int y_hr) {
        const int y = F.y + y_hr / 4;
        const std::vector<scenes::Etiquette> e = scene.etiquettes();
        int fin = 0;
        for (int x = F.x + scene.vue_face().x_d / 4 + 2; x < F.right() - 2; ++x)
            if (rouge(surface.at(x, y)) &&
                std::none_of(e.begin(), e.end(), [&](const scenes::Etiquette& l) { return l.boite.contains(x, y); }))
                fin = x;
        return fin - (F.x + scene.vue_face().x_d / 4);
    };
    frame();
    const Section::VueFace v = scene.vue_face();
    const int moyenne = bout(v.m_y), moyenne_haut = bout(v.m_y - v.h_s / 2 + 12);
    EXPECT_NEAR(moyenne, v.q_moy / 4, 2);
    EXPECT_NEAR(moyenne_haut, moyenne, 2) << "uniform";

    click(scene.disposition.toggle_parabolique);
    frame();
    EXPECT_NE(texte("τmax = 0,0375 MPa"), nullptr);
    EXPECT_NE(texte("τ moyenne = 0,025 MPa"), nullptr);
    EXPECT_NEAR(bout(v.m_y), 1.5 * moyenne, 3);
    EXPECT_LT(bout(v.m_y - v.h_s / 2 + 8), moyenne / 4) << "next to nothing at the top fibre";
    EXPECT_LT(bout(v.m_y + v.h_s / 2 - 8), moyenne / 4) << "and at the bottom one";
}

TEST(EchelleVue, ABarOfOneTwoOrFiveTimesAPowerOfTen) {
    struct Cas {
        double pleine, part, valeur;
    };
    for (const Cas c : {Cas{3, 0.4, 1}, Cas{150, 0.4, 50}, Cas{0.05, 0.4, 0.02}, Cas{6, 0.4, 2}, Cas{0.75, 0.4, 0.2},
                        Cas{12.5, 0.4, 5}, Cas{0.05, 0.2, 0.01}, Cas{0, 0.4, 1}})
        EXPECT_NEAR(scenes::valeur_echelle(c.pleine, c.part), c.valeur, 1e-12) << c.pleine;
}

// A renormalised view says what its arrows stand for.
TEST_F(SectionScene, EachViewNamesWhatItsFullArrowStandsFor) {
    charge_maximale();
    frame();
    EXPECT_NE(texte("50 MPa"), nullptr) << "150 MPa fill the side view";
    EXPECT_NE(texte("0,2 MPa"), nullptr) << "0,75 MPa fill the front view";
    EXPECT_EQ(texte("1 MPa"), nullptr);
}

// A section at the clamp is drawn in front of it, not behind it.
TEST_F(SectionScene, TheSectionAtTheClampShows) {
    const auto violet = [](gfx::Pixel p) {
        return gfx::blue(p) - gfx::green(p) > 70 && gfx::red(p) - gfx::green(p) > 40;
    };
    const gfx::Rect& G = scene.disposition.rect_graphe_deforme;
    const gfx::Rect encastrement(G.x + 40 - 12, G.y + G.h / 2 - 20, 24, 40);
    scene.slider_position_x->valeur = 0;
    frame();
    EXPECT_GT(compte(encastrement, violet), 40);
}

}  // namespace
