// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation, driven as a presenter's remote drives it: F5 in and
// out, the scenes in the menu's order, the controls through Down and Up,
// their values through Left and Right with an overlay that names them, and
// no press reaching a control nobody sees.
#include <gtest/gtest.h>

#include "app/scene_manager.h"
#include "core/config.h"
#include "gfx/number_format.h"
#include "gfx/text.h"
#include "manager_complet.h"
#include "scenes/poutre/scene_poutre.h"
#include "support.h"

using namespace test;

namespace {

class Presentation : public ::testing::Test {
protected:
    void SetUp() override {
        set_input(-1, -1, false, 100000);
        enregistrer_catalogue(m);
    }
    void TearDown() override {
        core::changer_taille(1536, 864, false);
        gfx::vider_polices();
    }
    void envoyer(std::vector<SDL_Event> lot) { ASSERT_TRUE(m.dispatch(lot)); }
    // What the platform does after a batch: the screen's size in a
    // presentation, the window's picture out of it.
    void suivre(int w = 1024, int h = 768) {
        if (m.presentation())
            m.redimensionner(w, h);
        else
            m.redimensionner(1536, 864);
    }
    scenes::ScenePoutre& poutre() { return dynamic_cast<scenes::ScenePoutre&>(*m.current); }

    gfx::Image surface{1536, 864};
    app::SceneManager m{surface};
};

}  // namespace

TEST_F(Presentation, F5FillsTheScreenFromTheFirstSceneAndEscapeOrF5Leaves) {
    const auto& tuiles = m.carte.tuiles;
    m.go_to(scenes::cle_accueil());
    for (const SDL_Event sortie : {touche(SDLK_ESCAPE), touche(SDLK_F5), touche(SDLK_F5, KMOD_LSHIFT)}) {
        envoyer({touche(SDLK_F5)});
        ASSERT_TRUE(m.presentation());
        suivre();
        EXPECT_EQ(m.cle_courante, tuiles.front().cle) << "the home page is not presented";
        EXPECT_TRUE(core::settings().presentation);
        EXPECT_EQ(surface.width(), 1024);
        EXPECT_EQ(surface.height(), 768) << "4:3, no letterbox";
        EXPECT_TRUE(m.echap_pris()) << "Escape leaves the presentation, not full screen";
        // How to leave is said for a few seconds.
        const std::uint32_t t = widgets::input().ticks;
        EXPECT_EQ(m.annonce().texte(), "Échap : quitter le plein écran");
        EXPECT_TRUE(m.annonce().visible(t + app::SceneManager::DUREE_ANNONCE_PLEIN_ECRAN - 1));
        EXPECT_FALSE(m.annonce().visible(t + app::SceneManager::DUREE_ANNONCE_PLEIN_ECRAN));
        m.frame();
        envoyer({sortie});
        EXPECT_FALSE(m.presentation()) << SDL_GetKeyName(sortie.key.keysym.sym);
        suivre();
        EXPECT_FALSE(core::settings().presentation);
        EXPECT_EQ(surface.width(), 1536);
        m.go_to(scenes::cle_accueil());
    }
    // The presenter's help stays inside a projector's picture.
    envoyer({touche(SDLK_F5)});
    suivre();
    envoyer({touche(SDLK_F1)});
    const gfx::Rect& aide = m.aide().rect_fenetre;
    EXPECT_TRUE(m.aide().ouverte);
    EXPECT_TRUE(aide.x >= 0 && aide.y >= 0 && aide.right() <= 1024 && aide.bottom() <= 768);
    envoyer({touche(SDLK_ESCAPE), touche(SDLK_ESCAPE)});
    EXPECT_FALSE(m.presentation()) << "Escape closes the help, then leaves";
    suivre();
    // The menu's button starts it too.
    m.go_to(tuiles[2].cle);
    m.presenter();
    EXPECT_TRUE(m.presentation());
    EXPECT_EQ(m.cle_courante, tuiles[2].cle);
}

TEST_F(Presentation, PageKeysGoThroughTheScenesOnlyAndNothingLeadsHome) {
    const auto& tuiles = m.carte.tuiles;
    m.go_to(tuiles.front().cle);
    envoyer({touche(SDLK_F5)});
    suivre();
    envoyer({touche(SDLK_PAGEUP)});
    EXPECT_EQ(m.cle_courante, tuiles.back().cle) << "from the first scene round to the last";
    envoyer({touche(SDLK_PAGEDOWN)});
    EXPECT_EQ(m.cle_courante, tuiles.front().cle);
    // Even with a slider focused, the page keys are the remote's.
    envoyer({touche(SDLK_DOWN), touche(SDLK_PAGEDOWN)});
    EXPECT_EQ(m.cle_courante, tuiles[1].cle);
    envoyer({touche(SDLK_0, KMOD_LALT)});
    m.go_to(scenes::cle_accueil());
    EXPECT_EQ(m.cle_courante, tuiles[1].cle);
}

TEST_F(Presentation, DownAndUpPickAControlLeftAndRightChangeItAndTheOverlayNamesIt) {
    m.go_to(scenes::entree(scenes::IdScene::BiRot).cle);
    envoyer({touche(SDLK_F5)});
    suivre();
    scenes::ScenePoutre& s = poutre();
    // Right with nothing focused picks the first control: the first load's position.
    widgets::Curseur& position = *s.charges[0].position;
    const double depart = position.valeur;
    envoyer({touche(SDLK_RIGHT)});
    ASSERT_EQ(s.focus.id, &position);
    ASSERT_TRUE(m.incrustation().reglage());
    EXPECT_EQ(m.incrustation().reglage()->nom, "Effort 1 — Position") << "which load's slider it is";
    EXPECT_EQ(position.valeur, depart) << "picking it changes nothing";
    envoyer({touche(SDLK_RIGHT), touche(SDLK_RIGHT)});
    EXPECT_EQ(position.valeur, depart + 2 * position.pas());
    EXPECT_EQ(m.incrustation().reglage()->valeur, gfx::fixe(position.valeur_affichee(), 0) + gfx::unite("mm"));
    envoyer({touche(SDLK_DOWN)});
    EXPECT_EQ(s.focus.id, s.charges[0].intensite.get());
    envoyer({touche(SDLK_UP)});
    EXPECT_EQ(s.focus.id, &position);
    // Enter opens no entry nobody would see.
    envoyer({touche(SDLK_RETURN)});
    EXPECT_FALSE(m.saisie_ouverte());
    // The mouse still reads the graph; the remote's next key takes its readout away.
    const gfx::Rect& G = s.disposition.rect_graphe_deforme;
    envoyer({motion(G.centerx(), G.centery())});
    m.frame();
    EXPECT_TRUE(s.resultats.lecture);
    envoyer({touche(SDLK_LEFT)});
    m.frame();
    EXPECT_FALSE(s.resultats.lecture) << "no readout left where the pointer rests";

    // The overlay shows over the frame, inside it, then fades and goes.
    widgets::InputState& in = widgets::input();
    m.frame();
    const gfx::Rect r = m.incrustation().rect(surface.width(), surface.height());
    EXPECT_TRUE(r.x >= 0 && r.right() <= surface.width() && r.bottom() <= surface.height());
    EXPECT_TRUE(m.frame_a_redessiner(in.ticks + app::Incrustation::DUREE + 100)) << "it fades";
    in.ticks += app::Incrustation::DUREE + app::Incrustation::FONDU;
    EXPECT_FALSE(m.incrustation().visible(in.ticks));
    m.frame();
    EXPECT_FALSE(m.frame_a_redessiner(in.ticks)) << "gone, the picture rests";
}

TEST_F(Presentation, NoPressReachesAHiddenControlAndTheFocusKeepsItsControl) {
    m.go_to(scenes::entree(scenes::IdScene::BiRot).cle);
    m.dispatch({touche(SDLK_TAB)});
    scenes::ScenePoutre* s = &poutre();
    // The first control after the menu's tiles, "Présentation" and "Menu".
    while (s->focus.id != s->charges[0].position.get()) m.dispatch({touche(SDLK_TAB)});
    envoyer({touche(SDLK_F5)});
    suivre();
    s = &poutre();
    EXPECT_EQ(s->focus.id, s->charges[0].position.get()) << "the same control, in a scene built anew";
    const std::vector<double> avant{s->charges[0].position->valeur, s->charges[0].intensite->valeur};
    for (int y = 0; y < 768; y += 16) {
        widgets::input().ticks += 1000;
        envoyer({press(512, y), release(512, y)});
    }
    EXPECT_EQ(s->charges[0].position->valeur, avant[0]);
    EXPECT_EQ(s->charges[0].intensite->valeur, avant[1]);
    EXPECT_FALSE(m.current->anneau()) << "the overlay, not the ring, tells the focus";
    envoyer({touche(SDLK_ESCAPE)});
    suivre();
    s = &poutre();
    EXPECT_EQ(s->focus.id, s->charges[0].position.get());
}
