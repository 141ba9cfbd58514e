// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a widget reads from the world besides the event in hand: the
// pointer, the Ctrl state and the millisecond clock. The frame loop fills it
// from SDL; tests fill it by hand.
#include <SDL_events.h>

#include <cstdint>

namespace widgets {

struct InputState {
    int mouse_x = -1, mouse_y = -1;  // logical window coordinates
    bool ctrl = false;
    std::uint32_t ticks = 0;  // milliseconds since start
    bool pour_image = false;  // drawing a picture to save: no entry, no hover
};

InputState& input();

// Follows the pointer and the Ctrl key through an event, before it is dispatched.
void track_event(InputState& s, const SDL_Event& e);

}  // namespace widgets
