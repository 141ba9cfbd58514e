// SPDX-License-Identifier: GPL-3.0-or-later
// The cantilever scene driven as a user would: events in, texts and pixels out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "gfx/text.h"
#include "scenes/poutre/scene_poutre.h"
#include "banc_scene.h"

using namespace test;
using scenes::ScenePoutre;

namespace {

class ConsoleScene : public BancScene<ScenePoutre, scenes::IdScene::Console> {
protected:
    bool montre(const std::string& t) const { return TextesVus::texte(t) != nullptr; }
    // The text drawn that starts with the given prefix, or "" when none.
    std::string texte(const std::string& debut) const {
        for (const Texte& t : textes)
            if (t.t.rfind(debut, 0) == 0) return t.t;
        return "";
    }
    void click(widgets::Bouton& b) {
        const gfx::Rect r = b._rect();
        scene.handle_event(press(r.centerx(), r.centery()));
    }
    void clock(Uint32 dt) { widgets::input().ticks += dt; }
    // A drag of a slider's handle to a value, Ctrl held or not.
    void drag(widgets::Curseur& s, double vers, bool ctrl) {
        widgets::input().ctrl = ctrl;
        clock(1000);
        const int y = int(s._rail_y());
        scene.handle_event(press(s._poignee_x(), y));
        const double x = s.pos.x + (vers - s.val_min) / (s.val_max - s.val_min) * s.largeur;
        scene.handle_event(motion(int(std::lround(x)), y));
    }
};

TEST_F(ConsoleScene, TextsAtStart) {
    frame();
    EXPECT_EQ(texte("σ max : "), "σ max : 15 MPa");
    EXPECT_EQ(texte("Flèche : "), "Flèche : 2,98 mm");
    EXPECT_EQ(texte("Valeur numérique : "), "Valeur numérique : 4,167 × 10⁶ mm⁴");
    EXPECT_EQ(texte("Aire de la section : "), "Aire de la section : 5000 mm²");
    EXPECT_EQ(texte("Masse de la poutre : "), "Masse de la poutre : 98,13 kg");
    EXPECT_EQ(texte("avec ρ = "), "avec ρ = 7850 kg/m³ et Re = 235 MPa");
    EXPECT_EQ(texte("E = "), "E = 210,0 GPa");
    for (const char* t : {"Moment quadratique", "Formule :", "Section de la poutre", "Paramètres section",
                          "Diagramme des efforts intérieurs", "Abscisse curviligne", "-500 N",
                          "-1250 N.m", "Hauteur", "Largeur", "Longueur poutre", "2500 mm", "500 N"})
        EXPECT_TRUE(montre(t)) << t;
    EXPECT_EQ(texte("Diamètre"), "") << "only the rectangle's sliders are shown";
    EXPECT_EQ(scene.section.forme(), mechanics::IdForme::RectPlein);
    EXPECT_EQ(scene.section.materiau(), mechanics::IdMateriau::Acier);
}

TEST_F(ConsoleScene, AluminiumChangesModulusDensityAndMassButNotStress) {
    click(*scene.section.boutons_materiau[1]);
    frame();
    EXPECT_EQ(texte("E = "), "E = 69,0 GPa");
    EXPECT_EQ(texte("avec ρ = "), "avec ρ = 2700 kg/m³ et Re = 240 MPa");
    EXPECT_EQ(texte("Masse de la poutre : "), "Masse de la poutre : 33,75 kg");
    EXPECT_EQ(texte("σ max : "), "σ max : 15 MPa");
    EXPECT_EQ(texte("Flèche : "), "Flèche : 9,06 mm");
}

TEST_F(ConsoleScene, UnloadedBeamShowsZeroStressAndDeflection) {
    scene.charges[0].intensite->valeur = 0;
    frame();
    frame();
    EXPECT_EQ(texte("σ max : "), "σ max : 0 MPa");
    EXPECT_EQ(texte("Flèche : "), "Flèche : 0 mm");
    EXPECT_TRUE(montre("0 N")) << "an unloaded beam's shear is 0, not -0";
    EXPECT_TRUE(montre("0 N.m"));

    // A small tube with the load on the clamp: still no stress.
    scene.charges[0].intensite->valeur = 500;
    scene.charges[0].position->valeur = 0;
    click(*scene.section.bouton(mechanics::IdForme::CercleCreux));
    scene.section.slider("diametre").valeur = 10;
    scene.section.slider("epaisseur_cercle").valeur = 1;
    frame();
    EXPECT_EQ(texte("σ max : "), "σ max : 0 MPa");
}

TEST_F(ConsoleScene, ThicknessCapFollowsTheSectionOnTheSameFrame) {
    click(*scene.section.bouton(mechanics::IdForme::RectCreux));  // rect_creux
    auto& e = scene.section.slider("epaisseur");
    e.valeur = 25;
    frame();
    scene.section.slider("hauteur").valeur = 30;
    scene.update();
    EXPECT_EQ(e.val_max, 15);
    EXPECT_EQ(e.valeur, 15);
    EXPECT_EQ(scene.params.dims.e, 15);
}

TEST_F(ConsoleScene, TypedDiameterOfTenMakesTheTubeAFullDisc) {
    click(*scene.section.bouton(mechanics::IdForme::CercleCreux));  // cercle_creux
    taper_valeur(scene, scene.section.slider("diametre"), "10");
    frame();
    EXPECT_EQ(scene.section.slider("epaisseur_cercle").val_max, 5);
    EXPECT_EQ(scene.params.dims.e_c, 5);
    EXPECT_DOUBLE_EQ(scene.params.Igz, 3.14159 * 1e4 / 64);
}

TEST_F(ConsoleScene, DiameterAndThicknessRoundHalfToEven) {
    struct Cas {
        double valeur, D, cap;
    };
    for (const Cas c : {Cas{75.5, 76, 38}, Cas{74.5, 74, 37}}) {
        scene.section.slider("diametre").valeur = c.valeur;
        scene.update();
        EXPECT_EQ(scene.params.dims.D, c.D);
        EXPECT_EQ(scene.section.slider("epaisseur_cercle").val_max, c.cap);
    }
    scene.section.slider("epaisseur").valeur = 12.5;
    scene.update();
    EXPECT_EQ(scene.params.dims.e, 12);
    EXPECT_EQ(scene.params.dims.h, scene.section.slider("hauteur").valeur) << "h is copied unrounded";
}

TEST_F(ConsoleScene, ShapeSwitchShowsItsSlidersAndKeepsTheOthers) {
    click(*scene.section.bouton(mechanics::IdForme::RectCreux));
    scene.section.slider("epaisseur").valeur = 7;
    click(*scene.section.bouton(mechanics::IdForme::CercleCreux));
    frame();
    EXPECT_NE(texte("Diamètre"), "");
    EXPECT_EQ(texte("Hauteur"), "");
    const auto actifs = scene.section._sliders_actifs();
    ASSERT_EQ(actifs.size(), 2u);
    EXPECT_EQ(actifs[0]->nom, "Diamètre");
    // "Hauteur" sits where "Diamètre" is: it must not take the press.
    auto& h = scene.section.slider("hauteur");
    const double avant = h.valeur;
    scene.handle_event(press(int(h.pos.x + 10), int(h._rail_y())));
    scene.handle_event(release(0, 0));
    EXPECT_EQ(h.valeur, avant);
    click(*scene.section.bouton(mechanics::IdForme::RectCreux));
    EXPECT_EQ(scene.section.slider("epaisseur").valeur, 7);
}

TEST_F(ConsoleScene, ShorterBeamCutsThePositionBackInItsOwnFrame) {
    scene.slider_longueur().valeur = 1000;
    scene.update();
    EXPECT_EQ(scene.charges[0].position->val_max, 1000);
    EXPECT_EQ(scene.charges[0].position->valeur, 1000);
    EXPECT_EQ(scene.params.total.forces.at(0).x, 1000) << "the record takes the bounded position";
}

TEST_F(ConsoleScene, CtrlDragOfTheLengthKeepsTheLoadAtTheSameFraction) {
    scene.charges[0].position->valeur = 1250;
    drag(scene.slider_longueur(), 4000, true);
    scene.update();
    EXPECT_NEAR(scene.slider_longueur().valeur, 4000, 15);
    EXPECT_NEAR(scene.charges[0].position->valeur, scene.slider_longueur().valeur / 2, 1e-9);
    lacher();
    EXPECT_FALSE(scene.lien_longueur->actif());

    // Without Ctrl the load stays put.
    const double avant = scene.charges[0].position->valeur;
    drag(scene.slider_longueur(), 4500, false);
    EXPECT_EQ(scene.charges[0].position->valeur, avant);
    lacher();
}

TEST_F(ConsoleScene, CtrlDragOfHeightCarriesTheWidthWithinItsBounds) {
    auto& h = scene.section.slider("hauteur");
    auto& b = scene.section.slider("largeur");
    drag(h, 150, true);
    EXPECT_NEAR(b.valeur, 0.5 * h.valeur, 1e-9);
    EXPECT_NEAR(b.valeur, 75, 0.5);
    scene.handle_event(motion(int(h.pos.x + h.largeur + 30), int(h._rail_y())));
    EXPECT_EQ(h.valeur, 200);
    EXPECT_EQ(b.valeur, 100);
    lacher();

    b.valeur = 150;
    h.valeur = 100;
    drag(h, 200, true);
    EXPECT_EQ(b.valeur, 200) << "held at the width's bound";
    lacher();

    // A drag begun without Ctrl is never linked.
    b.valeur = 50;
    drag(h, 120, false);
    widgets::input().ctrl = true;
    scene.handle_event(motion(int(h.pos.x + 10), int(h._rail_y())));
    EXPECT_EQ(b.valeur, 50);
    lacher();
}

// Screen probes on the deformed-shape graph, placed from its layout.
class ConsoleGraph : public ConsoleScene {
protected:
    const gfx::Rect& G() const { return scene.disposition.rect_graphe_deforme; }
    // The clamp in a margin of 40 at 1536, 15 under the plot and 25 over it.
    static constexpr scenes::Marges m{40, 15, 25, 0};
    int axe_y() const { return G().y + G().h / 2; }
    // Half the plot height: where 10 mm, or a larger deflection, is drawn.
    double demi_plot() const { return (G().h - m.b - m.h) / 2.0; }
    // Screen column of the beam's free end for a beam of length L.
    int x_bout(double L) const { return G().x + int(m.g + (G().w - 3 * m.g) * L / 5000); }
    // Vertical centre of the blue curve in a screen column of the graph.
    double centre_courbe(int x) const {
        double somme = 0, poids = 0;
        for (int y = G().y + 1; y < G().bottom() - 1; ++y) {  // inside the panel's border
            const gfx::Pixel p = surface.at(x, y);
            const int b = gfx::blue(p) - gfx::red(p);
            const double bleu = b > 40 ? b / 170.0 : 0.0;
            somme += bleu * y;
            poids += bleu;
        }
        return poids > 0 ? somme / poids : -1;
    }
    bool gris_sous_poutre(int x) const {
        for (int y = axe_y() + 6; y < axe_y() + 38; ++y) {
            const gfx::Pixel p = surface.at(x, y);
            if (gfx::red(p) < 200 && std::abs(gfx::red(p) - gfx::blue(p)) < 20) return true;
        }
        return false;
    }
};

TEST_F(ConsoleGraph, ArrowDeflectionAndMarkerAtStart) {
    frame();
    // The load at the free end of the 2500 mm beam.
    const int x_fin = x_bout(2500);
    const gfx::Pixel fleche = surface.at(x_fin, axe_y() - 15);
    EXPECT_EQ(fleche, gfx::pack(core::palette::CHARGE_1)) << "opaque above 35 % of the largest load";
    // The largest deflection drawn at its share of half the plot height below the axis.
    const double attendu = axe_y() + ScenePoutre::PART_DEFORMEE * demi_plot();
    EXPECT_NEAR(centre_courbe(x_fin - 3), attendu, 1.5);
    EXPECT_TRUE(gris_sous_poutre(x_fin)) << "dashed marker under the free end";
    EXPECT_FALSE(gris_sous_poutre(x_fin - 100));
}

TEST_F(ConsoleGraph, NoLoadFlatLineFaintArrowNoMarker) {
    scene.charges[0].intensite->valeur = 0;
    frame();
    const int x_fin = x_bout(2500);
    EXPECT_FALSE(gris_sous_poutre(x_fin));
    const gfx::Pixel fleche = surface.at(x_fin, axe_y() - 12);
    EXPECT_GT(gfx::red(fleche), 212) << "alpha 80 over white";
    EXPECT_LT(gfx::green(fleche), 255);
    EXPECT_NEAR(centre_courbe(x_fin - 3), axe_y(), 1.5) << "the deformed line lies on the beam";
}

// A deflection of a hundredth of a millimetre and one of a metre are drawn
// as deep: the shape always shows, the enlargement says the size.
TEST_F(ConsoleGraph, EveryDeflectionIsDrawnAtOneShareOfThePlot) {
    for (const double F : {1.0, 1000.0}) {
        scene.slider_longueur().valeur = 5000;
        scene.charges[0].position->val_max = 5000;
        scene.charges[0].position->valeur = 5000;
        scene.charges[0].intensite->valeur = F;
        frame();
        EXPECT_NEAR(centre_courbe(x_bout(5000) - 3), axe_y() + ScenePoutre::PART_DEFORMEE * demi_plot(), 2.0) << F;
    }
}

TEST_F(ConsoleGraph, DiagramsAtStart) {
    frame();
    const scenes::Marges m = scenes::MARGES_DIAGRAMME;
    const gfx::Rect& T1 = scene.disposition.torseurs.graphe_1;
    // The shear step hangs 500/750 of the plot height below the axis.
    const int y_step = int(T1.y + m.h + (T1.h - m.h - m.b) * 500 / 750);
    const gfx::Pixel dedans = surface.at(T1.x + 200, y_step - 10), dehors = surface.at(T1.x + 200, y_step + 10);
    EXPECT_LT(gfx::red(dedans), 245) << "inside the blue area";
    EXPECT_EQ(dehors, gfx::pack(255, 255, 255));
    const gfx::Rect& T2 = scene.disposition.torseurs.graphe_2;
    // The moment triangle: half the plot height at the clamp, nothing at the free end.
    const int y_clamp = int(T2.y + m.h + (T2.h - m.h - m.b) / 2);
    const int x = int(T2.x + m.g + 5);
    EXPECT_LT(gfx::red(surface.at(x, y_clamp - 8)), 245);
    EXPECT_EQ(surface.at(x, y_clamp + 12), gfx::pack(255, 255, 255));
}

}  // namespace

namespace {

TEST_F(ConsoleScene, APressBetweenTwoLoadSlidersMovesOnlyTheNearestHandle) {
    // The load at the free end: the position's handle sits at its rail's
    // right end, and its hit square reaches into the intensity's rail.
    auto& pos = *scene.charges[0].position;
    auto& inten = *scene.charges[0].intensite;
    const int x = int(inten.pos.x) + 2, y = int(inten._rail_y());
    ASSERT_TRUE(pos._rect_poignee().contains(x, y) && inten._rail_rect().contains(x, y));
    scene.handle_event(press(x, y));
    EXPECT_TRUE(pos.glisse());
    EXPECT_FALSE(inten.glisse());
    EXPECT_EQ(inten.valeur, 500) << "the intensity did not jump to the press";
    lacher();
}

TEST_F(ConsoleScene, ResultBoxesWidenAwayFromTheirAnchorToHoldTheirText) {
    // A tiny solid bar in oak under the largest load at the end of the longest beam.
    click(*scene.section.bouton(mechanics::IdForme::CerclePlein));
    click(*scene.section.boutons_materiau[2]);
    scene.section.slider("diametre").valeur = 10;
    scene.slider_longueur().valeur = 5000;
    scene.charges[0].position->val_max = 5000;
    scene.charges[0].position->valeur = 5000;
    scene.charges[0].intensite->valeur = 1000;
    frame();
    frame();
    const std::string sigma = texte("σ max : "), fleche = texte("Flèche : ");
    EXPECT_EQ(sigma, "σ max : 50 930 MPa > Re");
    EXPECT_EQ(fleche, "Flèche : 7 070 000 mm");  // F·L³/(3EI), 7 km: the model is linear

    const gfx::Rect& G = scene.disposition.rect_graphe_deforme;
    gfx::Image img(surface.width(), surface.height());
    const gfx::Rect rc = scene._draw_encart(img, scene.disposition.encart_contrainte, sigma);
    const gfx::Rect rf = scene._draw_encart(img, scene.disposition.encart_fleche, fleche);
    const int wc = gfx::text_size(scene._font_encart, sigma).x, wf = gfx::text_size(scene._font_encart, fleche).x;
    EXPECT_EQ(rc.x, scene.disposition.encart_contrainte.rect.x) << "anchored on its left";
    EXPECT_GE(rc.w, wc + 2 * scene.disposition.encart_contrainte.marge_x);
    EXPECT_EQ(rf.right(), scene.disposition.encart_fleche.rect.right()) << "anchored on its right";
    EXPECT_GE(rf.w, wf + 2 * scene.disposition.encart_fleche.marge_x);
    EXPECT_LT(rc.right(), rf.x) << "the two boxes do not meet";
    EXPECT_GE(rc.x, G.x);
    EXPECT_LE(rf.right(), G.right());

    // At start both boxes keep their own sizes.
    EXPECT_EQ(scene._draw_encart(img, scene.disposition.encart_contrainte, "σ max : 15 MPa"),
              scene.disposition.encart_contrainte.rect);
    EXPECT_EQ(scene._draw_encart(img, scene.disposition.encart_fleche, "Flèche : 2,98 mm"),
              scene.disposition.encart_fleche.rect);
}

// The clamp holds the load: its force F and its moment F·a.
TEST_F(ConsoleScene, TheClampsReactionsAreTheLoadAndItsMoment) {
    scene.charges[0].position->valeur = 2000;
    scene.charges[0].intensite->valeur = 400;
    frame();
    EXPECT_TRUE(montre("R_A = 400 N"));
    EXPECT_TRUE(montre("M_A = 800 N.m"));
    const gfx::Rect& r = scene.disposition.rect_toggle_reactions;
    widgets::input().ticks += 1000;
    scene.handle_event(press(r.centerx(), r.centery()));
    scene.handle_event(release(r.centerx(), r.centery()));
    frame();
    EXPECT_FALSE(montre("R_A = 400 N"));
    // The load on the clamp: a force, and a moment of 0 without its arc.
    scene.reactions_actif = true;
    scene.charges[0].position->valeur = 0;
    frame();
    EXPECT_TRUE(montre("M_A = 0 N.m"));
    EXPECT_EQ(scene.resultats.dessin_reactions.fleches.size(), 1u);
    EXPECT_TRUE(scene.resultats.dessin_reactions.arcs.empty());
}

// At the loaded free end the readout writes both sides: what the beam
// carries, and nothing beyond it; at the clamp, what the beam carries.
TEST_F(ConsoleScene, TheReadoutAtTheEndsOfTheCantilever) {
    frame();  // 500 N at the free end of 2500 mm
    EXPECT_EQ(scene._valeurs(2500)[1].texte, "Ty = -500 / 0 N");
    EXPECT_EQ(scene._valeurs(2500)[2].texte, "Mfz = 0 N.m");
    EXPECT_EQ(scene._valeurs(0)[1].texte, "Ty = -500 N");
    EXPECT_EQ(scene._valeurs(0)[2].texte, "Mfz = -1250 N.m");
}

// The graph says where the theory it draws stops holding: a deflection
// beyond L/20, a beam shorter than ten times its height; neither at start.
TEST_F(ConsoleScene, ValidityNotesSayWhereTheTheoryStopsHolding) {
    const std::string grande = "grande flèche : la théorie des petites déformations ne s'applique plus";
    const std::string courte = "poutre courte : le cisaillement augmente la flèche";
    struct Cas {
        const char* nom;
        double L, F, h;
        bool grande, courte;
    };
    for (const Cas c : {Cas{"start", 2500, 1000, 100, false, false}, Cas{"L = 10 h exactly", 1000, 1000, 100, false, false},
                        Cas{"L under 10 h", 900, 1000, 100, false, true},
                        Cas{"5 m, 5000 N, 10 mm high", 5000, 5000, 10, true, false}}) {
        scene.slider_longueur().valeur = c.L;
        scene.charges[0].position->val_max = c.L;
        scene.charges[0].position->valeur = c.L;
        scene.charges[0].intensite->valeur = c.F;
        scene.section.slider("hauteur").valeur = c.h;
        frame();
        EXPECT_EQ(montre(grande), c.grande) << c.nom << ", flèche " << scene.resultats.fleche;
        EXPECT_EQ(montre(courte), c.courte) << c.nom;
        EXPECT_EQ(c.grande, std::abs(scene.resultats.fleche) > c.L / 20) << c.nom;
    }
}

// A stress beyond the material's elastic limit turns its box red and says
// so; just under the limit the box keeps its colour.
TEST_F(ConsoleScene, StressBeyondTheElasticLimitTurnsItsBoxRed) {
    struct Cas {
        std::size_t materiau;  // Acier, Aluminium, Chêne, Titane
        double F;              // on the beam as at start
        bool au_dela;
    };
    const auto fond = [&] {
        const gfx::Rect& r = scene.disposition.encart_contrainte.rect;
        return surface.at(r.x + 3, r.centery());
    };
    for (const Cas c : {Cas{2, 0, false}, Cas{2, 5000, true}, Cas{0, 5000, false}}) {
        click(*scene.section.boutons_materiau[c.materiau]);
        scene.charges[0].intensite->valeur = c.F;
        frame();
        const double Re = scene.params.materiau.Re;
        ASSERT_EQ(scene.resultats.sigma > Re, c.au_dela) << scene.resultats.sigma << " against " << Re;
        EXPECT_EQ(texte("σ max : ").find("> Re") != std::string::npos, c.au_dela);
        EXPECT_EQ(fond() == gfx::pack(scenes::ScenePoutre::C_FOND_ALERTE), c.au_dela) << c.materiau;
    }
}

TEST_F(ConsoleScene, NoTextEverShowsMinusZeroNanOrInf) {
    struct Etat {
        const char* nom;
        double L, position, F;
        mechanics::IdForme forme;
    };
    using F = mechanics::IdForme;
    for (const Etat e : {Etat{"unloaded", 2500, 2500, 0, F::RectPlein}, Etat{"load on the clamp", 2500, 0, 500, F::RectCreux},
                         Etat{"tiny load", 100, 100, 0.3, F::CercleCreux}, Etat{"largest", 5000, 5000, 1000, F::CerclePlein}}) {
        click(*scene.section.bouton(e.forme));
        scene.slider_longueur().valeur = e.L;
        scene.charges[0].position->val_max = e.L;
        scene.charges[0].position->valeur = e.position;
        scene.charges[0].intensite->valeur = e.F;
        frame();
        frame();
        for (const Texte& x : textes) {
            const std::string& t = x.t;
            EXPECT_EQ(t.find("-0 "), std::string::npos) << e.nom << ": " << t;
            EXPECT_EQ(t.find("nan"), std::string::npos) << e.nom << ": " << t;
            EXPECT_EQ(t.find("inf"), std::string::npos) << e.nom << ": " << t;
        }
    }
}

// The same frame on a 3840-pixel desktop, shrunk by half, must look like the
// 1920 one: every length and picture keeps its proportion to the text.
TEST(ConsoleScale, TheFrameKeepsItsProportionsAtTwiceTheLayoutUnit) {
    set_input(-1, -1, false, 100000);
    Journal journal;
    const auto rendu = [&](int largeur_ecran) {
        core::init_settings(largeur_ecran, POUTRIX_SOURCE_DIR);
        ScenePoutre scene(contexte(journal, scenes::IdScene::Console));
        gfx::Image img(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
        scene.update();
        scene.draw(img);
        return std::tuple{img, scene.disposition.rect_graphe_deforme, scene.disposition.rect_moment_quad};
    };
    const auto [petit, G, Q] = rendu(1920);
    const auto [grand, G2, Q2] = rendu(3840);
    core::init_settings(1920, POUTRIX_SOURCE_DIR);
    ASSERT_EQ(G2.w, 2 * G.w);
    const gfx::Image reduit = gfx::smooth_scale(grand, petit.width(), petit.height());

    // The ink in each band of the frame, the darkness summed over its pixels:
    // smoothing moves it about but keeps its amount, while a picture or a
    // line drawn at half its proportion holds a quarter or half of it.
    const auto encre = [](const gfx::Image& img, const gfx::Rect& r) {
        double somme = 0;
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x) {
                const gfx::Pixel p = img.at(x, y);
                somme += 255 - (gfx::red(p) + gfx::green(p) + gfx::blue(p)) / 3.0;
            }
        return somme;
    };
    struct Bande {
        const char* nom;
        gfx::Rect r;
    };
    const gfx::Rect T1 = gfx::Rect(G.right() + 40, Q.bottom() + 40, petit.width() - G.right() - 50, 500);
    for (const Bande b : {Bande{"the clamp", gfx::Rect(G.x + 2, G.y + 60, 40, 200)},
                          Bande{"the beam, its load and its deflection", gfx::Rect(G.x + 42, G.y + 60, 400, 200)},
                          Bande{"the triad's x", gfx::Rect(G.right() - 60, G.y + 140, 56, 60)},
                          Bande{"the formula", gfx::Rect(Q.x + 100, Q.y + 40, Q.w - 110, 60)},
                          Bande{"the diagrams", T1}}) {
        const double a = encre(petit, b.r), r = encre(reduit, b.r);
        EXPECT_NEAR(r / a, 1.0, 0.08) << b.nom;
    }
}

}  // namespace

namespace {

// The enlargement of the elastic line, written for a class: three
// significant digits, the thousands apart.
TEST(Amplification, ThreeSignificantDigitsAndThousandsApart) {
    for (const auto& [facteur, texte] : {std::pair{0.5, "déformée × 0,5"}, std::pair{12.34, "déformée × 12,3"},
                                         std::pair{999.4, "déformée × 999"}, std::pair{1249.0, "déformée × 1250"},
                                         std::pair{12345.0, "déformée × 12\u202F300"},
                                         std::pair{1234567.0, "déformée × 1\u202F230\u202F000"}})
        EXPECT_EQ(scenes::SceneCasCharge::texte_amplification(facteur), texte) << facteur;
}

}  // namespace
