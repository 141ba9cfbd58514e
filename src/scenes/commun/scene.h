// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL_events.h>

#include <optional>
#include <string>
#include <vector>

#include "gfx/image.h"
#include "lecons/lecon.h"
#include "mechanics/sections.h"
#include "scenes/commun/etiquettes.h"
#include "widgets/carte.h"
#include "widgets/navigator.h"

namespace scenes {

struct DescriptionCas;

// What a scene is built with: the manager it navigates through, the menu's
// tiles, its own key (its tile is highlighted), and for a load case, its
// description.
struct Contexte {
    widgets::Navigator& manager;
    widgets::Carte carte;
    std::string cle;
    const DescriptionCas* cas = nullptr;
};

// What a user has set in a scene, to carry into the same scene built again
// at another size: its sliders (value, range, an open entry and its text)
// and its switches, each in the scene's own order, and its section's shape
// and material where it has them.
struct EtatScene {
    struct Curseur {
        double valeur, val_max;
        bool saisie, choisie;
        std::string texte;
    };
    std::vector<Curseur> curseurs;
    std::vector<bool> interrupteurs;
    std::optional<mechanics::IdForme> forme;
    std::optional<mechanics::IdMateriau> materiau;
    // The scene's own exclusive choices (a support's kind), in its order.
    std::vector<int> choix;
    // The keyboard's focus: its control's place among the scene's own
    // (negative: one of the menu's), and whether its ring shows.
    static constexpr int SANS_FOCUS = -1000;
    int focus = SANS_FOCUS;
    bool focus_visible = false;
};

// The control the keyboard's focus is on, as a presentation's overlay
// shows it: its name and its state.
struct Reglage {
    std::string nom, valeur;
};

// What the scene manager asks of a scene, once per event and once per frame.
// update() computes everything the frame shows; draw() only reads the scene.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void handle_event(const SDL_Event& event) = 0;
    virtual void update() = 0;
    virtual void draw(gfx::Image& surface) const = 0;

    // Where the coming frame differs from the last one the manager had this
    // scene draw, when the scene can tell (nullopt: it cannot, or anywhere).
    // The manager calls it once before each frame it draws; where the surface
    // still holds the scene's last frame, it then redraws only these parts.
    virtual std::optional<std::vector<gfx::Rect>> changements() { return std::nullopt; }
    // Whether its picture changes with time alone, nothing happening: a
    // control's name about to show.
    virtual bool change_avec_le_temps(std::uint32_t) { return false; }

    // Its state, and the same state given to a scene of its kind.
    virtual EtatScene etat() { return {}; }
    virtual void restaurer(const EtatScene&) {}

    // Whether one of its value entries is open: keys then go to it.
    virtual bool saisie_ouverte() const { return false; }
    // Whether a window of its own stands over it: Escape closes that first.
    virtual bool fenetre_ouverte() const { return false; }

    // The keyboard (see widgets/focus.h): a key press for the focus or the
    // focused control, whether taken; a left press, which moves the focus
    // (after handle_event had it); what the focus ring goes round.
    virtual bool clavier(const SDL_Event&) { return false; }
    virtual void pression(int, int) {}
    virtual std::optional<gfx::Rect> anneau() { return std::nullopt; }
    virtual std::optional<Reglage> reglage_focalise() { return std::nullopt; }

    // A lesson's view of it: every value that decides what it shows, each
    // under the name a teacher reads ("Longueur poutre", "Effort 1 —
    // Intensité", "Section"), in the scene's order.
    virtual std::vector<std::pair<std::string, lecons::Valeur>> vue() { return {}; }
    // What setting a view's values did not do as asked: the names the scene
    // does not know or whose value is of another kind, and the values it
    // brought within their sliders' bounds.
    struct Ecarts {
        std::vector<std::string> inconnus, bornes;
    };
    // Sets the values the view names; the others stay as they are.
    virtual Ecarts appliquer(const std::vector<std::pair<std::string, lecons::Valeur>>& vue) {
        Ecarts e;
        for (const auto& [nom, valeur] : vue) e.inconnus.push_back(nom);
        return e;
    }

    // The rectangles of its graphs, each drawn through an HR image.
    virtual std::vector<gfx::Rect> graphes() const { return {}; }

    // The labels of its graphs in the coming frame, placed by update().
    virtual std::vector<Etiquette> etiquettes() const { return {}; }
};

}  // namespace scenes
