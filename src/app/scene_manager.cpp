// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_manager.h"

#include <ctime>
#include <stdexcept>

#include "app/export_image.h"
#include "core/config.h"
#include "gfx/text.h"
#include "widgets/illustration.h"
#include "widgets/input_state.h"

namespace app {

void SceneManager::register_scene(const std::string& nom, std::unique_ptr<scenes::Scene> scene,
                                  const std::string& titre, Fabrique fabrique) {
    titres[nom] = titre.empty() ? nom : titre;
    if (fabrique)
        fabriques_[nom] = std::move(fabrique);
    else
        fabriques_.erase(nom);
    a_refaire_.erase(nom);
    auto& slot = scenes[nom];
    if (slot && slot.get() == surface_tenue_) surface_tenue_ = nullptr;  // its frame is no scene's now
    if (slot.get() == current) current = scene.get();
    slot = std::move(scene);
}

void SceneManager::go_to(const std::string& nom) {
    auto it = scenes.find(nom);
    if (it == scenes.end()) throw SceneInconnue(nom);
    refaire(nom);
    current = it->second.get();
    cle_courante = nom;
    frames_a_dessiner_ = FRAMES_APRES_EVENEMENT;
}

bool SceneManager::dispatch(const std::vector<SDL_Event>& batch) {
    for (const SDL_Event& e : batch) {
        if (e.type == SDL_QUIT) return false;
        widgets::track_event(widgets::input(), e);
        frames_a_dessiner_ = FRAMES_APRES_EVENEMENT;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_s && (e.key.keysym.mod & KMOD_CTRL)) {
            if (!e.key.repeat) enregistrer_image();
            continue;
        }
        scenes::Scene* avant = current;
        if (current) current->handle_event(e);
        if (avant && current != avant) quitter(*avant);
    }
    return true;
}

void SceneManager::redimensionner(int w, int h) {
    if (w == surface.width() && h == surface.height()) return;
    core::changer_largeur(w);
    gfx::vider_polices();
    surface = gfx::Image(w, h, gfx::pack(core::COULEUR_FOND));
    surface_tenue_ = nullptr;
    frames_a_dessiner_ = FRAMES_APRES_EVENEMENT;
    for (const auto& [nom, f] : fabriques_) a_refaire_.insert(nom);
    refaire(cle_courante);
    widgets::drop_picture_cache();
}

void SceneManager::refaire(const std::string& nom) {
    if (!a_refaire_.erase(nom)) return;
    std::unique_ptr<scenes::Scene>& place = scenes.at(nom);
    std::unique_ptr<scenes::Scene> neuve = fabriques_.at(nom)(*this);
    neuve->restaurer(place->etat());
    if (current == place.get()) current = neuve.get();
    place = std::move(neuve);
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

void SceneManager::enregistrer_image() {
    widgets::InputState& in = widgets::input();
    const std::uint32_t ticks = in.ticks;
    // Drawn again for the file: the surface may hold the note of an earlier save.
    gfx::Image image(surface.width(), surface.height());
    if (current) {
        const widgets::InputState garde = in;
        in.mouse_x = in.mouse_y = -1;
        in.pour_image = true;
        current->draw(image);
        in = garde;
    }
    try {
        const std::string chemin = exporter_image(image, dossier_images(), nom_export(titres[cle_courante], std::time(nullptr)));
        annonce_.montrer("Image enregistrée : " + chemin, ticks);
    } catch (const std::exception& e) {
        annonce_.montrer(std::string("Image non enregistrée : ") + e.what(), ticks);
    }
}

bool SceneManager::frame_a_redessiner(std::uint32_t ticks) const {
    if (frames_a_dessiner_ > 0) return true;
    if (annonce_dessinee_ != annonce_.visible(ticks)) return true;
    return saisie_ouverte() && ticks / DEMI_PERIODE_CURSEUR != phase_dessinee_;
}

void SceneManager::frame() {
    if (!current) return;
    current->update();
    const std::optional<std::vector<gfx::Rect>> zones = current->changements();
    if (zones && surface_tenue_ == current) {
        for (const gfx::Rect& r : *zones) {
            surface.set_clip(r);
            current->draw(surface);
        }
        surface.reset_clip();
    } else {
        current->draw(surface);
    }
    const std::uint32_t ticks = widgets::input().ticks;
    annonce_.draw(surface, ticks);
    annonce_dessinee_ = annonce_.visible(ticks);
    // A note over the frame mixes it: the next one is drawn whole.
    surface_tenue_ = annonce_dessinee_ ? nullptr : current;
    if (frames_a_dessiner_ > 0) --frames_a_dessiner_;
    phase_dessinee_ = ticks / DEMI_PERIODE_CURSEUR;
}

}  // namespace app
