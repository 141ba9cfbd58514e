// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_manager.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "app/export_image.h"
#include "core/config.h"
#include "core/langue.h"
#include "gfx/text.h"
#include "widgets/focus.h"
#include "widgets/illustration.h"
#include "widgets/input_state.h"

namespace app {

void SceneManager::register_scene(const std::string& nom, std::unique_ptr<scenes::Scene> scene,
                                  const std::string& titre, Fabrique fabrique) {
    if (!scene && !fabrique) throw std::invalid_argument("scène sans fabrique : " + nom);
    Page& page = pages_[nom];
    page.titre = titre.empty() ? nom : titre;
    page.fabrique = std::move(fabrique);
    if (page.scene && page.scene.get() == surface_tenue_) surface_tenue_ = nullptr;  // its frame is no scene's now
    const bool courante = page.scene && page.scene.get() == current;
    if (courante) current = scene.get();
    page.scene = std::move(scene);
    page.a_refaire = !page.scene;
    if (courante && !page.scene) current = &this->scene(nom);
}

SceneManager::Page& SceneManager::page(const std::string& nom) {
    const auto it = pages_.find(nom);
    if (it == pages_.end()) throw SceneInconnue(nom);
    return it->second;
}

scenes::Scene& SceneManager::scene(const std::string& nom) {
    Page& p = page(nom);
    refaire(p);
    return *p.scene;
}

scenes::Scene* SceneManager::scene_batie(const std::string& nom) const {
    const auto it = pages_.find(nom);
    return it == pages_.end() ? nullptr : it->second.scene.get();
}

bool SceneManager::preparer_suivante() {
    for (auto& [nom, p] : pages_)
        if (!p.scene) {
            refaire(p);
            // Every page holds its pictures now: the scaled copies can go.
            if (pages_pretes()) widgets::drop_picture_cache();
            return true;
        }
    return false;
}

bool SceneManager::pages_pretes() const {
    if (pages_.empty()) return false;
    for (const auto& [nom, p] : pages_)
        if (!p.scene) return false;
    return true;
}

void SceneManager::go_to(const std::string& nom) {
    if (presentation_ && nom == carte.cle_accueil) return;
    Page& p = page(nom);
    refaire(p);
    current = p.scene.get();
    cle_courante = nom;
    a_redessiner_ = true;
}

void SceneManager::presenter() {
    if (!presentation_) basculer_presentation();
}

void SceneManager::basculer_presentation() {
    // What was being typed or dragged ends as a click elsewhere ends it.
    if (current) quitter(*current);
    presentation_ = !presentation_;
    incrustation_.cacher();
    cacher_lecture();
    if (presentation_) annoncer_plein_ecran(widgets::input().ticks);
    // The home page is not presented: the first scene is.
    if (presentation_ && cle_courante == carte.cle_accueil && !carte.tuiles.empty()) go_to(carte.tuiles.front().cle);
    a_redessiner_ = true;
}

void SceneManager::annoncer_plein_ecran(std::uint32_t ticks) {
    annonce_.montrer(core::tr("Échap : quitter le plein écran"), ticks, DUREE_ANNONCE_PLEIN_ECRAN);
}

void SceneManager::cacher_lecture() {
    widgets::InputState& in = widgets::input();
    in.mouse_x = in.mouse_y = -1;
}

bool SceneManager::touche_presentation(const SDL_Event& e) {
    const SDL_Keycode k = e.key.keysym.sym;
    if (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) return false;
    // The remote in hand, the pointer's readout goes until the mouse moves.
    cacher_lecture();
    if (k == SDLK_ESCAPE) {
        if (!e.key.repeat) basculer_presentation();
        return true;
    }
    if (k == SDLK_PAGEDOWN || k == SDLK_PAGEUP) {
        if (!e.key.repeat) {
            SDL_Event sans = e;
            sans.key.keysym.mod = KMOD_NONE;
            if (!vue_voisine(sans)) page_voisine(sans);
        }
        return true;
    }
    if (!current) return false;
    // A remote's Down and Up go through the controls, as Tab and Shift+Tab.
    SDL_Event tab = e;
    tab.key.keysym.sym = SDLK_TAB;
    tab.key.keysym.mod = KMOD_NONE;
    bool pris = false;
    if (k == SDLK_DOWN || k == SDLK_UP) {
        if (k == SDLK_UP) tab.key.keysym.mod = KMOD_LSHIFT;
        pris = current->clavier(tab);
    } else if (k == SDLK_LEFT || k == SDLK_RIGHT) {
        // With no control focused, the first one is.
        pris = current->clavier(e) || current->clavier(tab);
    } else {
        pris = current->clavier(e);
    }
    if (pris) {
        // The value as the scene keeps it once bounded (a clamp's place at an end).
        current->update();
        if (const std::optional<scenes::Reglage> r = current->reglage_focalise())
            incrustation_.montrer(*r, widgets::input().ticks);
    }
    return pris;
}

void SceneManager::ouvrir_aide() {
    aide_->ouvrir();
    a_redessiner_ = true;
}

bool SceneManager::raccourci(const SDL_Event& e, bool& quitte) {
    const SDL_Keycode k = e.key.keysym.sym;
    const Uint16 mod = e.key.keysym.mod;
    const bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
    if (ctrl && !alt && k == SDLK_s && !(mod & KMOD_SHIFT)) {
        if (!e.key.repeat) enregistrer_image();
        return true;
    }
    if (ctrl && !alt && (k == SDLK_q || k == SDLK_w)) {
        quitte = !e.key.repeat && quitter_apres_question();
        return true;
    }
    if (fenetre_lecon_.ouverte) {
        for (const FenetreLecon::Geste& g : fenetre_lecon_.handle_event(e)) executer(g);
        return true;
    }
    if (aide_->ouverte) {
        aide_->handle_event(e);
        return true;
    }
    if (!saisie_ouverte() && touche_lecon(e)) return true;
    // A lesson's views take the remote's PgDn and PgUp before a focused slider.
    if (!saisie_ouverte() && !presentation_ && !(mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT)) && vue_voisine(e)) return true;
    if (presentation_ && touche_presentation(e)) return true;
    if (saisie_ouverte()) return false;
    // F5 (or Shift+F5, as a remote may send) starts and ends the presentation.
    if (k == SDLK_F5 && !ctrl && !alt) {
        if (!e.key.repeat) basculer_presentation();
        return true;
    }
    // A blank screen while the class listens: "b" or "." as a remote sends.
    if (!ctrl && !alt && (k == SDLK_b || k == SDLK_PERIOD)) {
        if (!e.key.repeat) noir_ = true;
        return true;
    }
    if (k == SDLK_F1) {
        if (!e.key.repeat) aide_->ouvrir();
        return true;
    }
    // Ctrl+Backspace: the scene as it starts.
    if (ctrl && !alt && k == SDLK_BACKSPACE) {
        if (!e.key.repeat) reinitialiser();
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

bool SceneManager::page_voisine(const SDL_Event& e) {
    const SDL_Keycode k = e.key.keysym.sym;
    if ((k != SDLK_PAGEDOWN && k != SDLK_PAGEUP) || (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT)))
        return false;
    if (e.key.repeat) return true;
    std::vector<std::string> ordre;
    if (!carte.cle_accueil.empty() && !presentation_) ordre.push_back(carte.cle_accueil);
    for (const widgets::Tuile& t : carte.tuiles) ordre.push_back(t.cle);
    if (ordre.empty()) return true;
    const auto ici = std::find(ordre.begin(), ordre.end(), cle_courante);
    const long n = long(ordre.size()), i = ici == ordre.end() ? 0 : long(ici - ordre.begin());
    go_to(ordre[std::size_t(((k == SDLK_PAGEDOWN ? i + 1 : i - 1) % n + n) % n)]);
    return true;
}

bool SceneManager::dispatch(const std::vector<SDL_Event>& batch) {
    bool repetition_vue = false;
    for (const SDL_Event& e : batch) {
        if (quitter_) return false;
        if (e.type == SDL_QUIT) {
            if (quitter_apres_question()) return false;
            continue;
        }
        widgets::track_event(widgets::input(), e);
        a_redessiner_ = true;
        if (e.type == SDL_DROPFILE) {
            if (e.drop.file) ouvrir_fichier_lecon(e.drop.file);
            continue;
        }
        if (noir_) {
            // The blank screen hears its own keys and the quit keys only.
            if (e.type != SDL_KEYDOWN || e.key.repeat) continue;
            const SDL_Keycode k = e.key.keysym.sym;
            const bool ctrl = e.key.keysym.mod & KMOD_CTRL;
            if (ctrl && (k == SDLK_q || k == SDLK_w)) {
                if (quitter_apres_question()) return false;
                continue;
            }
            if (!ctrl && (k == SDLK_b || k == SDLK_PERIOD || k == SDLK_ESCAPE)) noir_ = false;
            continue;
        }
        scenes::Scene* avant = current;
        if (e.type == SDL_KEYDOWN) {
            if (e.key.repeat) {
                if (repetition_vue) continue;
                repetition_vue = true;
            }
            bool quitte = false;
            const bool pris = raccourci(e, quitte);
            if (quitte) return false;
            if (!pris && current && !current->clavier(e) && !page_voisine(e)) current->handle_event(e);
        } else if (fenetre_lecon_.ouverte) {
            // Modal as the help panel: its own events only, and the releases.
            if (e.type == SDL_MOUSEBUTTONUP && current) current->handle_event(e);
            else
                for (const FenetreLecon::Geste& g : fenetre_lecon_.handle_event(e)) executer(g);
            continue;
        } else if (aide_->ouverte) {
            // The panel is modal: only its own presses count; releases still
            // end what a press began before it opened.
            if (e.type == SDL_MOUSEBUTTONDOWN)
                aide_->handle_event(e);
            else if (e.type == SDL_MOUSEBUTTONUP && current)
                current->handle_event(e);
            continue;
        } else if (presentation_) {
            // No control is drawn to press: the pointer's motion alone, for the readout.
            if (current && e.type == SDL_MOUSEMOTION) current->handle_event(e);
        } else if (current) {
            current->handle_event(e);
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && current == avant)
                current->pression(e.button.x, e.button.y);
        }
        if (avant && current != avant) quitter(*avant);
        if (reinitialisation_demandee_) faire_reinitialisation();
    }
    return !quitter_;
}

void SceneManager::redimensionner(int w, int h, std::optional<gfx::Image> pixels) {
    if (dispose_pour(w, h)) return;
    // The lesson's band: the presentation's foot, or what the window's
    // picture has under its 16:9 part.
    bande_disposee_ = avec_bande();
    bande_ = !bande_disposee_ ? 0 : presentation_ ? core::bande_presentation(h) : std::max(0, h - core::reglages(w).FENETRE_HAUTEUR);
    core::changer_taille(w, h, presentation_, bande_);
    presentation_disposee_ = presentation_;
    largeur_ = w;
    hauteur_ = h;
    gfx::vider_polices();
    if (pixels && pixels->width() == w && pixels->height() == h)
        surface = std::move(*pixels);
    else
        surface = gfx::Image(w, h, gfx::pack(core::COULEUR_FOND));
    surface_tenue_ = nullptr;
    const bool aide_ouverte = aide_->ouverte;
    aide_ = std::make_unique<widgets::FenetreAide>(carte);
    aide_->ouverte = aide_ouverte;
    aide_->telecharge = bool(offrir_fichier_);
    a_redessiner_ = true;
    for (auto& [nom, p] : pages_) p.a_refaire = bool(p.fabrique);
    if (pages_.count(cle_courante)) refaire(pages_.at(cle_courante));
    widgets::drop_picture_cache();
}

void SceneManager::reinitialiser() { reinitialisation_demandee_ = true; }

void SceneManager::faire_reinitialisation() {
    reinitialisation_demandee_ = false;
    const auto it = pages_.find(cle_courante);
    if (it == pages_.end() || !it->second.fabrique) return;
    Page& p = it->second;
    // What was being typed or dragged ends first, as on leaving the scene.
    if (current) quitter(*current);
    remplacer(p, false);
    cacher_lecture();
    surface_tenue_ = nullptr;
    a_redessiner_ = true;
}

void SceneManager::refaire(Page& p) {
    if (p.a_refaire) remplacer(p, true);
}

void SceneManager::remplacer(Page& p, bool garder_etat) {
    p.a_refaire = false;
    std::unique_ptr<scenes::Scene> neuve = p.fabrique(*this);
    if (garder_etat && p.scene) neuve->restaurer(p.scene->etat());
    if (current == p.scene.get()) current = neuve.get();
    p.scene = std::move(neuve);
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

void SceneManager::offrir_fichiers(std::function<bool(const std::string& chemin)> offrir) {
    offrir_fichier_ = std::move(offrir);
    aide_->telecharge = bool(offrir_fichier_);
}

void SceneManager::enregistrer_image() {
    widgets::InputState& in = widgets::input();
    const std::uint32_t ticks = in.ticks;
    // Drawn again for the file: the surface may hold the note of an earlier save.
    gfx::Image image(largeur_, hauteur_);
    if (current) {
        const widgets::InputState garde = in;
        in.mouse_x = in.mouse_y = -1;
        in.pour_image = true;
        current->draw(image);
        in = garde;
    }
    dessiner_dessus(image);
    try {
        const std::string chemin = exporter_image(image, dossier_images(), nom_export(pages_.count(cle_courante) ? pages_.at(cle_courante).titre : cle_courante, std::time(nullptr)));
        if (offrir_fichier_ && offrir_fichier_(chemin)) {
            // The picture was written for the download only.
            std::remove(chemin.c_str());
            annonce_.montrer(core::trf("Image téléchargée : {}", {std::filesystem::path(chemin).filename().string()}), ticks);
        } else
            annonce_.montrer(core::trf("Image enregistrée : {}", {chemin}), ticks);
    } catch (const std::exception& e) {
        annonce_.montrer(core::trf("Image non enregistrée : {}", {e.what()}), ticks);
    }
}

gfx::Image SceneManager::frame_entiere() const {
    gfx::Image image(surface.width(), surface.height());
    if (!current) return image;
    if (noir_) {
        image.fill(gfx::pack(0, 0, 0));
        return image;
    }
    current->draw(image);
    dessiner_dessus(image);
    if (anneau_dessine_) widgets::draw_anneau(image, *anneau_dessine_);
    aide_->draw(image);
    fenetre_lecon_.draw(image);
    incrustation_.draw(image, widgets::input().ticks, hauteur_ - bande_);
    annonce_.draw(image, widgets::input().ticks, hauteur_ - bande_);
    return image;
}

bool SceneManager::frame_a_redessiner(std::uint32_t ticks) const {
    if (a_redessiner_) return true;
    if (annonce_dessinee_ != annonce_.visible(ticks)) return true;
    if (incrustation_dessinee_ || incrustation_.visible(ticks)) return true;
    if (current && !noir_ && current->change_avec_le_temps(ticks)) return true;
    return (saisie_ouverte() || fenetre_lecon_.saisie_ouverte()) && ticks / DEMI_PERIODE_CURSEUR != phase_dessinee_;
}

void SceneManager::frame() {
    if (!current) return;
    if (noir_) {
        // The scene kept up to date under the black, for the picture it comes back to.
        current->update();
        surface.fill(gfx::pack(0, 0, 0));
        zones_dessinees_.reset();
        surface_tenue_ = nullptr;
        a_redessiner_ = false;
        return;
    }
    current->update();
    std::optional<std::vector<gfx::Rect>> zones = current->changements();
    // What stands over the scene: the focus ring, or the help panel with its veil.
    const bool fenetre = aide_->ouverte || fenetre_lecon_.ouverte;
    const std::optional<gfx::Rect> anneau = fenetre ? std::nullopt : current->anneau();
    const std::optional<TextesBandeau> bandeau =
        bande_ > 0 ? std::optional<TextesBandeau>(textes_bandeau(lecon_)) : std::nullopt;
    const bool dessus_inchange = anneau == anneau_dessine_ && !fenetre && !aide_dessinee_ &&
                                 !fenetre_lecon_dessinee_ && bandeau == bandeau_dessine_;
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
    // The band is the manager's: a scene drawn whole may have covered it.
    if (bandeau) dessiner_bandeau(surface, rect_bande(), *bandeau);
    bandeau_dessine_ = bandeau;
    if (anneau) widgets::draw_anneau(surface, *anneau);
    aide_->draw(surface);
    fenetre_lecon_.draw(surface);
    anneau_dessine_ = anneau;
    aide_dessinee_ = aide_->ouverte;
    fenetre_lecon_dessinee_ = fenetre_lecon_.ouverte;
    const std::uint32_t ticks = widgets::input().ticks;
    incrustation_.draw(surface, ticks, hauteur_ - bande_);
    incrustation_dessinee_ = incrustation_.visible(ticks);
    annonce_.draw(surface, ticks, hauteur_ - bande_);
    annonce_dessinee_ = annonce_.visible(ticks);
    if (annonce_dessinee_ || incrustation_dessinee_) zones_dessinees_.reset();
    // A note over the frame mixes it: the next one is drawn whole.
    surface_tenue_ = annonce_dessinee_ || incrustation_dessinee_ ? nullptr : current;
    a_redessiner_ = false;
    phase_dessinee_ = ticks / DEMI_PERIODE_CURSEUR;
}

}  // namespace app
