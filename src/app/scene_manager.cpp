#include "app/scene_manager.h"

#include "widgets/input_state.h"

namespace app {

void SceneManager::register_scene(const std::string& nom, std::unique_ptr<scenes::Scene> scene) {
    auto& slot = scenes[nom];
    if (slot.get() == current) current = scene.get();
    slot = std::move(scene);
}

void SceneManager::go_to(const std::string& nom) {
    auto it = scenes.find(nom);
    if (it == scenes.end()) throw SceneInconnue(nom);
    current = it->second.get();
}

bool SceneManager::dispatch(const std::vector<SDL_Event>& batch) {
    for (const SDL_Event& e : batch) {
        if (e.type == SDL_QUIT) return false;
        widgets::track_event(widgets::input(), e);
        if (current) current->handle_event(e);
    }
    return true;
}

void SceneManager::frame() {
    if (!current) return;
    current->update();
    current->draw(surface);
}

}  // namespace app
