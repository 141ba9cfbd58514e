// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One scene at the 1536-pixel layout, driven as a user would, its texts
// watched: the fixture the scene tests share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/catalogue.h"
#include "support.h"

namespace test {

// The context a scene of the catalogue is built with, navigating into a journal.
inline scenes::Contexte contexte(widgets::Navigator& nav, scenes::IdScene id) {
    return scenes::contexte(scenes::entree(id), nav);
}

template <class S, scenes::IdScene ID>
class BancScene : public ::testing::Test, public TextesVus {
protected:
    void SetUp() override { set_input(-1, -1, false, 100000); }

    void frame() {
        textes.clear();
        scene.update();
        scene.draw(surface);
    }
    int combien(const std::string& t) const {
        return int(std::count_if(textes.begin(), textes.end(), [&](const Texte& x) { return x.t == t; }));
    }
    void click(const gfx::Rect& r) {
        widgets::input().ticks += 1000;
        scene.handle_event(press(r.centerx(), r.centery()));
        scene.handle_event(release(r.centerx(), r.centery()));
    }
    // A press on a slider's rail at the given value.
    void presse(widgets::Curseur& s, double v) {
        widgets::input().ticks += 1000;
        const double x = s.pos.x + (v - s.val_min) / (s.val_max - s.val_min) * s.largeur;
        scene.handle_event(press(int(std::lround(x)), int(s._rail_y())));
    }
    void lacher() {
        scene.handle_event(release(0, 0));
        widgets::input().ctrl = false;
    }

    Journal journal;
    S scene{contexte(journal, ID)};
    gfx::Image surface{1536, 864};
};

}  // namespace test
