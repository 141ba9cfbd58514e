#pragma once
// The cantilever ("Encastrée"): a beam clamped at its left end under one
// point load, with its section, its material, the deflection and stress
// results, and the shear-force and bending-moment diagrams.
#include <memory>
#include <optional>

#include "mechanics/console_model.h"
#include "scenes/scene_base.h"
#include "scenes/section_controls.h"
#include "widgets/curseur.h"
#include "widgets/menu.h"

namespace scenes {

class Console : public SceneBase {
public:
    static constexpr double Y_PLANCHER_FLECHE = 10;         // mm
    static constexpr double Y_PLANCHER_TY = 750;            // N
    static constexpr double Y_PLANCHER_MFZ = 2'500'000;     // N·mm

    explicit Console(widgets::Navigator& manager);

    void handle_event(const SDL_Event& event) override;
    void update() override;
    void draw(gfx::Image& surface) override;

    // What the frame computes from the record, the active shape and material.
    struct Resultats {
        double Igz, A, E, rho, sigma, masse;
    };
    Resultats resultats() const;

    widgets::Navigator& manager;
    gfx::Font _font_titre, _font_encart, font_axe;
    int size_font_titre, size_little_font;
    gfx::Rect rect_graphe_deforme, rect_encart_contrainte, rect_encart_fleche, rect_section, rect_params,
        rect_moment_quad, rect_graphe_torseur_1, rect_graphe_torseur_2, rect_torseur_titre;
    gfx::Point legende_1_pos, legende_2_pos, legende_bas_pos;

    widgets::Menu menu;
    std::unique_ptr<widgets::Curseur> slider_longueur, slider_position, slider_intensite;
    SectionControls section;
    std::map<std::string, gfx::Image> _image_Igz;
    gfx::Image _img_encastrement;
    std::map<std::string, mechanics::FormuleSection> formule_section;
    std::map<std::string, std::array<double, 2>> propri_mat;

    mechanics::ParamsConsole params;
    double fleche = 0;
    std::optional<double> _ctrl_ratio;

private:
    void _draw_graphe_deforme(gfx::Image& surface, const Resultats& r);
    void _draw_graphe_torseur_1(gfx::Image& surface) const;
    void _draw_graphe_torseur_2(gfx::Image& surface) const;
    void _draw_moment_quadratique(gfx::Image& surface, const Resultats& r) const;
    void _draw_centre(gfx::Image& surface, const std::string& texte, const gfx::Rect& sur, int y, const gfx::Font& f,
                      Couleur c = C_TEXTE) const;
};

}  // namespace scenes
