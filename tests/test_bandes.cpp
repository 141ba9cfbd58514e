// SPDX-License-Identifier: GPL-3.0-or-later
// The frame as the program draws it (graphs through HR bands, onto a view of
// a wider buffer such as a window's surface) against the plain pipeline
// (each graph on one whole HR image, reduced by the reference kernel, onto a
// buffer of its own): the same pixels, for every drawn state of every page.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "gfx/supersample.h"
#include "manager_complet.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/catalogue.h"
#include "support.h"

using namespace test;

namespace {

gfx::Image dessiner(const scenes::CasDessine& c, gfx::Image&& surface) {
    Journal nav;
    const std::unique_ptr<scenes::Scene> s = c.construire(nav);
    s->update();
    s->draw(surface);
    return std::move(surface);
}

TEST(Bandes, EveryPageAsThePlainPipelineDrawsIt) {
    set_input(-1, -1, false, 100000);
    for (const int largeur : {1536, 2048}) {
        core::changer_largeur(largeur);
        const int w = core::settings().FENETRE_LARGEUR, h = core::settings().FENETRE_HAUTEUR, pas = w + 7;
        for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Capture)) {
            // Rows pas pixels apart, the last 7 of each never the picture's.
            std::vector<gfx::Pixel> tampon(std::size_t(pas) * h, 0x12345678u);
            dessiner(c, gfx::Image::vue(tampon.data(), w, h, pas));
            gfx::use_reference_pipeline(true);
            const gfx::Image plain = dessiner(c, gfx::Image(w, h));
            gfx::use_reference_pipeline(false);
            int differents = 0, debordes = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) differents += tampon[std::size_t(y) * pas + x] != plain.at(x, y);
                for (int x = w; x < pas; ++x) debordes += tampon[std::size_t(y) * pas + x] != 0x12345678u;
            }
            EXPECT_EQ(differents, 0) << c.nom << " at " << w;
            EXPECT_EQ(debordes, 0) << c.nom << " at " << w << ": pixels written beside the picture";
        }
    }
    core::changer_largeur(1536);
}

// A load case drawn again while the pointer leaves the menu as it was: only
// the page right of the menu's panel is drawn again, and the frame is the
// one a whole draw gives.
TEST(Bandes, APartialFrameIsTheWholeFrame) {
    set_input(-1, -1, false, 100000);
    gfx::Image surface(1536, 864);
    app::SceneManager m(surface);
    enregistrer_catalogue(m);
    m.go_to("bi_rot");
    m.frame();
    auto* b = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::BiRot);
    b->charges[0].position->valeur = 300;
    b->charges[1].actif = true;
    const gfx::Pixel temoin = gfx::pack(255, 0, 255);
    surface.at(2, 2) = temoin;  // in the margin left of the menu
    m.frame();
    EXPECT_EQ(surface.at(2, 2), temoin) << "the menu's column was not drawn again";
    gfx::Image entiere(1536, 864);
    b->draw(entiere);
    int differents = 0;
    for (int y = 0; y < 864; ++y)
        for (int x = 0; x < 1536; ++x) differents += (x > 2 || y > 2) && surface.at(x, y) != entiere.at(x, y);
    EXPECT_EQ(differents, 0);

    // The pointer on a tile changes the menu: the whole frame is drawn.
    const gfx::Rect t = b->menu.boutons_scenes[0].first->_rect();
    set_input(t.centerx(), t.centery(), false, 100000);
    m.frame();
    EXPECT_NE(surface.at(2, 2), temoin);
    set_input(-1, -1, false, 100000);
}

// Each kind of change a user makes, in a page that shows every view: the
// parts drawn again make the frame a whole draw gives.
TEST(Bandes, EachChangeDrawsAgainWhatItChanged) {
    set_input(-1, -1, false, 100000);
    gfx::Image surface(1536, 864);
    app::SceneManager m(surface);
    enregistrer_catalogue(m);
    m.go_to("bi_enc");
    auto* b = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::BiEnc);
    b->charges[1].actif = b->charges[2].actif = b->option_actif = true;
    m.frame();
    const gfx::Rect G = b->disposition.rect_graphe_deforme, T = b->disposition.torseurs.graphe_2;
    const std::vector<std::pair<const char*, std::function<void()>>> changements{
        {"load 1's position", [&] { b->charges[0].position->valeur = 700; }},
        {"load 2's intensity", [&] { b->charges[1].intensite->valeur = 1700; }},
        {"the distributed load", [&] { b->charges[2].intensite->valeur = 900; }},
        {"a shorter beam", [&] { b->slider_longueur().valeur = 1200; }},
        {"the section's height", [&] { b->section.slider("hauteur").valeur = 60; }},
        {"the pointer over the moment", [&] { set_input(T.x + T.w / 3, T.centery(), false, 100000); }},
        {"the pointer along it", [&] { set_input(T.x + T.w / 2, T.centery() + 9, false, 100000); }},
        {"the pointer over the beam", [&] { set_input(G.x + G.w / 4, G.centery(), false, 100000); }},
        {"the pointer away", [&] { set_input(-1, -1, false, 100000); }},
    };
    for (const auto& [quoi, changer] : changements) {
        changer();
        m.frame();
        const gfx::Image entiere = m.frame_entiere();
        int differents = 0;
        for (int y = 0; y < 864; ++y)
            for (int x = 0; x < 1536; ++x) differents += surface.at(x, y) != entiere.at(x, y);
        EXPECT_EQ(differents, 0) << quoi;
    }
}

}  // namespace
