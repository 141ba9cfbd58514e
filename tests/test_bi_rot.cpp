// SPDX-License-Identifier: GPL-3.0-or-later
// The pinned-pinned scene driven as a user would: events in, texts and pixels out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "gfx/text.h"
#include "scenes/poutre/scene_poutre.h"
#include "banc_scene.h"

using namespace test;
using scenes::ScenePoutre;
using scenes::Diagramme;

namespace {

using BiRotScene = BancScene<ScenePoutre, scenes::IdScene::BiRot>;

TEST_F(BiRotScene, LayoutAt1536) {
    EXPECT_EQ(scene.disposition.rect_graphe_deforme, gfx::Rect(230, 10, 760, 335));
    EXPECT_EQ(scene.disposition.encart_contrainte.rect, gfx::Rect(240, 20, 200, 35));
    EXPECT_EQ(scene.disposition.encart_fleche.rect, gfx::Rect(830, 20, 150, 35));
    EXPECT_EQ(scene.disposition.torseurs.titre, gfx::Rect(1010, 10, 516, 30));
    EXPECT_EQ(scene.disposition.torseurs.graphe_1, gfx::Rect(1030, 40, 486, 290));
    EXPECT_EQ(scene.disposition.torseurs.graphe_2, gfx::Rect(1030, 340, 486, 290));
    for (const auto* s : {scene.charges[0].position.get(), scene.charges[1].position.get()}) EXPECT_EQ(s->pos.x, 440);
    for (const auto* s : {scene.charges[0].intensite.get(), scene.charges[1].intensite.get()}) EXPECT_EQ(s->pos.x, 705);
    EXPECT_EQ(scene.charges[2].intensite->pos.x, 588);
    EXPECT_EQ(scene.charges[0].position->pos.y, 385);
    EXPECT_EQ(scene.charges[1].position->pos.y, 450);
    EXPECT_EQ(scene.charges[2].intensite->pos.y, 515);
    // The two-support section controls: four shapes, no solid bar, the hollow rectangle first chosen.
    ASSERT_EQ(scene.section.boutons_section.size(), 4u);
    EXPECT_EQ(scene.section.forme(), mechanics::IdForme::RectCreux);
    EXPECT_EQ(scene.section._sliders_actifs().front(), &scene.slider_longueur());
}

TEST_F(BiRotScene, FirstFrameShowsThisFramesValues) {
    frame();
    for (const char* t : {"σ max : 1,799 MPa", "Flèche : 0,00714 mm", " 2,7787 × 10⁷ mm⁴", "Igz", "4000 N", "-1000 N",
                          "1500 N.m", "500 N.m", "Effort 1", "Effort 2", "Effort réparti", "Détail des efforts",
                          "Paramètres poutre", "Diagramme des efforts intérieurs"})
        EXPECT_NE(texte(t), nullptr) << t;
    // Labels of the extremes: the negative shear on the right, the moment on the left.
    const int milieu = scene.disposition.torseurs.graphe_1.centerx();
    EXPECT_GT(texte("-1000 N")->x, milieu);
    EXPECT_LT(texte("500 N.m")->x, milieu);
    EXPECT_DOUBLE_EQ(scene.resultats.Mfz_max, 500'000);
    EXPECT_NEAR(scene.resultats.fleche, 0.0071406, 1e-7);
}

TEST_F(BiRotScene, SwitchedOffLoadsAreGreyDeafAndLeaveTheModel) {
    auto& e2 = *scene.charges[1].position;
    presse(e2, 4000);
    lacher();
    EXPECT_EQ(e2.valeur, 250) << "deaf while load 2 is off";
    frame();
    EXPECT_EQ(e2.color, ScenePoutre::C_GRISE);
    EXPECT_TRUE(scene.params.parts[1].forces.empty());
    EXPECT_EQ(scene.params.total.forces.size(), 1u);

    click(scene.disposition.lignes[1].interrupteur);
    click(scene.disposition.lignes[2].interrupteur);
    frame();
    EXPECT_TRUE(scene.charges[1].actif && scene.charges[2].actif);
    EXPECT_FALSE(e2.color.has_value());
    EXPECT_EQ(scene.params.parts[1].forces.at(0).F, 1500);
    ASSERT_EQ(scene.params.parts[2].uniformes.size(), 1u);
    EXPECT_DOUBLE_EQ(scene.params.parts[2].uniformes[0].q * scene.params.L, 2500);
    presse(e2, 400);
    lacher();
    EXPECT_NEAR(e2.valeur, 400, 5) << "switched on, it answers";

    click(scene.disposition.lignes[1].interrupteur);
    frame();
    EXPECT_TRUE(scene.params.parts[1].forces.empty()) << "off again: gone from every curve";
    EXPECT_EQ(scene.params.total.forces.size(), 1u);
    EXPECT_EQ(scene.charges[1].intensite->valeur, 1500) << "its slider keeps its value";
}

// Typed keys land in the one entry on show: opening an entry concludes the
// other (a number is kept, anything else dropped), and an entry whose slider
// turns grey closes.
TEST_F(BiRotScene, OneEntryAtATime) {
    auto& pos = *scene.charges[0].position;
    auto& f = *scene.charges[0].intensite;
    const auto ouvrir = [&](widgets::Curseur& s) {
        scene.handle_event(press(s._poignee_x(), int(s._rail_y()), SDL_BUTTON_RIGHT));
    };
    const auto taper = [&](const std::string& t) {
        for (char c : t) scene.handle_event(text(std::string(1, c)));
    };
    struct Cas {
        const char* premier;  // what the first entry holds when the second opens; null: as it opened
        double position;      // what the first slider then holds
    };
    for (const Cas c : {Cas{nullptr, 500}, Cas{"120", 120}, Cas{"", 500}}) {
        pos.valeur = 500;
        f.valeur = 2000;
        ouvrir(pos);
        if (c.premier) {
            while (!pos.texte_saisie().empty()) scene.handle_event(key(SDLK_BACKSPACE));
            taper(c.premier);
        }
        ouvrir(f);
        EXPECT_FALSE(pos.saisie_ouverte());
        EXPECT_EQ(pos.valeur, c.position) << (c.premier ? c.premier : "as it opened");
        while (!f.texte_saisie().empty()) scene.handle_event(key(SDLK_BACKSPACE));
        taper("1500");
        scene.handle_event(key(SDLK_RETURN));
        EXPECT_EQ(f.valeur, 1500);
        EXPECT_EQ(pos.valeur, c.position) << "the typed value went to one slider";
    }

    click(scene.disposition.lignes[1].interrupteur);
    auto& e2 = *scene.charges[1].intensite;
    ouvrir(e2);
    ASSERT_TRUE(e2.saisie_ouverte());
    click(scene.disposition.lignes[1].interrupteur);
    EXPECT_FALSE(e2.saisie_ouverte()) << "greyed, it takes no key: its entry closes";
    EXPECT_FALSE(scene.saisie_ouverte());
}

// A toggle switches from its square or its title, and shows a check mark
// when on: a white stroke in its dark square.
TEST_F(BiRotScene, TogglesAnswerOnTheirTitlesAndShowACheckMark) {
    const auto& d = scene.disposition;
    struct Cas {
        const char* titre;
        gfx::Point ancre;
        gfx::Rect carre;
        bool* actif;
    };
    for (const Cas c : {Cas{"Effort 2", d.lignes[1].titre, d.lignes[1].interrupteur, &scene.charges[1].actif},
                        Cas{"Effort réparti", d.lignes[2].titre, d.lignes[2].interrupteur, &scene.charges[2].actif},
                        Cas{"Détail des efforts", d.titre_option, d.rect_option, &scene.option_actif}}) {
        const gfx::Point t = gfx::text_size(scene._font_titre, c.titre);
        // The square's dark pixels: its fill when on, only its rim when off.
        const auto sombres = [&] {
            frame();
            int n = 0;
            for (int y = c.carre.y; y < c.carre.bottom(); ++y)
                for (int x = c.carre.x; x < c.carre.right(); ++x) n += surface.at(x, y) == gfx::pack(scenes::SceneBase::C_TOGGLE_ON);
            return n;
        };
        const int aire = c.carre.w * c.carre.h;
        for (bool attendu : {true, false}) {
            click(gfx::Rect(c.ancre.x + t.x / 2, c.ancre.y + t.y / 2, 1, 1));
            EXPECT_EQ(*c.actif, attendu) << c.titre;
            if (attendu)
                EXPECT_GT(sombres(), aire / 2) << c.titre << ": filled, with its check mark";
            else
                EXPECT_LT(sombres(), aire / 2) << c.titre << ": an empty box";
        }
        click(c.carre);
        EXPECT_TRUE(*c.actif) << c.titre << ": the square still answers";
        click(c.carre);
    }
}

TEST_F(BiRotScene, AShorterBeamCutsTheLoadsBackInItsOwnFrame) {
    scene.slider_longueur().valeur = 400;
    frame();
    EXPECT_EQ(scene.charges[0].position->val_max, 400);
    EXPECT_EQ(scene.charges[0].position->valeur, 400);
    EXPECT_EQ(scene.charges[1].position->valeur, 250);
    EXPECT_EQ(scene.params.total.forces.at(0).x, 400) << "the record takes the bounded position";
    EXPECT_TRUE(std::isfinite(scene.resultats.fleche));
}

TEST_F(BiRotScene, CtrlDragOfTheLengthCarriesBothLoadsEvenTheSwitchedOffOne) {
    auto& L = scene.slider_longueur();
    scene.charges[0].position->val_max = scene.charges[1].position->val_max = 5000;
    widgets::input().ctrl = true;
    scene.handle_event(press(L._poignee_x(), int(L._rail_y())));
    const double x = L.pos.x + (2000 - L.val_min) / (L.val_max - L.val_min) * L.largeur;
    scene.handle_event(motion(int(std::lround(x)), int(L._rail_y())));
    EXPECT_NEAR(L.valeur, 2000, 10);
    EXPECT_DOUBLE_EQ(scene.charges[0].position->valeur, L.valeur / 2);
    EXPECT_DOUBLE_EQ(scene.charges[1].position->valeur, L.valeur / 4);
    lacher();
    widgets::input().ctrl = false;
}

TEST_F(BiRotScene, ATypedDiameterOfTenCapsTheTubeWallOnTheSameFrame) {
    click(scene.section.bouton(mechanics::IdForme::CercleCreux)->_rect());
    ASSERT_EQ(scene.section.forme(), mechanics::IdForme::CercleCreux);
    taper_valeur(scene, scene.section.slider("diametre"), "10");
    frame();
    EXPECT_EQ(scene.section.slider("epaisseur_cercle").val_max, 5);
    EXPECT_EQ(scene.params.dims.e_c, 5);
    EXPECT_DOUBLE_EQ(scene.params.Igz, 3.14159 * 1e4 / 64);
}

TEST_F(BiRotScene, DiagramExtremesAboveTheirFloors) {
    // 5000 N at 100 mm of a 1000 mm beam: -4500 N beyond the 4000 N floor.
    scene.charges[0].intensite->valeur = 5000;
    scene.charges[0].position->valeur = 100;
    frame();
    EXPECT_NE(texte("4500 N"), nullptr) << "the graduation";
    ASSERT_NE(texte("-4500 N"), nullptr);
    EXPECT_GT(texte("-4500 N")->x, scene.disposition.torseurs.graphe_1.centerx()) << "on the right";

    // 5000 N at mid-span of a 5000 mm beam: 6250 N.m, read on the graduation alone.
    scene.slider_longueur().valeur = 5000;
    scene.update();
    scene.charges[0].position->valeur = 2500;
    frame();
    EXPECT_DOUBLE_EQ(scene.resultats.Mfz_max, 6'250'000);
    EXPECT_EQ(combien("6250 N.m"), 1) << "no dashed line with its own label";
}

// The largest moment and the deepest deflection stand where they are, not at
// the nearest of the diagram's samples (every 25 mm on a 5000 mm beam).
TEST_F(BiRotScene, ExtremesStandAtTheirExactAbscissae) {
    scene.slider_longueur().valeur = 5000;
    scene.update();
    struct Cas {
        double a;
        const char* moment;
    };
    for (const Cas c : {Cas{1300, "x = 1300 mm"}, Cas{1, "x = 1 mm"}}) {
        scene.charges[0].position->valeur = c.a;
        frame();
        ASSERT_TRUE(scene.resultats.mfz.maximum) << c.a;
        EXPECT_EQ(scene.resultats.mfz.maximum->x, c.a);
        EXPECT_NE(texte(c.moment), nullptr) << c.moment;
        // F·a·b / L under the load; the deflection deepest at √((L² − b²)/3)
        // from the end farther from the load.
        const double b = 5000 - c.a;
        EXPECT_NEAR(scene.resultats.Mfz_max, 2000 * c.a * b / 5000, 1e-6);
        EXPECT_NEAR(scene.resultats.plus_grande.x, 5000 - std::sqrt((5000.0 * 5000 - c.a * c.a) / 3), 1e-6);
    }
}

// A load on a support goes into it: the shear inside the beam, its label and
// the scale ignore it (the moment never saw it).
TEST_F(BiRotScene, ALoadOnASupportAddsNoShearToTheBeam) {
    scene.charges[1].actif = true;
    scene.charges[0].intensite->valeur = 5000;
    scene.charges[0].position->valeur = 333;
    scene.charges[1].intensite->valeur = 5000;
    for (double a2 : {0.0, 1000.0}) {
        scene.charges[1].position->valeur = a2;
        frame();
        EXPECT_NE(texte("-3335 N"), nullptr) << "a2 = " << a2 << ": load 1's left reaction";
        EXPECT_NE(texte("4000 N"), nullptr) << "a2 = " << a2 << ": the scale stays on its floor";
        EXPECT_EQ(texte("-8335 N"), nullptr);
        EXPECT_EQ(texte("6665 N"), nullptr);
        EXPECT_EQ(texte("8335 N"), nullptr);
    }
}

// The supports' reactions, under the supports, while "Réactions" is on.
TEST_F(BiRotScene, ReactionsShowUntilSwitchedOff) {
    scene.charges[0].position->valeur = 250;  // 2000 N at a quarter of the 1000 mm beam
    frame();
    EXPECT_NE(texte("R_A = 1500 N"), nullptr);
    EXPECT_NE(texte("R_B = 500 N"), nullptr);
    EXPECT_EQ(texte("M_A = 0 N.m"), nullptr) << "a pin holds no moment";
    click(gfx::Rect(scene.disposition.titre_reactions.x + 4, scene.disposition.titre_reactions.y + 4, 1, 1));
    frame();
    EXPECT_FALSE(scene.reactions_actif);
    EXPECT_EQ(texte("R_A = 1500 N"), nullptr);
}

// A load on support A: B carries nothing and says so, without an arrow.
TEST_F(BiRotScene, AReactionThatReadsZeroHasNoArrow) {
    scene.charges[0].position->valeur = 0;
    frame();
    EXPECT_NE(texte("R_A = 2000 N"), nullptr);
    EXPECT_NE(texte("R_B = 0 N"), nullptr);
    EXPECT_EQ(scene.resultats.dessin_reactions.fleches.size(), 1u);
}

// The readout's values come from the formulas at the exact abscissa: at a
// support, at the load (both sides of the shear), between two samples.
TEST_F(BiRotScene, TheReadoutReadsTheModelAtTheAbscissa) {
    frame();  // 2000 N at 500 of 1000 mm, rect_creux 100 × 200 × 10
    const mechanics::SolutionPoutre& s = scene.resultats.solution;
    struct Cas {
        double x;
        const char *ty, *mfz;
        std::string fleche;  // three significant digits; 0 at a support, not the solve's 10⁻¹⁸
    };
    for (const Cas& k : {Cas{0, "Ty = -1000 N", "Mfz = 0 N.m", "0"}, Cas{500, "Ty = -1000 / +1000 N", "Mfz = 500 N.m", "0,00714"},
                        Cas{123.4, "Ty = -1000 N", "Mfz = 123 N.m", "0,00259"}, Cas{1000, "Ty = 1000 N", "Mfz = 0 N.m", "0"}}) {
        const std::vector<scenes::LigneLecture> l = scene._valeurs(k.x);
        ASSERT_GE(l.size(), 4u);
        EXPECT_EQ(l[1].texte, k.ty) << k.x;
        EXPECT_EQ(l[2].texte, k.mfz) << k.x;
        EXPECT_EQ(l[3].texte, "Flèche = " + k.fleche + gfx::unite("mm")) << k.x;
    }
    // F·x·(3L² − 4x²)/(48EI) before the central load: the model is the textbook's.
    const double EI = ScenePoutre::E_ACIER * scene.params.Igz, x = 123.4;
    EXPECT_NEAR(s.fleche(x), 2000 * x * (3e6 - 4 * x * x) / (48 * EI), 1e-12);
}

// Over a graph the pointer gets a guide in each graph and a readout beside
// it, inside the picture and off the guide; away from the graphs, nothing.
TEST_F(BiRotScene, ThePointerOverAGraphGetsAReadout) {
    const auto& d = scene.disposition;
    for (const gfx::Rect* G : {&d.rect_graphe_deforme, &d.torseurs.graphe_1, &d.torseurs.graphe_2})
        for (const int x : {G->x + 40, G->centerx() + 3, G->right() - 8}) {
            set_input(x, G->centery(), false, 100000);
            frame();
            ASSERT_TRUE(scene.resultats.lecture) << x;
            const scenes::Lecture& l = *scene.resultats.lecture;
            EXPECT_EQ(l.guides.size(), 3u);
            EXPECT_EQ(l.x, std::round(l.x)) << "computed at the millimetre it writes";
            EXPECT_EQ(l.lignes[0].texte, "x = " + gfx::fixe(l.x, 0) + gfx::unite("mm"));
            EXPECT_TRUE(l.boite.x >= G->x && l.boite.y >= G->y && l.boite.right() <= G->right() &&
                        l.boite.bottom() <= G->bottom())
                << x << ": inside the graph under the pointer";
            for (const gfx::Rect& g : l.guides)
                EXPECT_FALSE(g.x >= l.boite.x && g.x < l.boite.right() && g.y < l.boite.bottom() && l.boite.y < g.bottom())
                    << "the readout lies over a guide";
            for (const scenes::Etiquette& e : scene.etiquettes())
                EXPECT_FALSE(l.boite.x < e.boite.right() && e.boite.x < l.boite.right() && l.boite.y < e.boite.bottom() &&
                             e.boite.y < l.boite.bottom())
                    << x << ": the readout hides \"" << e.texte << "\"";
            EXPECT_NE(texte(l.lignes[0].texte), nullptr);
        }
    set_input(5, 5, false, 100000);
    frame();
    EXPECT_FALSE(scene.resultats.lecture);
}

// At an end the readout writes what the beam carries just inside it: a load
// on support B adds nothing to the shear there, nor does B's reaction.
TEST_F(BiRotScene, AtASupportTheReadoutGivesWhatTheBeamCarries) {
    click(scene.disposition.lignes[1].interrupteur);
    scene.charges[1].position->valeur = 1000;
    scene.charges[1].intensite->valeur = 5000;
    frame();  // 2000 N at 500, 5000 N on B
    const std::vector<scenes::LigneLecture> l = scene._valeurs(1000);
    EXPECT_EQ(l[1].texte, "Ty = 1000 N");
    EXPECT_EQ(l[2].texte, "Mfz = 0 N.m");
    EXPECT_EQ(l[3].texte, "Flèche = 0 mm");
}

// Detail mode with every load on: the shear diagram's areas stack load 1
// (red), loads 1 and 2 (green), all three (blue).
TEST_F(BiRotScene, DetailModeStacksTheLoadsInTheirColours) {
    click(scene.disposition.lignes[1].interrupteur);
    click(scene.disposition.lignes[2].interrupteur);
    click(scene.disposition.rect_option);
    frame();
    ASSERT_TRUE(scene.option_actif);
    // At x = 100 mm: load 1 gives -1000 N, with load 2 -2125 N, with the distributed load -3125 N;
    // at x = 0 the total is -3375 N, within the 4000 N floor.
    const gfx::Rect& T1 = scene.disposition.torseurs.graphe_1;
    const Diagramme d(T1, Diagramme::Zero::Milieu, 4000, 1000);
    const auto pixel = [&](double v) {
        const gfx::Point p = d.vers_pixel(100, v);
        return surface.at(T1.x + p.x / 4, T1.y + p.y / 4);
    };
    const gfx::Pixel rouge = pixel(-500), vert = pixel(-1560), bleu = pixel(-2600), dehors = pixel(-3700);
    EXPECT_GT(gfx::red(rouge), gfx::green(rouge) + 40) << "load 1";
    EXPECT_EQ(vert, gfx::pack(core::palette::ZONE_CHARGE_2)) << "loads 1 and 2, opaque";
    EXPECT_GT(gfx::blue(bleu), gfx::red(bleu) + 20) << "the distributed load";
    EXPECT_EQ(dehors, gfx::pack(255, 255, 255)) << "below the total";

    // The moment diagram's load 1 alone is opaque pink.
    const gfx::Rect& T2 = scene.disposition.torseurs.graphe_2;
    const Diagramme m(T2, Diagramme::Zero::Bas, scene.resultats.Mfz_max < 1.5e6 ? 1.5e6 : scene.resultats.Mfz_max, 1000);
    const gfx::Point p = m.vers_pixel(500, 100'000);
    EXPECT_EQ(surface.at(T2.x + p.x / 4, T2.y + p.y / 4), gfx::pack(core::palette::ZONE_CHARGE_1));
}

}  // namespace
