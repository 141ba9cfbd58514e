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
        scenes::Scene* avant = current;
        if (current) current->handle_event(e);
        frames_a_dessiner_ = FRAMES_APRES_EVENEMENT;
        if (avant && current != avant) quitter(*avant);
    }
    return true;
}

void SceneManager::quitter(scenes::Scene& scene) {
    // A release ends its drags; a press where nothing stands closes its
    // entries, as a click elsewhere does: none stays held or listening while
    // the scene is not shown.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = e.button.y = -1;
    scene.handle_event(e);
    e.type = SDL_MOUSEBUTTONDOWN;
    scene.handle_event(e);
    e.type = SDL_MOUSEBUTTONUP;
    scene.handle_event(e);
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
