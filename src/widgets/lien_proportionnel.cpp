// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/lien_proportionnel.h"

#include <algorithm>

#include "widgets/input_state.h"

namespace widgets {

// Ties followers to a leading slider through one stored ratio each, and the link counts as active
// while the ratios are there. A press or a first key with Ctrl fills them, each later move applies
// them to the leader's new value, and a release empties them. The sliders are held by pointer and
// must outlive the link.
LienProportionnel::LienProportionnel(Curseur& meneur_, std::vector<Curseur*> suiveurs_)
    : meneur(&meneur_), suiveurs(std::move(suiveurs_)) {}

void LienProportionnel::handle_event(const SDL_Event& e) {
    const bool ctrl = input().ctrl;
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && ctrl) {
        if (meneur->glisse() && meneur->valeur > 0) {
            ratios.clear();
            for (const Curseur* s : suiveurs) ratios.push_back(s->valeur / meneur->valeur);
        }
    } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
        ratios.clear();
    } else if (e.type == SDL_MOUSEMOTION && ctrl && meneur->glisse() && actif()) {
        suivre();
    } else if (e.type == SDL_KEYUP && (e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL)) {
        ratios.clear();
    }
}

void LienProportionnel::touche(double avant, bool ctrl) {
    if (!ctrl) {
        ratios.clear();
        return;
    }
    if (!actif() && avant > 0)
        for (const Curseur* s : suiveurs) ratios.push_back(s->valeur / avant);
    if (actif()) suivre();
}

void LienProportionnel::suivre() {
    for (std::size_t i = 0; i < suiveurs.size(); ++i) {
        Curseur& s = *suiveurs[i];
        // The ratio itself is not clamped: at 0.5 with a maximum of 40, a leader at 100 gives 40,
        // and back at 60 gives 30.
        s.valeur = std::clamp(ratios[i] * meneur->valeur, s.val_min, s.val_max);
    }
}

}  // namespace widgets
