// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls that choose and size a beam's cross-section, written once for
// the three beam scenes: shape buttons, dimension sliders shown per shape,
// the thickness caps, the Ctrl-drag that keeps height and width in
// proportion, and (cantilever) the material buttons. Each scene owns its own
// instance and places the widgets in its layout.
#include <SDL_events.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mechanics/sections.h"
#include "widgets/bouton.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace scenes {

class SectionControls {
public:
    enum class Variante {
        Console,     // five shapes, section sliders only, rounded e, D, e_c, materials
        DeuxAppuis,  // four shapes, the length among the sliders, values unrounded
    };

    explicit SectionControls(Variante v);

    // The active shape, and material (none without material buttons).
    mechanics::IdForme forme() const;
    std::optional<mechanics::IdMateriau> materiau() const;
    // Makes a shape, or a material, the active one; one the controls do not
    // offer changes nothing.
    void choisir(mechanics::IdForme f);
    void choisir(mechanics::IdMateriau m);
    // The button of a shape, nullptr when not offered.
    widgets::Bouton* bouton(mechanics::IdForme f) const;
    // A shape as a class names it ("rectangle creux", "tube rond").
    static const char* nom_forme(mechanics::IdForme f);
    std::vector<widgets::Curseur*> _sliders_actifs() const;
    // The shown sliders in reading order (row by row), and the links each
    // leads with Ctrl.
    std::vector<widgets::Curseur*> sliders_en_lecture() const;
    std::vector<widgets::LienProportionnel*> liens_de(const widgets::Curseur& s) const;
    widgets::Curseur& slider(const std::string& cle) const { return *_tous_sliders_section.at(cle); }

    // Per frame, before anything is drawn: the wall and tube caps on the
    // thickness sliders, then the copy of the dimensions into the record.
    void appliquer(mechanics::Dimensions& d);

    // Shape buttons, then material buttons. The shown sliders get their
    // events from the scene, with its own sliders (one press, one slider).
    void handle_boutons(const SDL_Event& e);
    // After the widgets: the proportional Ctrl-drag of "Hauteur" and "Largeur".
    void handle_ratio_dimensions(const SDL_Event& e);

    void draw_boutons(gfx::Image& surface) const;
    void draw_sliders(gfx::Image& surface) const;
    void draw_materiaux(gfx::Image& surface) const;

    Variante variante;
    widgets::Groupe _groupe_section, _groupe_mat;
    std::vector<std::unique_ptr<widgets::Bouton>> boutons_section, boutons_materiau;
    // The shape of each button of boutons_section, in the same order.
    std::vector<mechanics::IdForme> formes;
    std::map<std::string, std::unique_ptr<widgets::Curseur>> _tous_sliders_section;
    std::map<mechanics::IdForme, std::vector<std::string>> _sliders_par_section;
    // Height carries the width, and the width the height.
    std::unique_ptr<widgets::LienProportionnel> lien_hauteur, lien_largeur;
};

}  // namespace scenes
