#pragma once
// Registry of the scenes by key, and the only place that knows which one is on show.
#include <SDL_events.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/image.h"
#include "scenes/scene.h"
#include "widgets/navigator.h"

namespace app {

// go_to with a key nobody registered: a programming error that ends the program.
struct SceneInconnue : std::runtime_error {
    explicit SceneInconnue(const std::string& nom) : std::runtime_error("Scène inconnue : '" + nom + "'") {}
};

class SceneManager : public widgets::Navigator {
public:
    explicit SceneManager(gfx::Image& surface) : surface(surface) {}

    // Registering a key again replaces the earlier scene.
    void register_scene(const std::string& nom, std::unique_ptr<scenes::Scene> scene);
    void go_to(const std::string& nom) override;

    // Hands one batch of events, oldest first, to the scene current at each
    // event. Returns false at a quit request; the events behind it are dropped.
    bool dispatch(const std::vector<SDL_Event>& batch);

    // update() then draw() of the current scene on the surface.
    void frame();

    gfx::Image& surface;
    std::map<std::string, std::unique_ptr<scenes::Scene>> scenes;
    scenes::Scene* current = nullptr;
};

}  // namespace app
