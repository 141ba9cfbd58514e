#pragma once
#include <SDL_events.h>

#include <optional>
#include <vector>

#include "gfx/image.h"

namespace scenes {

// What the scene manager asks of a scene, once per event and once per frame.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void handle_event(const SDL_Event& event) = 0;
    virtual void update() = 0;
    virtual void draw(gfx::Image& surface) = 0;

    // Where the coming frame differs from the last one the manager had this
    // scene draw, when the scene can tell (nullopt: it cannot, or anywhere).
    // The manager calls it once before each frame it draws; where the surface
    // still holds the scene's last frame, it then redraws only these parts.
    virtual std::optional<std::vector<gfx::Rect>> changements() { return std::nullopt; }
};

}  // namespace scenes
