// SPDX-License-Identifier: GPL-3.0-or-later
// A finger held still is a right click where it came down, once; a finger
// that moves (a drag), lifts early, or comes with a second one is not.
#include <gtest/gtest.h>

#include <vector>

#include "app/appui_long.h"

namespace {

struct Geste {
    Uint32 type;  // SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP
    SDL_FingerID doigt;
    float x, y;  // fractions of the 1000 × 500 window
    std::uint32_t t;
};

SDL_Event doigt(const Geste& g) {
    SDL_Event e{};
    e.type = g.type;
    e.tfinger.fingerId = g.doigt;
    e.tfinger.x = g.x;
    e.tfinger.y = g.y;
    return e;
}

}  // namespace

TEST(AppuiLong, AFingerHeldStillIsARightClickThere) {
    const struct {
        const char* nom;
        std::vector<Geste> gestes;
        std::uint32_t fin;  // when the clicks are asked for
        bool clic;
    } cas[] = {
        {"held", {{SDL_FINGERDOWN, 1, 0.2f, 0.5f, 1000}}, 1500, true},
        {"held, trembling a little", {{SDL_FINGERDOWN, 1, 0.2f, 0.5f, 1000}, {SDL_FINGERMOTION, 1, 0.205f, 0.51f, 1200}}, 1600, true},
        {"not long enough", {{SDL_FINGERDOWN, 1, 0.2f, 0.5f, 1000}}, 1499, false},
        {"lifted before", {{SDL_FINGERDOWN, 1, 0.2f, 0.5f, 1000}, {SDL_FINGERUP, 1, 0.2f, 0.5f, 1300}}, 2000, false},
        {"dragged", {{SDL_FINGERDOWN, 1, 0.2f, 0.5f, 1000}, {SDL_FINGERMOTION, 1, 0.25f, 0.5f, 1100}}, 2000, false},
        {"two fingers", {{SDL_FINGERDOWN, 1, 0.2f, 0.5f, 1000}, {SDL_FINGERDOWN, 2, 0.6f, 0.5f, 1050}}, 2000, false},
        {"after a pinch, one finger again",
         {{SDL_FINGERDOWN, 1, 0.2f, 0.5f, 1000}, {SDL_FINGERDOWN, 2, 0.6f, 0.5f, 1050}, {SDL_FINGERUP, 2, 0.6f, 0.5f, 1100},
          {SDL_FINGERUP, 1, 0.2f, 0.5f, 1150}, {SDL_FINGERDOWN, 3, 0.4f, 0.2f, 2000}},
         2600, true},
    };
    for (const auto& c : cas) {
        app::AppuiLong a;
        for (const Geste& g : c.gestes) a.suivre(doigt(g), g.t, 1000, 500);
        const std::vector<SDL_Event> v = a.echus(c.fin);
        if (!c.clic) {
            EXPECT_TRUE(v.empty()) << c.nom;
            continue;
        }
        ASSERT_EQ(v.size(), 3u) << c.nom;
        // The drag the finger began ends, then the right button is clicked where it came down.
        EXPECT_EQ(v[0].type, SDL_MOUSEBUTTONUP) << c.nom;
        EXPECT_EQ(v[0].button.button, SDL_BUTTON_LEFT) << c.nom;
        EXPECT_EQ(v[1].type, SDL_MOUSEBUTTONDOWN) << c.nom;
        EXPECT_EQ(v[1].button.button, SDL_BUTTON_RIGHT) << c.nom;
        EXPECT_EQ(v[2].type, SDL_MOUSEBUTTONUP) << c.nom;
        const Geste& pose = c.gestes.back().type == SDL_FINGERDOWN ? c.gestes.back() : c.gestes.front();
        EXPECT_EQ(v[1].button.x, int(pose.x * 1000 + 0.5f)) << c.nom;
        EXPECT_EQ(v[1].button.y, int(pose.y * 500 + 0.5f)) << c.nom;
        EXPECT_TRUE(a.echus(c.fin + 1000).empty()) << c.nom << ": once only";
    }
}
