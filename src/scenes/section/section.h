// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cross-section scene ("Section"): a cantilever under a transverse force
// and an axial force, and the normal and shear stresses over one solid
// rectangular section that the user places along the beam.
#include <memory>
#include <vector>

#include "mechanics/section_model.h"
#include "scenes/commun/graphes.h"
#include "scenes/commun/scene_cas_charge.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace scenes {

// Arrowhead size for a stress arrow of length val: a saturating curve that
// gives short arrows a visible head and long ones no huge head; 0 at 0, of
// the sign of val, max_out from 35 % of max_in on.
double inter_sigmo(double val, double max_in, double max_out, double expo);

// Where everything of the Section scene stands, for one set of settings.
struct DispositionSection {
    double Ls;  // slider width
    int zone_x, bas_graphe;
    gfx::Rect rect_graphe_deforme, rect_section_contrainte, rect_graphe_torseur_1, rect_graphe_torseur_2;
    gfx::PointF longueur, position_x, et_pos, et_int, en_int, hauteur, largeur;
    // The titles left of the sliders, by row.
    struct Legende {
        const char* texte;
        gfx::Point pos;
    };
    std::vector<Legende> legendes;
    // The views' names under them, and their titles' right edge and tops.
    int haut_vue_cote, haut_vue_face, haut_titre_cote, haut_titre_face;
    double droite_titres;
};
DispositionSection disposition_section(const core::Settings& s);

class Section : public SceneCasCharge {
public:
    static constexpr double PLANCHER_COTE = 3;  // MPa, side view's scale floor
    static constexpr double PLANCHER_FACE = 1;  // MPa, front view's scale floor
    // The stress views' margins (screen pixels at 1536): left, bottom, top, right.
    static constexpr Marges MARGES_VUES{15, 25, 50, 25};
    // The views' titles, in their top-right corners.
    static constexpr const char* TITRE_COTE = "Contrainte normale";
    static constexpr const char* TITRE_FACE = "Contrainte de cisaillement";

    explicit Section(const Contexte& contexte);

    void handle_event(const SDL_Event& event) override;
    void update() override;
    void draw(gfx::Image& surface) const override;
    std::vector<gfx::Rect> graphes() const override {
        return {disposition.rect_graphe_deforme, disposition.rect_graphe_torseur_1, disposition.rect_graphe_torseur_2};
    }

    // Everything a frame shows, computed by update() from the record; the
    // sliders' largest values set the drawings' scales.
    struct Resultats {
        double sigma_f = 0, sigma_N = 0, tau = 0;  // MPa
        double longueur_max = 1, et_max = 1, en_max = 1, hauteur_max = 1, largeur_max = 1;
        std::vector<Etiquette> etiquettes;  // the stresses' values in the two views
    };
    std::vector<Etiquette> etiquettes() const override { return resultats.etiquettes; }

    // The sliders in drawing order.
    std::vector<widgets::Curseur*> _sliders() const;

    // The geometry of a stress view, in HR pixels: the plot area's centre,
    // the section's drawn height and width, and the stresses' lengths.
    struct Vue {
        int plot_x, plot_y, plot_w, plot_h, m_x, m_y;
        int h_s, b_s;
        int p_f, p_N;  // side view: bending and axial stress, horizontally
        int q;         // front view: shear stress, vertically
    };
    Vue vue(const gfx::Rect& rect) const;

    DispositionSection disposition;
    std::unique_ptr<widgets::Curseur> slider_longueur, slider_position_x, slider_et_pos, slider_et_int, slider_en_int,
        slider_hauteur, slider_largeur;
    // A Ctrl-drag of the length carries the force T, not the studied section;
    // height and width carry each other.
    std::unique_ptr<widgets::LienProportionnel> lien_longueur, lien_hauteur, lien_largeur;
    gfx::Image _img_encastrement;
    mechanics::ParamsSection params;
    Resultats resultats;

protected:
    std::vector<widgets::Curseur*> _tous_curseurs() const override { return _sliders(); }

private:
    void _draw_legendes(gfx::Image& surface) const;
    void _draw_graphe_deforme(gfx::Image& surface) const;
    void _draw_graphe_torseur_1(gfx::Image& surface) const;
    void _draw_graphe_torseur_2(gfx::Image& surface) const;
    // The values of the stresses, each beside its area, clear of the arrows,
    // the section and the axes.
    std::vector<Etiquette> _etiquettes_vues() const;
};

}  // namespace scenes
