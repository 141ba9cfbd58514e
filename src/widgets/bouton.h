// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two-state button belonging to an exclusive group: a left press makes it the
// group's active member. Behaviour (handle_event) and look (draw) are apart:
//
//   state   | left press inside | _activer() of a member | draw
//   bas     | -> haut, others bas | -> bas (or haut if this)| fill BAS / SURVOL when hovered
//   haut    | stays haut          | -> bas unless this      | fill HAUT, shifted down
#include <SDL_events.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "gfx/image.h"
#include "gfx/raster.h"

namespace widgets {

class Bouton;
using Groupe = std::vector<Bouton*>;

class Bouton {
public:
    static constexpr core::Couleur COULEUR_HAUT = core::palette::BOUTON_ACTIF;
    static constexpr core::Couleur COULEUR_BAS = core::palette::GRIS_BOUTON;
    static constexpr core::Couleur COULEUR_SURVOL = core::palette::SURVOL;
    static constexpr core::Couleur COULEUR_BORDURE_HAUT = core::palette::BORDURE_ACTIVE;
    static constexpr core::Couleur COULEUR_BORDURE_BAS = core::palette::GRIS_BORD_BOUTON;
    static constexpr core::Couleur COULEUR_TEXTE = core::palette::NOIR;
    static int EPAISSEUR_BORDURE();
    static int RAYON_BORD();
    static double DECALAGE_ETAT_HAUT();

    // The group must outlive the button; the button appends itself to it.
    Bouton(std::string nom, gfx::PointF pos, gfx::PointF taille, Groupe& groupe, const std::string& image_path = "",
           bool actif = false);
    Bouton(const Bouton&) = delete;
    Bouton& operator=(const Bouton&) = delete;

    gfx::Rect _rect(bool avec_decalage = false) const;
    bool _est_survole() const;
    void _activer();
    void handle_event(const SDL_Event& event);
    void draw(gfx::Image& surface) const;

    std::string nom;
    gfx::PointF pos;
    gfx::PointF taille;
    Groupe* groupe;
    bool actif;
    std::optional<gfx::Image> _image;
};

}  // namespace widgets
