// SPDX-License-Identifier: GPL-3.0-or-later
// A still frame is neither drawn nor presented again; the frame kept on
// screen must then be exactly the one a redraw would give, after every kind
// of event (the first frame after it shows all it did), and while an entry's
// caret blinks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/scene_manager.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/accueil/page_accueil.h"
#include "scenes/section/section.h"
#include "manager_complet.h"
#include "support.h"

using namespace test;

namespace {

class Repos : public ::testing::Test {
protected:
    void SetUp() override {
        set_input(-1, -1, false, 100000);
        enregistrer_catalogue(m);
        accueil = scene_de<scenes::PageAccueil>(m, scenes::IdScene::Accueil);
        console = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::Console);
        bi_rot = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::BiRot);
        bi_enc = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::BiEnc);
    }

    // The frame loop without a window: frames are drawn only when out of date.
    int laisser_passer(Uint32 ms) {
        int dessinees = 0;
        for (Uint32 t = 0; t < ms; t += 33) {
            widgets::input().ticks += 33;
            if (m.frame_a_redessiner(widgets::input().ticks)) {
                m.frame();
                ++dessinees;
            }
        }
        return dessinees;
    }
    // Events as the loop hands them over, then one frame: the scene is
    // still at once, and the frame kept must be the one a redraw gives. With
    // no event, the frames that time alone asks for (a caret, a note).
    void apres(const std::vector<SDL_Event>& lot, const char* quoi) {
        ASSERT_TRUE(m.dispatch(lot));
        if (lot.empty()) {
            laisser_passer(200);
        } else {
            widgets::input().ticks += 33;
            ASSERT_TRUE(m.frame_a_redessiner(widgets::input().ticks)) << quoi;
            m.frame();
        }
        EXPECT_FALSE(m.frame_a_redessiner(widgets::input().ticks) && !m.saisie_ouverte())
            << quoi << ": still after one frame, nothing left to draw";
        gfx::Image redessinee(surface.width(), surface.height());
        m.current->update();
        m.current->draw(redessinee);
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                ASSERT_EQ(surface.at(x, y), redessinee.at(x, y)) << quoi << " at " << x << ", " << y;
    }
    SDL_Event survol(int x, int y) {
        widgets::input().mouse_x = x;
        widgets::input().mouse_y = y;
        return motion(x, y);
    }
    static SDL_Event sortie() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_LEAVE;
        return e;
    }
    static gfx::Point centre(const gfx::Rect& r) { return {r.centerx(), r.centery()}; }

    gfx::Image surface{1536, 864};
    app::SceneManager m{surface};
    scenes::PageAccueil* accueil;
    scenes::ScenePoutre* console;
    scenes::ScenePoutre* bi_rot;
    scenes::ScenePoutre* bi_enc;
};

TEST_F(Repos, TheKeptFrameIsTheRedrawnOneAfterEveryKindOfEvent) {
    laisser_passer(100);
    EXPECT_EQ(laisser_passer(1000), 0) << "a still home page is not drawn again";

    const gfx::Point q = centre(accueil->rect_bouton_info);
    apres({survol(q.x, q.y)}, "hovering the '?' button");
    apres({press(q.x, q.y), release(q.x, q.y)}, "the information window");
    apres({key(SDLK_ESCAPE), press(5, 5), release(5, 5)}, "closing it on the veil");
    apres({wheel(), sortie()}, "wheel and leaving the window");
    // From tile to tile, to "?" and out: each redraws only what it changed.
    for (int i : {0, 2, 3}) {
        const gfx::Point t = centre(accueil->menu.boutons_scenes[std::size_t(i)].first->_rect());
        apres({survol(t.x, t.y)}, "hovering a tile");
    }
    apres({survol(q.x, q.y)}, "from a tile to '?'");
    apres({survol(q.x - 200, q.y)}, "off '?'");

    const gfx::Point tuile = centre(accueil->menu.boutons_scenes[1].first->_rect());
    apres({survol(tuile.x, tuile.y), press(tuile.x, tuile.y), release(tuile.x, tuile.y)}, "to the cantilever");
    ASSERT_EQ(m.current, console);

    // Shortening the beam below the load: the load follows in the same frame.
    auto& L = console->slider_longueur();
    const int y = int(L._rail_y());
    apres({press(L._poignee_x(), y), survol(int(L.pos.x), y), release(int(L.pos.x), y)}, "shortening the beam");
    EXPECT_EQ(console->params.total.forces.at(0).x, console->params.L);

    // A double click resets: the clicks' own times decide.
    const auto clic = [&](Uint32 t) {
        SDL_Event p = press(L._poignee_x(), y), r = release(L._poignee_x(), y);
        p.common.timestamp = r.common.timestamp = t;
        return std::vector<SDL_Event>{p, r};
    };
    const Uint32 t0 = widgets::input().ticks + 1000;
    std::vector<SDL_Event> double_clic = clic(t0);
    for (const SDL_Event& e : clic(t0 + 300)) double_clic.push_back(e);
    apres(double_clic, "a double click");
    EXPECT_EQ(L.valeur, 2500);

    // The entry popup: typed text, then its caret blinking with no event.
    apres({press(L._poignee_x(), y, SDL_BUTTON_RIGHT)}, "opening the entry");
    apres({key(SDLK_BACKSPACE), text("7")}, "typing");
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(laisser_passer(400), 0) << "the caret blinks";
        apres({}, "the caret");
    }
    apres({key(SDLK_RETURN)}, "validating");
    EXPECT_EQ(laisser_passer(1000), 0) << "entry closed: nothing moves";

    // The pinned-pinned beam: toggles and a shape.
    const gfx::Point br = centre(console->menu.boutons_scenes[2].first->_rect());
    apres({press(br.x, br.y), release(br.x, br.y)}, "to the pinned-pinned beam");
    ASSERT_EQ(m.current, bi_rot);
    for (const gfx::Rect* r :
         std::vector<const gfx::Rect*>{&bi_rot->disposition.lignes[1].interrupteur, &bi_rot->disposition.lignes[2].interrupteur,
                                       &bi_rot->disposition.rect_option})
        apres({press(centre(*r).x, centre(*r).y), release(0, 0)}, "a toggle");
    const gfx::Point tube = centre(bi_rot->section.boutons_section[2]->_rect());
    apres({press(tube.x, tube.y), release(tube.x, tube.y)}, "a shape");

    // Every other scene, by the menu.
    for (int i : {0, 3}) {
        const gfx::Point t = centre(bi_rot->menu.boutons_scenes[i].first->_rect());
        apres({press(t.x, t.y), release(t.x, t.y)}, "another scene");
    }
    EXPECT_EQ(laisser_passer(2000), 0) << "at rest";

    // Back home over another scene's frame, then pointing at a tile.
    ASSERT_EQ(m.current, bi_enc);
    const gfx::Point r = centre(bi_enc->menu.btn_retour->_rect());
    apres({press(r.x, r.y), release(r.x, r.y)}, "back to the home page");
    ASSERT_EQ(m.current, accueil);
    const gfx::Point t = centre(accueil->menu.boutons_scenes[1].first->_rect());
    apres({survol(t.x, t.y)}, "hovering a tile after coming back");
}

// Pointing at a tile redraws that tile alone; a note over the frame, or
// another scene's frame, makes the next frame whole.
TEST_F(Repos, PointingAtATileRedrawsThatTileAlone) {
    laisser_passer(100);
    const gfx::Point t = centre(accueil->menu.boutons_scenes[1].first->_rect());
    const gfx::Pixel marque = gfx::pack(1, 2, 3), avant = surface.at(0, 0);
    surface.at(0, 0) = marque;  // a mark no redraw of the tile reaches
    ASSERT_TRUE(m.dispatch({survol(t.x, t.y)}));
    EXPECT_GT(laisser_passer(200), 0);
    EXPECT_EQ(surface.at(0, 0), marque) << "only the tile was drawn again";
    surface.at(0, 0) = avant;
    apres({}, "the tile hovered");

    // The note of a failed export (no folder can be made under /dev/null).
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/dev/null", 1);
    m.enregistrer_image();
    setenv("HOME", home.c_str(), 1);
    laisser_passer(100);
    widgets::input().ticks += 3000;  // the note leaves
    surface.at(0, 0) = marque;
    apres({survol(t.x + 1, t.y)}, "the note gone: the frame under it is drawn whole");
}

}  // namespace
