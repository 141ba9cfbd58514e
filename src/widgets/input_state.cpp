#include "widgets/input_state.h"

namespace widgets {

InputState& input() {
    static InputState s;
    return s;
}

void track_event(InputState& s, const SDL_Event& e) {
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
