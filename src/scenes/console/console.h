#pragma once
// The cantilever ("Encastrée"): a beam clamped at its left end under one
// point load, with its section, its material, the deflection and stress
// results, and the shear-force and bending-moment diagrams.
#include <map>
#include <memory>

#include "mechanics/console_model.h"
#include "scenes/graphes.h"
#include "scenes/scene_cas_charge.h"
#include "scenes/section_controls.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace scenes {

class Console : public SceneCasCharge {
public:
    static constexpr double Y_PLANCHER_FLECHE = 10;      // mm
    static constexpr double Y_PLANCHER_TY = 750;         // N
    static constexpr double Y_PLANCHER_MFZ = 2'500'000;  // N·mm
    // The deformed-shape graph's margins (screen pixels at 1536): the clamp
    // stands in the left one; the beam at its longest ends three of them
    // before the right edge, leaving room for the triad's x.
    static constexpr Marges MARGES_DEFORME{40, 15, 25, 0};

    explicit Console(widgets::Navigator& manager);

    void handle_event(const SDL_Event& event) override;
    void update() override;
    void draw(gfx::Image& surface) override;

    // What the frame computes from the record, the active shape and material.
    struct Resultats {
        mechanics::ProprietesSection section;
        mechanics::Materiau materiau;
        double sigma, masse;
    };
    Resultats resultats() const;

    // The sliders in drawing order: the loads, then the shown section sliders.
    std::vector<widgets::Curseur*> _sliders() const;

    gfx::Rect rect_graphe_deforme, rect_section, rect_params, rect_moment_quad;
    Encart encart_contrainte, encart_fleche;
    PanneauTorseurs torseurs;

    std::unique_ptr<widgets::Curseur> slider_longueur, slider_position, slider_intensite;
    SectionControls section;
    // A Ctrl-drag of the length keeps the load at the same fraction of the beam.
    std::unique_ptr<widgets::LienProportionnel> lien_longueur;
    std::map<std::string, gfx::Image> _image_Igz;
    gfx::Image _img_encastrement;
    std::map<std::string, mechanics::FormuleSection> formule_section;
    std::map<std::string, mechanics::Materiau> propri_mat;

    mechanics::ParamsConsole params;
    double fleche = 0;

private:
    void _draw_graphe_deforme(gfx::Image& surface, const Resultats& r);
    void _draw_graphe_torseur_1(gfx::Image& surface) const;
    void _draw_graphe_torseur_2(gfx::Image& surface) const;
    void _draw_moment_quadratique(gfx::Image& surface, const Resultats& r) const;
};

}  // namespace scenes
