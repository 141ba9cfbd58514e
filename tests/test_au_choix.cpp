// SPDX-License-Identifier: GPL-3.0-or-later
// The case whose supports the class sets, against the textbooks' results:
// the propped cantilever, a beam with an overhang, the continuous beam; the
// degree of the supports; and supports moved across loads, onto each other
// and through sets that do not hold the beam.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "banc_scene.h"
#include "gfx/number_format.h"
#include "scenes/poutre/scene_poutre.h"

using namespace test;
using mechanics::TypeAppui;
using scenes::ScenePoutre;

namespace {

class AuChoix : public BancScene<ScenePoutre, scenes::IdScene::AuChoix> {
protected:
    scenes::ChoixAppuis::Reglage& appui(int k) { return *scene.choix_appuis->reglages[std::size_t(k)]; }
    void poser(int k, TypeAppui t, double x) {
        appui(k).actif = true;
        click(appui(k).boutons[t == TypeAppui::Encastrement ? 0 : t == TypeAppui::Rotule ? 1 : 2]->_rect());
        appui(k).position->valeur = x;
    }
    // Load 1 alone (F at a), or the uniform load alone (total Q).
    void charger(double a, double F, double Q) {
        scene.charges[0].position->valeur = a;
        scene.charges[0].intensite->valeur = F;
        scene.charges[1].actif = false;
        scene.charges[2].actif = Q > 0;
        scene.charges[2].intensite->valeur = Q;
    }
    // Support k's reaction as the scene reads it (N, N·mm).
    mechanics::Reaction reaction(int k) const {
        const int m = scene.params.modele[std::size_t(k)];
        return m < 0 ? mechanics::Reaction{} : scene.resultats.solution.reactions()[std::size_t(m)];
    }
};

TEST_F(AuChoix, StartsAsAProppedCantileverUnderTheLoadsOfBiRotulee) {
    frame();
    ASSERT_EQ(scene.params.appuis.size(), 2u);
    EXPECT_EQ(scene.params.appuis[0].type, TypeAppui::Encastrement);
    EXPECT_EQ(scene.params.appuis[1].type, TypeAppui::AppuiSimple);
    EXPECT_EQ(scene.params.L, 1000);
    // 2000 N at mid-span: 5P/16 on the roller, 3PL/16 at the clamp.
    EXPECT_NEAR(reaction(1).R, 5 * 2000 / 16.0, 1e-9);
    EXPECT_NEAR(reaction(0).M, 3 * 2000 * 1000 / 16.0, 1e-6) << "counterclockwise, holding the sag";
    for (const char* t : {"hyperstatique de degré 1", "R_B = 625 N", "M_A = 375 N.m", "F1 = 2000 N"})
        EXPECT_NE(texte(t), nullptr) << t;
}

// The textbooks' values, each computed by the scene from the supports and
// loads a teacher would set.
TEST_F(AuChoix, ReadsAsTheTextbooks) {
    const double L = 1000, Q = 4000, q = Q / L, P = 2000;
    frame();
    const double EI = scene.params.poutre.EI;

    // Propped cantilever, uniform load: 5qL/8 and qL²/8 at the clamp, 3qL/8
    // on the roller, the largest deflection qL⁴/(185 EI) at 0.4215 L from it
    // (185 rounds 184.6: within 0.3 %).
    charger(500, 0, Q);
    frame();
    EXPECT_NEAR(reaction(0).R, 5 * q * L / 8, 1e-6);
    EXPECT_NEAR(std::abs(reaction(0).M), q * L * L / 8, 1e-3);
    EXPECT_NEAR(reaction(1).R, 3 * q * L / 8, 1e-6);
    const mechanics::Extreme f = scene.resultats.solution.extremes_fleche().max;
    EXPECT_NEAR(f.valeur, q * std::pow(L, 4) / (185 * EI), 3e-3 * f.valeur);
    EXPECT_NEAR(L - f.x, 0.4215 * L, 0.5);

    // A pin at 0, a roller at 3L/4, P at the free end: by statics.
    poser(0, TypeAppui::Rotule, 0);
    poser(1, TypeAppui::AppuiSimple, 750);
    charger(1000, P, 0);
    frame();
    EXPECT_NEAR(reaction(1).R, P * L / 750, 1e-6);
    EXPECT_NEAR(reaction(0).R, P - P * L / 750, 1e-6);
    EXPECT_NE(texte("isostatique"), nullptr);
    EXPECT_EQ(scene._valeurs(1000)[1].texte, "Ty = -2000 / 0 N") << "both sides of the load on the free end";

    // Two equal spans of l under q: 5ql/4 on the middle support, ql²/8 over it.
    poser(0, TypeAppui::Rotule, 0);
    poser(1, TypeAppui::AppuiSimple, 1000);
    poser(2, TypeAppui::AppuiSimple, 500);
    charger(500, 0, Q);
    frame();
    const double l = L / 2;
    EXPECT_NEAR(reaction(2).R, 5 * q * l / 4, 1e-6);
    EXPECT_NEAR(scene.resultats.solution.Mfz(500), -q * l * l / 8, 1e-3);
    EXPECT_NE(texte("hyperstatique de degré 1"), nullptr);
}

// Every support a pin where it stands: the comparison of a clamp.
TEST_F(AuChoix, TheComparisonMakesEverySupportAPin) {
    click(scene.disposition.rect_option);
    frame();
    ASSERT_TRUE(scene.resultats.comparaison);
    for (const mechanics::Appui& a : scene.params.poutre_comparee.appuis) EXPECT_EQ(a.type, TypeAppui::Rotule);
    // Pinned-pinned against propped: PL/4 against 5PL/32 under the load.
    EXPECT_NEAR(std::abs(scene.resultats.comparaison->Mfz_max), 2000 * 1000 / 4.0, 1e-6);
    EXPECT_NE(texte("Rotules : Flèche : " + ScenePoutre::texte_fleche(scene.resultats.comparaison->fleche) + gfx::unite("mm")),
              nullptr);
    // The loads' detail switches the comparison off, and the other way round.
    click(scene.disposition.rect_detail);
    EXPECT_TRUE(scene.detail_actif);
    EXPECT_FALSE(scene.option_actif);
}

// A support dragged along the beam, across the load, onto the others, and
// sets that do not hold the beam: every frame finite, the mechanism said,
// nothing computed for it.
TEST_F(AuChoix, SupportsMovedThroughEveryPlaceKeepTheFrameFinite) {
    struct Cas {
        TypeAppui a, b;
        double xb;
        const char* degre;
    };
    for (const Cas c : {Cas{TypeAppui::AppuiSimple, TypeAppui::AppuiSimple, 500, "isostatique"},
                        Cas{TypeAppui::AppuiSimple, TypeAppui::AppuiSimple, 0, "mécanisme : la poutre n'est pas retenue"},
                        Cas{TypeAppui::Rotule, TypeAppui::AppuiSimple, 0, "mécanisme : la poutre n'est pas retenue"},
                        // A roller on the clamp's place: held as by the clamp, one unknown more.
                        Cas{TypeAppui::Encastrement, TypeAppui::AppuiSimple, 0, "hyperstatique de degré 1"},
                        Cas{TypeAppui::Encastrement, TypeAppui::Encastrement, 1000, "hyperstatique de degré 2"}}) {
        poser(0, c.a, 0);
        poser(1, c.b, c.xb);
        frame();
        EXPECT_NE(texte(c.degre), nullptr) << c.degre << ", B at " << c.xb;
        for (double x = 0; x <= 1000; x += 50) {
            appui(1).position->valeur = x;
            frame();
            const auto& r = scene.resultats;
            EXPECT_TRUE(std::isfinite(r.fleche) && std::isfinite(r.sigma) && std::isfinite(r.Mfz_max)) << x;
            for (const Texte& t : textes) EXPECT_EQ(t.t.find("nan"), std::string::npos) << t.t;
            if (!r.solution.stable()) {
                EXPECT_NE(texte("mécanisme : la poutre n'est pas retenue"), nullptr) << x;
                EXPECT_NE(texte("Flèche : —"), nullptr) << "nothing computed, no 0 written";
                EXPECT_TRUE(r.dessin_reactions.fleches.empty());
            }
        }
    }
}

// A cantilever made of a clamp and a roller at 0 compared with pins there:
// two pins at one point hold nothing, and no comparison is shown.
TEST_F(AuChoix, NoComparisonWithABeamLeftFree) {
    poser(1, TypeAppui::AppuiSimple, 0);
    click(scene.disposition.rect_option);
    frame();
    EXPECT_TRUE(scene.resultats.solution.stable());
    EXPECT_FALSE(scene.resultats.comparaison);
    for (const Texte& t : textes) EXPECT_EQ(t.t.rfind("Rotules : ", 0), std::string::npos) << t.t;
}

// A support at the end stays at the end as the beam grows.
TEST_F(AuChoix, ASupportAtTheEndFollowsTheLength) {
    scene.slider_longueur().valeur = 5000;
    frame();
    EXPECT_EQ(appui(1).position->valeur, 5000);
    scene.slider_longueur().valeur = 100;
    frame();
    scene.slider_longueur().valeur = 3000;
    frame();
    EXPECT_EQ(appui(1).position->valeur, 3000);
}

// A clamp holds an end: set inside the span, it goes to the nearer end.
TEST_F(AuChoix, AClampStandsAtAnEnd) {
    poser(1, TypeAppui::Encastrement, 300);
    frame();
    EXPECT_EQ(appui(1).position->valeur, 0);
    poser(1, TypeAppui::Encastrement, 700);
    frame();
    EXPECT_EQ(appui(1).position->valeur, 1000);
}

}  // namespace

// The compared beam's reactions beside the beam's own, under a crowded
// three-support beam, on the small windows of old laptops: over the beam
// when the room under it is taken, never over another label.
TEST(AuChoixEtiquettes, TheComparedReactionsFindRoomOnSmallWindows) {
    for (int w = 640; w <= 1120; w += 20) {
        core::changer_taille(w, w * 9 / 16, false);
        gfx::vider_polices();
        Journal nav;
        std::unique_ptr<scenes::Scene> s = scenes::construire(scenes::entree(scenes::IdScene::AuChoix), nav);
        s->appliquer({{"Appui A — type", std::string("encastrement")}, {"Appui B — type", std::string("appui simple")},
                      {"Appui C", true}, {"Appui C — type", std::string("rotule")}, {"Longueur", 2000.0},
                      {"Effort 1 — Position", 1000.0}, {"Effort 1 — Intensité", 5000.0}, {"Effort réparti", true},
                      {"Appui B — Position", 2000.0}, {"Appui C — Position", 500.0}, {"Comparaison rotules", true}});
        s->update();
        const std::vector<scenes::Etiquette> e = s->etiquettes();
        for (std::size_t i = 0; i < e.size(); ++i)
            for (std::size_t j = i + 1; j < e.size(); ++j) {
                const gfx::Rect &b = e[i].boite, &c = e[j].boite;
                EXPECT_FALSE(b.x < c.right() && c.x < b.right() && b.y < c.bottom() && c.y < b.bottom())
                    << w << " px: \"" << e[i].texte << "\" meets \"" << e[j].texte << "\"";
            }
    }
    core::changer_taille(1536, 864, false);
    gfx::vider_polices();
}
