// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal "À propos" window of the home page.
//
//   state   | left press on X | on link button     | on help / lessons button          | on the veil | elsewhere
//   closed  | (the page does not forward events while closed)
//   open    | -> closed       | opens url, stays   | -> closed, help / lessons list opens | -> closed | nothing
//
// Escape closes it too (the page's keyboard).
#include <SDL_events.h>

#include <functional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/langue.h"
#include "gfx/image.h"
#include "gfx/text.h"

namespace widgets {

class FenetreInfo {
public:
    static constexpr core::Couleur COULEUR_OVERLAY = core::palette::VOILE;
    static constexpr core::Couleur COULEUR_FOND = core::palette::FOND_FENETRE;
    static constexpr core::Couleur COULEUR_BORDURE = core::palette::BORDURE_FENETRE;
    static constexpr core::Couleur COULEUR_TEXTE = core::palette::TEXTE;
    static constexpr core::Couleur COULEUR_FERMER = core::palette::FERMER;
    static constexpr core::Couleur COULEUR_BOUTON = core::palette::GRIS_BOUTON;
    static constexpr core::Couleur COULEUR_BOUTON_SURVOL = core::palette::SURVOL;
    static constexpr core::Couleur COULEUR_BOUTON_BORDURE = core::palette::GRIS_BORD_BOUTON;

    FenetreInfo();

    void ouvrir() { ouverte = true; }
    void fermer() { ouverte = false; }
    bool _est_survole_lien() const;
    void handle_event(const SDL_Event& event);
    void draw(gfx::Image& surface) const;

    bool ouverte = false;
    static constexpr const char* TEXTE_AIDE = N_("Clavier et souris (F1)");
    static constexpr const char* TEXTE_LECONS = N_("Leçons (Ctrl+O)");
    static constexpr const char* TEXTE_LIEN = N_("Page du projet");
    // Where line i of the text stands, as drawn.
    gfx::Rect rect_ligne(std::size_t i) const;
    int pas_ligne = 0;
    gfx::Rect rect_fenetre, rect_fermer, rect_lien, rect_aide, rect_lecons;
    gfx::Font _font_titre, _font_texte, _font_fermer;
    std::string url_lien;
    std::vector<std::string> lignes_texte;
    // Opens an address in the default browser; SDL's call, never a shell.
    // Tests put a recorder here.
    std::function<void(const std::string&)> ouvrir_url;
    // Shows the help panel (the page gives it the manager's).
    std::function<void()> ouvrir_aide;
    // Lists the lessons to open, the examples among them.
    std::function<void()> ouvrir_lecons;
};

}  // namespace widgets
