// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's focus over the controls of the page on show, which the page
// lists in reading order each time it is asked (greyed controls left out):
//
//   event                        | focus                           | ring
//   Tab / Shift+Tab              | next / previous control, round  | shown
//   a key the focused control    | stays; the control acts         | shown
//     takes (see Curseur::touche, Space or Enter on a button)
//   left press on a control      | goes to it                      | hidden until a key
//   left press elsewhere         | none                            | hidden
//
// A control that leaves the list (greyed, hidden) loses the focus; Tab then
// goes on from its place.
#include <SDL_events.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gfx/raster.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace widgets {

// A control the keyboard can reach.
struct Cible {
    const void* id;   // the control itself: the focus follows it when the list changes
    gfx::Rect rect;   // what the ring goes round
    Curseur* curseur = nullptr;  // a slider takes its keys
    std::vector<LienProportionnel*> liens;  // the sliders it carries with Ctrl
    std::function<void()> activer;          // a button, a toggle, a tile: Space or Enter
    // What a presentation's overlay calls it and writes of its state
    // ("Longueur poutre", "2500 mm"; "Réactions", "oui").
    std::string nom = {};
    std::function<std::string()> etat = {};
};

class Focus {
public:
    // A key press: whether the focus or its control took it.
    bool touche(const SDL_Event& e, const std::vector<Cible>& cibles);
    // A left press at (x, y): the focus goes to the control there, or to none.
    void pression(int x, int y, const std::vector<Cible>& cibles);
    // What the ring goes round, while it shows.
    std::optional<gfx::Rect> anneau(const std::vector<Cible>& cibles) const;
    // The focused control's place in the list, -1 for none.
    int indice(const std::vector<Cible>& cibles) const;

    const void* id = nullptr;
    int rang = -1;         // where it was last found, for Tab after it left
    bool visible = false;  // the ring shows from the first key on
};

// The ring's thickness and its gap to the control, at the present unit.
int epaisseur_anneau();
// Draws the ring round a control's rectangle, kept inside the surface.
void draw_anneau(gfx::Image& surface, const gfx::Rect& autour);
// Every pixel the ring round that rectangle covers.
gfx::Rect rect_anneau(const gfx::Rect& autour);

}  // namespace widgets
