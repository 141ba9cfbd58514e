// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finger held still on a touch screen is a right click: on a slider it
// opens the typed entry, as the right button does. SDL already turns a
// finger's touch, moves and lift into the left button's press, motion and
// release; this adds, when one finger has stayed within a few points of
// where it came down for half a second, the left button's release (the drag
// it began ends) and a right click there.
#include <SDL_events.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace app {

class AppuiLong {
public:
    static constexpr std::uint32_t DUREE_MS = 500;
    // How far (window points) the finger may wander and still be held.
    static constexpr double TOLERANCE = 12;

    // Follows the fingers: `e` among the turn's events, the window w × h
    // points (a finger's place comes as a fraction of them).
    void suivre(const SDL_Event& e, std::uint32_t ticks, int w, int h);
    // The events of a finger held long enough, once, in window points;
    // none otherwise.
    std::vector<SDL_Event> echus(std::uint32_t ticks);

private:
    struct Appui {
        SDL_FingerID doigt;
        double x, y;  // where it came down (points)
        std::uint32_t debut;
    };
    std::optional<Appui> appui_;
    int doigts_ = 0;  // fingers on the screen
};

}  // namespace app
