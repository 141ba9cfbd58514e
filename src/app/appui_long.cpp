// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appui_long.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <cmath>

namespace app {

// Keeps appui_ set only while a lone finger stays near where it came down; echus reads it to tell
// when the hold is long enough.
void AppuiLong::suivre(const SDL_Event& e, std::uint32_t ticks, int w, int h) {
    switch (e.type) {
        case SDL_FINGERDOWN:
            // A second finger is a gesture of its own (a pinch): no right click.
            ++doigts_;
            if (doigts_ == 1)
                appui_ = Appui{e.tfinger.fingerId, double(e.tfinger.x) * w, double(e.tfinger.y) * h, ticks};
            else
                appui_.reset();
            break;
        case SDL_FINGERMOTION:
            // Distance is taken from the touch-down point, so slow drift counts too: with w =
            // 1000, a slide of 0.013 is 13 points and ends the hold, even if the finger comes
            // back.
            if (appui_ && e.tfinger.fingerId == appui_->doigt &&
                std::hypot(double(e.tfinger.x) * w - appui_->x, double(e.tfinger.y) * h - appui_->y) > TOLERANCE)
                appui_.reset();
            break;
        case SDL_FINGERUP:
            // Never below zero, even for a lift whose touch was not counted. A finger left down
            // after a pinch starts no hold.
            doigts_ = doigts_ > 0 ? doigts_ - 1 : 0;
            appui_.reset();
            break;
        default:
            break;
    }
}

std::vector<SDL_Event> AppuiLong::echus(std::uint32_t ticks) {
    // The unsigned difference stays right when the tick counter wraps.
    if (!appui_ || ticks - appui_->debut < DUREE_MS) return {};
    const int x = int(std::lround(appui_->x)), y = int(std::lround(appui_->y));
    // Only after x and y are read, since this destroys them.
    appui_.reset();
    std::vector<SDL_Event> v;
    const auto bouton = [&](Uint32 type, Uint8 b) {
        SDL_Event e{};
        e.type = type;
        e.button.which = SDL_TOUCH_MOUSEID;
        e.button.button = b;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        e.button.timestamp = ticks;
        v.push_back(e);
    };
    bouton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    bouton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    bouton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    return v;
}

}  // namespace app
