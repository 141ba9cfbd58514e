// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_manager.h"

#include <ctime>
#include <stdexcept>

#include "app/export_image.h"
#include "core/config.h"
#include "gfx/text.h"
#include "widgets/focus.h"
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
    const bool courante = slot && slot.get() == current;
    if (courante) current = scene.get();
    slot = std::move(scene);
    if (!slot) {
        if (!fabriques_.count(nom)) throw std::invalid_argument("scène sans fabrique : " + nom);
        a_refaire_.insert(nom);
        if (courante) current = &this->scene(nom);
    }
}

scenes::Scene& SceneManager::scene(const std::string& nom) {
    if (scenes.find(nom) == scenes.end()) throw SceneInconnue(nom);
    refaire(nom);
    return *scenes.at(nom);
}

bool SceneManager::preparer_suivante() {
    for (const auto& [nom, s] : scenes)
        if (!s) {
            refaire(nom);
            // Every page holds its pictures now: the scaled copies can go.
            if (pages_pretes()) widgets::drop_picture_cache();
            return true;
        }
    return false;
}

bool SceneManager::pages_pretes() const {
    if (scenes.empty()) return false;
    for (const auto& [nom, s] : scenes)
        if (!s) return false;
    return true;
}

void SceneManager::go_to(const std::string& nom) {
    auto it = scenes.find(nom);
    if (it == scenes.end()) throw SceneInconnue(nom);
    refaire(nom);
    current = it->second.get();
    cle_courante = nom;
    a_redessiner_ = true;
}

void SceneManager::ouvrir_aide() {
    aide_->ouvrir();
    a_redessiner_ = true;
}

bool SceneManager::raccourci(const SDL_Event& e, bool& quitte) {
    const SDL_Keycode k = e.key.keysym.sym;
    const Uint16 mod = e.key.keysym.mod;
    const bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
    if (ctrl && !alt && k == SDLK_s) {
        if (!e.key.repeat) enregistrer_image();
        return true;
    }
    if (ctrl && !alt && (k == SDLK_q || k == SDLK_w)) {
        quitte = !e.key.repeat;
        return true;
    }
    if (aide_->ouverte) {
        aide_->handle_event(e);
        return true;
    }
    if (saisie_ouverte()) return false;
    if (k == SDLK_F1) {
        if (!e.key.repeat) aide_->ouvrir();
        return true;
    }
    if (alt && !ctrl) {
        // The digit row by its place (any layout), or the keypad.
        const SDL_Scancode c = e.key.keysym.scancode;
        int n = -1;
        if (c >= SDL_SCANCODE_1 && c <= SDL_SCANCODE_9) n = c - SDL_SCANCODE_1 + 1;
        if (c == SDL_SCANCODE_0) n = 0;
        if (k >= SDLK_KP_1 && k <= SDLK_KP_9) n = int(k - SDLK_KP_1) + 1;
        if (k == SDLK_KP_0) n = 0;
        if (n < 0) return false;
        if (e.key.repeat) return true;
        if (n == 0 && !carte.cle_accueil.empty()) go_to(carte.cle_accueil);
        if (n > 0 && n <= int(carte.tuiles.size())) go_to(carte.tuiles[std::size_t(n - 1)].cle);
        return true;
    }
    return false;
}

bool SceneManager::dispatch(const std::vector<SDL_Event>& batch) {
    bool repetition_vue = false;
    for (const SDL_Event& e : batch) {
        if (e.type == SDL_QUIT) return false;
        widgets::track_event(widgets::input(), e);
        a_redessiner_ = true;
        scenes::Scene* avant = current;
        if (e.type == SDL_KEYDOWN) {
            if (e.key.repeat) {
                if (repetition_vue) continue;
                repetition_vue = true;
            }
            bool quitte = false;
            const bool pris = raccourci(e, quitte);
            if (quitte) return false;
            if (!pris && current && !current->clavier(e)) current->handle_event(e);
        } else if (aide_->ouverte) {
            // The panel is modal: only its own presses count; releases still
            // end what a press began before it opened.
            if (e.type == SDL_MOUSEBUTTONDOWN)
                aide_->handle_event(e);
            else if (e.type == SDL_MOUSEBUTTONUP && current)
                current->handle_event(e);
            continue;
        } else if (current) {
            current->handle_event(e);
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && current == avant)
                current->pression(e.button.x, e.button.y);
        }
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
    const bool aide_ouverte = aide_->ouverte;
    aide_ = std::make_unique<widgets::FenetreAide>(carte);
    aide_->ouverte = aide_ouverte;
    a_redessiner_ = true;
    for (const auto& [nom, f] : fabriques_) a_refaire_.insert(nom);
    refaire(cle_courante);
    widgets::drop_picture_cache();
}

void SceneManager::refaire(const std::string& nom) {
    if (!a_refaire_.erase(nom)) return;
    std::unique_ptr<scenes::Scene>& place = scenes.at(nom);
    std::unique_ptr<scenes::Scene> neuve = fabriques_.at(nom)(*this);
    if (place) neuve->restaurer(place->etat());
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

gfx::Image SceneManager::frame_entiere() const {
    gfx::Image image(surface.width(), surface.height());
    if (!current) return image;
    current->draw(image);
    if (anneau_dessine_) widgets::draw_anneau(image, *anneau_dessine_);
    aide_->draw(image);
    annonce_.draw(image, widgets::input().ticks);
    return image;
}

bool SceneManager::frame_a_redessiner(std::uint32_t ticks) const {
    if (a_redessiner_) return true;
    if (annonce_dessinee_ != annonce_.visible(ticks)) return true;
    return saisie_ouverte() && ticks / DEMI_PERIODE_CURSEUR != phase_dessinee_;
}

void SceneManager::frame() {
    if (!current) return;
    current->update();
    std::optional<std::vector<gfx::Rect>> zones = current->changements();
    // What stands over the scene: the focus ring, or the help panel with its veil.
    const std::optional<gfx::Rect> anneau = aide_->ouverte ? std::nullopt : current->anneau();
    const bool dessus_inchange = anneau == anneau_dessine_ && !aide_->ouverte && !aide_dessinee_;
    if (zones && surface_tenue_ == current && dessus_inchange) {
        // The ring is drawn again over its part of the scene drawn again, not
        // over itself.
        if (anneau) zones->push_back(widgets::rect_anneau(*anneau));
        zones_dessinees_ = gfx::regrouper(*zones, gfx::Rect(0, 0, surface.width(), surface.height()));
        for (const gfx::Rect& r : *zones_dessinees_) {
            surface.set_clip(r);
            current->draw(surface);
        }
        surface.reset_clip();
    } else {
        current->draw(surface);
        zones_dessinees_.reset();
    }
    if (anneau) widgets::draw_anneau(surface, *anneau);
    aide_->draw(surface);
    anneau_dessine_ = anneau;
    aide_dessinee_ = aide_->ouverte;
    const std::uint32_t ticks = widgets::input().ticks;
    annonce_.draw(surface, ticks);
    annonce_dessinee_ = annonce_.visible(ticks);
    if (annonce_dessinee_) zones_dessinees_.reset();
    // A note over the frame mixes it: the next one is drawn whole.
    surface_tenue_ = annonce_dessinee_ ? nullptr : current;
    a_redessiner_ = false;
    phase_dessinee_ = ticks / DEMI_PERIODE_CURSEUR;
}

}  // namespace app
