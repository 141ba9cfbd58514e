#include "app/scene_manager.h"

#include "widgets/curseur.h"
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
    frames_a_dessiner_ = FRAMES_APRES_EVENEMENT;
}

bool SceneManager::dispatch(const std::vector<SDL_Event>& batch) {
    for (const SDL_Event& e : batch) {
        if (e.type == SDL_QUIT) return false;
        widgets::track_event(widgets::input(), e);
        if (current) current->handle_event(e);
        frames_a_dessiner_ = FRAMES_APRES_EVENEMENT;
    }
    return true;
}

bool SceneManager::frame_a_redessiner(std::uint32_t ticks) const {
    if (frames_a_dessiner_ > 0) return true;
    return widgets::Curseur::saisies_ouvertes() > 0 && ticks / DEMI_PERIODE_CURSEUR != phase_dessinee_;
}

void SceneManager::frame() {
    if (!current) return;
    current->update();
    current->draw(surface);
    if (frames_a_dessiner_ > 0) --frames_a_dessiner_;
    phase_dessinee_ = widgets::input().ticks / DEMI_PERIODE_CURSEUR;
}

}  // namespace app
