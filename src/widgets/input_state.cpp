// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/input_state.h"

namespace widgets {

InputState& input() {
    static InputState s;
    return s;
}

void track_event(InputState& s, const SDL_Event& e) {
    // A click is timed when it happened, not when its frame handles it, so
    // double clicks are judged to the millisecond. Events made by hand carry
    // no time and leave the clock as it is.
    if (e.common.timestamp != 0 && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP))
        s.ticks = e.common.timestamp;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            s.mouse_x = e.motion.x;
            s.mouse_y = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            s.mouse_x = e.button.x;
            s.mouse_y = e.button.y;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            s.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) s.mouse_x = s.mouse_y = -1;
            break;
        default:
            break;
    }
}

}  // namespace widgets
