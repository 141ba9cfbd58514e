// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/bouton.h"

#include <cstdio>

#include "gfx/resource_error.h"
#include "gfx/text.h"
#include "widgets/illustration.h"
#include "widgets/input_state.h"

namespace widgets {

// Keeps and draws a two-state button that shares a list of pointers with the rest of its group.
// Construction appends the button to that list, a left press lowers the whole list before raising
// the pressed button, and draw picks colours and offset from the resulting flag. Presses and hover
// are tested on the unshifted rectangle, while drawing uses the shifted one.
int Bouton::EPAISSEUR_BORDURE() { return int(4 * core::u()); }
int Bouton::RAYON_BORD() { return int(15 * core::u()); }
double Bouton::DECALAGE_ETAT_HAUT() { return 3 * core::u(); }

Bouton::Bouton(std::string nom_, gfx::PointF pos_, gfx::PointF taille_, Groupe& groupe_, const std::string& image_path,
               bool actif_)
    : nom(std::move(nom_)), pos(pos_), taille(taille_), groupe(&groupe_), actif(actif_) {
    if (!image_path.empty()) {
        try {
            _image = load_picture(image_path);
        } catch (const gfx::ResourceError&) {
            // The button still works and shows its name instead.
            std::printf("[Bouton] Image introuvable : %s\n", image_path.c_str());
            std::fflush(stdout);
        }
    }
    groupe->push_back(this);
}

gfx::Rect Bouton::_rect(bool avec_decalage) const {
    // With u at 1, an active button at y = 100 is drawn at 103 but still tested at 100.
    const double dy = (avec_decalage && actif) ? DECALAGE_ETAT_HAUT() : 0.0;
    return gfx::Rect::of(pos.x, pos.y + dy, taille.x, taille.y);
}

bool Bouton::_est_survole() const {
    const InputState& in = input();
    return _rect().contains(in.mouse_x, in.mouse_y);
}

void Bouton::_activer() {
    // The loop lowers this button too, so raising it must come after.
    for (Bouton* b : *groupe) b->actif = false;
    actif = true;
}

void Bouton::handle_event(const SDL_Event& e) {
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && _rect().contains(e.button.x, e.button.y))
        _activer();
}

void Bouton::draw(gfx::Image& surface) const {
    const gfx::Rect r = _rect(true);
    core::Couleur fond = COULEUR_BAS, bord = COULEUR_BORDURE_BAS;
    if (actif) {
        fond = COULEUR_HAUT;
        bord = COULEUR_BORDURE_HAUT;
    } else if (_est_survole()) {
        fond = COULEUR_SURVOL;
    }
    gfx::draw_panel(surface, r, fond, bord, RAYON_BORD(), EPAISSEUR_BORDURE());
    if (_image) {
        // The picture keeps its own size: only its centre is matched to the button's.
        gfx::blit(surface, *_image, r.centerx() - _image->width() / 2, r.centery() - _image->height() / 2);
    } else if (!nom.empty()) {
        gfx::draw_text_centre(surface, gfx::Font{int(18 * core::u()), true}, nom, r, COULEUR_TEXTE);
    }
}

}  // namespace widgets
