// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help panel over any page: every key and mouse gesture of the program.
//
//   state   | F1                  | Escape   | left press          | other events
//   closed  | (the manager opens it: F1, or the "?" window's button)
//   open    | -> closed           | -> closed| on X or outside: -> closed | nothing
#include <SDL_events.h>

#include <string>
#include <vector>

#include "core/config.h"
#include "core/langue.h"
#include "gfx/image.h"
#include "gfx/raster.h"
#include "gfx/text.h"
#include "widgets/carte.h"

namespace widgets {

class FenetreAide {
public:
    static constexpr const char* TITRE = N_("Clavier et souris");

    // Laid out at the present unit; the menu's tiles say which Alt+digits
    // open a page. The menu must outlive the panel.
    explicit FenetreAide(const Carte& carte);

    void ouvrir() { ouverte = true; }
    void fermer() { ouverte = false; }
    void handle_event(const SDL_Event& event);
    void draw(gfx::Image& surface) const;

    // A line of the panel: the keys or the gesture, and what it does; a
    // line with no keys is a heading.
    struct Ligne {
        std::string touches, effet;
    };
    // Its lines for a menu of that many tiles; `telecharge`: the files are
    // downloaded and closing is the browser's (the web version).
    static std::vector<Ligne> lignes(std::size_t tuiles, bool telecharge = false);

    bool ouverte = false;
    bool telecharge = false;  // see lignes
    gfx::Rect rect_fenetre, rect_fermer;
    gfx::Font _font_titre, _font_rubrique, _font_touche, _font_texte, _font_fermer;
    int x_touches, x_effets, y_lignes, pas_ligne;
    double unite_ = 1;  // the layout's unit, or less where the picture is small for it

private:
    const Carte& carte_;
};

}  // namespace widgets
