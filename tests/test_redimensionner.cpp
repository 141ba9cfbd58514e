// SPDX-License-Identifier: GPL-3.0-or-later
// A new window size lays the program out again at its own unit: the scene on
// show is built again at once, the others when next shown, each with what
// its user set; the pointer then lands on the controls of the new layout.
// Pages not yet built are built at the size of the moment.
#include <gtest/gtest.h>

#include "app/platform.h"
#include "core/config.h"
#include "manager_complet.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/section/section.h"
#include "support.h"

using namespace test;

namespace {

class Redimensionner : public ::testing::Test {
protected:
    void SetUp() override {
        set_input(-1, -1, false, 100000);
        enregistrer_catalogue(m);
    }
    void TearDown() override { core::changer_largeur(1536); }

    gfx::Image surface{1536, 864};
    app::SceneManager m{surface};
};

TEST_F(Redimensionner, EachSceneKeepsWhatItsUserSet) {
    m.go_to("consol");
    auto* console = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::Console);
    console->section.choisir(mechanics::IdForme::CercleCreux);
    ASSERT_EQ(console->section.forme(), mechanics::IdForme::CercleCreux);
    console->section.choisir(mechanics::IdMateriau::Titane);
    ASSERT_EQ(console->section.materiau(), mechanics::IdMateriau::Titane);
    auto* section = scene_de<scenes::Section>(m, scenes::IdScene::Section);
    section->parabolique_actif = true;
    section->focus.id = section->slider_hauteur.get();
    section->focus.visible = true;
    m.go_to("bi_rot");
    auto* b = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::BiRot);
    taper_valeur(*b, *b->charges[0].position, "333");
    b->charges[1].actif = b->option_actif = true;
    const mechanics::IdForme forme = b->section.formes.back();
    b->section.choisir(forme);
    ASSERT_EQ(b->section.forme(), forme);
    b->charges[0].intensite->ouvrir_saisie("42", false);
    m.frame();

    m.redimensionner(1920, 1080);
    EXPECT_EQ(surface.width(), 1920);
    EXPECT_DOUBLE_EQ(core::u(), 1.25);
    auto* n = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::BiRot);
    ASSERT_NE(n, b) << "built again at its new size";
    EXPECT_EQ(m.current, n);
    EXPECT_EQ(n->charges[0].position->valeur, 333);
    EXPECT_TRUE(n->charges[1].actif && n->option_actif && !n->charges[2].actif);
    EXPECT_EQ(n->section.forme(), forme);
    EXPECT_TRUE(n->charges[0].intensite->saisie_ouverte());
    EXPECT_EQ(n->charges[0].intensite->texte_saisie(), "42") << "the text being typed";
    EXPECT_NEAR(n->charges[0].position->pos.x, 440 * 1.25, 1) << "laid out at the new unit";

    // Another scene is built again when shown, with its own state.
    m.go_to("consol");
    auto* c = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::Console);
    ASSERT_NE(c, console);
    EXPECT_EQ(c->section.forme(), mechanics::IdForme::CercleCreux);
    EXPECT_EQ(c->section.materiau(), mechanics::IdMateriau::Titane);
    EXPECT_EQ(c->disposition.rect_graphe_deforme, scenes::disposition_poutre(core::settings(), c->description()).rect_graphe_deforme);
    m.go_to("section");
    const auto* s = scene_de<scenes::Section>(m, scenes::IdScene::Section);
    EXPECT_TRUE(s->parabolique_actif && !s->totale_actif) << "the Section scene's views";
    EXPECT_EQ(s->focus.id, s->slider_hauteur.get()) << "and its keyboard focus";
    EXPECT_TRUE(s->focus.visible);
}

// At start only the home page is built; the others come one a call, at the
// size of the moment, while the home page stays on show.
TEST_F(Redimensionner, PagesAreBuiltAfterTheHomePage) {
    const std::string accueil = scenes::cle_accueil();
    for (const scenes::EntreeCatalogue& e : scenes::catalogue())
        EXPECT_EQ(m.scene_batie(e.cle) != nullptr, e.cle == accueil) << e.cle;
    EXPECT_FALSE(m.pages_pretes());
    m.redimensionner(1920, 1080);
    int n = 0;
    while (m.preparer_suivante()) ++n;
    EXPECT_EQ(n, int(m.nombre_pages()) - 1);
    EXPECT_TRUE(m.pages_pretes());
    EXPECT_EQ(m.cle_courante, accueil);
    EXPECT_EQ(m.current, m.scene_batie(accueil));
    const auto* b = dynamic_cast<scenes::ScenePoutre*>(m.scene_batie("bi_rot"));
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->charges[0].position->pos.x, 440 * 1.25, 1);
}

// After a size change the pointer lands on the control under it: a press on
// a slider's handle in the new layout takes that slider, dragged to the right.
TEST_F(Redimensionner, ThePointerLandsOnTheNewLayout) {
    m.go_to("bi_rot");
    for (const auto& [w, h] : {std::pair{1100, 618}, std::pair{3840, 2160}, std::pair{819, 460}}) {
        m.redimensionner(w, h);
        m.frame();
        auto* b = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::BiRot);
        widgets::Curseur& s = *b->charges[0].position;
        const int x = int(s.pos.x + s.largeur * 0.9), y = int(s._rail_y());
        widgets::input().ticks += 1000;
        m.dispatch({press(x, y), release(x, y)});
        EXPECT_NEAR(s.valeur, 0.9 * s.val_max, s.val_max / s.largeur + 1) << w;
        EXPECT_EQ(surface.width(), w);
    }
}

}  // namespace

namespace {

// The first window, frame included, inside the desktop's usable part: an
// ultra-wide screen's height decides, a title bar counted.
TEST(PremiereFenetre, FitsTheUsableAreaWithItsFrame) {
    struct Cas {
        int voulue, utile_w, utile_h;
    };
    for (const Cas c : {Cas{1536, 1920, 1050}, Cas{2048, 2560, 1080}, Cas{2048, 2560, 1040}, Cas{1024, 1024, 740},
                        Cas{3072, 3840, 2130}, Cas{1536, 0, 0}}) {
        const int w = app::largeur_fenetre(c.voulue, c.utile_w, c.utile_h), h = w * 9 / 16;
        EXPECT_LE(w, c.voulue);
        if (c.utile_w > 0) {
            EXPECT_LE(w + app::LARGEUR_BORDS, c.utile_w) << c.utile_w << " × " << c.utile_h;
            EXPECT_LE(h + app::HAUTEUR_BARRE_TITRE, c.utile_h) << c.utile_w << " × " << c.utile_h;
        }
    }
    EXPECT_EQ(app::largeur_fenetre(1536, 1920, 1050), 1536) << "room enough: the wanted width";
}

}  // namespace
