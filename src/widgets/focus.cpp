// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/focus.h"

#include <algorithm>
#include <cmath>

#include "core/config.h"
#include "widgets/input_state.h"

namespace widgets {

// Keeps the focus as the address of a control and looks it up afresh in the list given to each
// call, so the page may rebuild that list between two events. Tab moves the address, other keys go
// to the slider or action of the focused entry, and a mouse press aims it anew. The functions at
// the end turn a control's rectangle into the ring round it.
int Focus::indice(const std::vector<Cible>& cibles) const {
    if (!id) return -1;
    for (std::size_t i = 0; i < cibles.size(); ++i)
        if (cibles[i].id == id) return int(i);
    return -1;
}

bool Focus::touche(const SDL_Event& e, const std::vector<Cible>& cibles) {
    // An empty list is refused here, so n is at least 1 for the modulo and the clamp below.
    if (e.type != SDL_KEYDOWN || cibles.empty()) return false;
    const SDL_Keymod mod = SDL_Keymod(e.key.keysym.mod);
    int i = indice(cibles);
    if (e.key.keysym.sym == SDLK_TAB && !(mod & (KMOD_CTRL | KMOD_ALT))) {
        const int n = int(cibles.size());
        // Going back adds n - 1, which keeps the sum from turning negative: with 4 controls,
        // Shift+Tab from 0 gives (0 + 3) % 4 = 3.
        const bool arriere = mod & KMOD_SHIFT;
        // When the control at rang 4 was the last and has gone, n is 4 and both directions clamp
        // to 3.
        if (i < 0)
            // From nowhere: the first or the last; from a control that left
            // the list: the one that took its place, or the one before.
            i = rang < 0 ? (arriere ? n - 1 : 0) : std::clamp(arriere ? rang - 1 : rang, 0, n - 1);
        else
            i = (i + (arriere ? n - 1 : 1)) % n;
        id = cibles[std::size_t(i)].id;
        rang = i;
        visible = true;
        return true;
    }
    if (i < 0) return false;
    rang = i;
    const Cible& c = cibles[std::size_t(i)];
    bool pris = false;
    if (c.curseur) {
        // Read before the slider takes the key, since the ratios of the links are worked out from
        // the value it had then.
        const double avant = c.curseur->valeur;
        const SDL_Keycode k = e.key.keysym.sym;
        pris = c.curseur->touche(e);
        // Ctrl carries the linked sliders as a Ctrl-drag does (a preset by
        // Ctrl+Enter, as by a Ctrl double click, carries none).
        const bool ctrl = mod & KMOD_CTRL;
        if (pris && k != SDLK_RETURN && k != SDLK_KP_ENTER)
            for (LienProportionnel* l : c.liens) l->touche(avant, ctrl);
    } else if (c.activer) {
        const SDL_Keycode k = e.key.keysym.sym;
        if ((k == SDLK_SPACE || k == SDLK_RETURN || k == SDLK_KP_ENTER) && !(mod & (KMOD_CTRL | KMOD_ALT))) {
            // A held key acts once; its repeats are still reported as taken.
            if (!e.key.repeat) c.activer();
            pris = true;
        }
    }
    if (pris) visible = true;
    return pris;
}

void Focus::pression(int x, int y, const std::vector<Cible>& cibles) {
    visible = false;
    // rang is kept, so after a press on no control Tab starts again from the last place.
    id = nullptr;
    for (std::size_t i = 0; i < cibles.size(); ++i)
        if (cibles[i].rect.contains(x, y)) {
            id = cibles[i].id;
            rang = int(i);
            return;
        }
}

std::optional<gfx::Rect> Focus::anneau(const std::vector<Cible>& cibles) const {
    const int i = indice(cibles);
    if (!visible || i < 0) return std::nullopt;
    return cibles[std::size_t(i)].rect;
}

int epaisseur_anneau() { return std::max(2, int(std::lround(2.5 * core::u()))); }

gfx::Rect rect_anneau(const gfx::Rect& r) {
    const int e = epaisseur_anneau(), ecart = std::max(2, int(std::lround(3 * core::u())));
    // At a unit of 1 the thickness and the gap are both 3, so a 100 x 40 control gets a 112 x 52
    // ring.
    return gfx::Rect(r.x - ecart - e, r.y - ecart - e, r.w + 2 * (ecart + e), r.h + 2 * (ecart + e));
}

void draw_anneau(gfx::Image& surface, const gfx::Rect& r) {
    const int e = epaisseur_anneau();
    gfx::Rect a = rect_anneau(r);
    // Inside the picture, whatever the control's place.
    const int x0 = std::max(0, a.x), y0 = std::max(0, a.y);
    const int x1 = std::min(surface.width(), a.right()), y1 = std::min(surface.height(), a.bottom());
    a = gfx::Rect(x0, y0, x1 - x0, y1 - y0);
    // Also stops a ring wholly outside the picture, whose clipped width or height is zero or
    // negative.
    if (a.w <= 2 * e || a.h <= 2 * e) return;
    gfx::stroke_rounded_rect(surface, a, core::palette::FOCUS, int(6 * core::u()), e);
}

}  // namespace widgets
