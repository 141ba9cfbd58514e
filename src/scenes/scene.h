#pragma once
#include <SDL_events.h>

#include "gfx/image.h"

namespace scenes {

// What the scene manager asks of a scene, once per event and once per frame.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void handle_event(const SDL_Event& event) = 0;
    virtual void update() = 0;
    virtual void draw(gfx::Image& surface) = 0;
};

}  // namespace scenes
