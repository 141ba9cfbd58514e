// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cross-section scene ("Section"): a cantilever under a transverse force
// and an axial force, the internal forces at one solid rectangular section
// that the user places along the beam, and the stresses over that section:
// the normal stresses seen from the side, separate or combined, and the
// shear seen from the front, its mean or its parabolic law.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/langue.h"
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

// The stress a view's scale bar stands for: the largest of 1, 2 or 5 times
// a power of ten within `part` of the stress its full arrow length stands
// for, so that the bar is between 0.4 and 1 times that part of the length.
double valeur_echelle(double pleine, double part = 0.4);

// Where everything of the Section scene stands, for one set of settings.
struct DispositionSection {
    double Ls;  // slider width
    int zone_x, bas_graphe;
    gfx::Rect rect_graphe_deforme, rect_section_contrainte, rect_graphe_torseur_1, rect_graphe_torseur_2;
    gfx::PointF longueur, position_x, et_pos, et_int, en_int, hauteur, largeur;
    // The titles left of the sliders and of the toggles, by row, in the
    // language in force: a title on two lines is two of them.
    struct Legende {
        std::string texte;
        gfx::Point pos;
    };
    std::vector<Legende> legendes;
    // The two display toggles, under the sliders, and their titles.
    gfx::Rect toggle_totale, toggle_parabolique;
    gfx::Point titre_totale, titre_parabolique;
    // The internal forces at the section, in a box under the toggles.
    gfx::Rect rect_efforts;
    // The loads' arrows' lengths against the window's (shorter in a presentation).
    double echelle_charges = 1;
    // Where the beam stands in its view, as a share of the view's height
    // from its top (lower in a presentation: the force's label clears the
    // y axis's arrow above a force at the clamp).
    double hauteur_poutre = 0.5;
    // How far right of the side view's middle its section stands (screen
    // pixels at 1536): a narrow view keeps room at the left for the neutral
    // axis's value, the arrows at the right a little shorter.
    double decalage_section_cote = 0;
    // The largest share of the front view's plot width the section's
    // drawing takes (0: as much as the plot's height).
    double part_section_face = 0;
    // The views' names under them, and their titles' tops (at their right).
    int haut_vue_cote, haut_vue_face, haut_titre_cote, haut_titre_face;
};
// In a presentation: the beam view and the internal forces over the side
// and front views side by side, no control.
DispositionSection disposition_section(const core::Settings& s);

class Section : public SceneCasCharge {
public:
    // The least stress a full arrow stands for (MPa): any stress a class can
    // read fills its view, a zero one draws nothing.
    static constexpr double PLANCHER_COTE = 0.001, PLANCHER_FACE = 0.001;
    // Both views share one MPa-per-pixel scale while the smaller stress's
    // full arrow is at least this share of its view's; else each has its own
    // and the enlarged one says by how much.
    static constexpr double PART_LISIBLE = 0.2;
    // The stress views' margins (screen pixels at 1536): left, bottom, top, right.
    static constexpr Marges MARGES_VUES{15, 25, 50, 25};
    // The views' titles, in their top-right corners.
    static constexpr const char* TITRE_COTE = N_("Contrainte normale");
    static constexpr const char* TITRE_FACE = N_("Contrainte de cisaillement");
    static constexpr const char* TITRE_TOTALE = N_("Contrainte totale");
    static constexpr const char* TITRE_PARABOLIQUE = N_("Cisaillement parabolique");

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
        double sigma_f = 0, sigma_N = 0, tau = 0, tau_max = 0;  // MPa
        mechanics::section::EffortsInterieurs efforts{};
        mechanics::section::ContrainteTotale totale{};
        // What a full arrow stands for in each view (MPa): the largest
        // stress shown, or the view's floor.
        double echelle_cote = 1, echelle_face = 1;
        // How much more the front view is enlarged than the side view (1:
        // one scale for both; under 1: the side view is the enlarged one).
        double rapport_face = 1;
        double longueur_max = 1, et_max = 1, en_max = 1, hauteur_max = 1, largeur_max = 1;
        std::vector<Etiquette> etiquettes;  // the beam's loads and the stresses' values
    };
    std::vector<Etiquette> etiquettes() const override { return resultats.etiquettes; }

    // The sliders in drawing order.
    std::vector<widgets::Curseur*> _sliders() const;

    // The side view's geometry, in HR pixels: the plot area, its centre, the
    // section's drawn height, and the stresses' lengths from the section
    // line (signed: tension to the right).
    struct VueCote {
        int plot_x, plot_y, plot_w, plot_h, m_x, m_y;
        int h_s;
        int p_f, p_N;        // bending at the top fibre, axial
        int p_haut, p_bas;   // the combined stress at the top and bottom fibres
        int pleine;          // the full length, standing for echelle_cote
    };
    VueCote vue_cote() const;
    // The front view's: the section's centre and drawn size, the shear
    // diagram's base line right of it, and the shear's lengths along it.
    struct VueFace {
        int plot_x, plot_y, plot_w, plot_h, m_y;
        int x_sec, h_s, b_s;
        int x_d;
        int q_moy, q_max;  // the mean shear and the parabola's peak
        int pleine;        // the full length, standing for echelle_face
    };
    VueFace vue_face() const;
    // The shear diagram's outline from the base line's top round to its
    // foot, and its lines across (HR, in the front view's image).
    std::vector<gfx::Point> contour_cisaillement() const;
    std::vector<std::pair<gfx::Point, gfx::Point>> hachures_cisaillement() const;

    DispositionSection disposition;
    std::unique_ptr<widgets::Curseur> slider_longueur, slider_position_x, slider_et_pos, slider_et_int, slider_en_int,
        slider_hauteur, slider_largeur;
    // A Ctrl-drag of the length carries the force T, not the studied section;
    // height and width carry each other.
    std::unique_ptr<widgets::LienProportionnel> lien_longueur, lien_hauteur, lien_largeur;
    gfx::Image _img_encastrement;
    mechanics::ParamsSection params;
    Resultats resultats;
    bool totale_actif = false;       // the combined normal stress instead of its two parts
    bool parabolique_actif = false;  // the shear's parabolic law beside its mean

protected:
    std::vector<widgets::Curseur*> _tous_curseurs() const override { return _sliders(); }
    std::vector<gfx::Rect> _zones_calculees() const override;
    std::vector<bool*> _interrupteurs() override { return {&totale_actif, &parabolique_actif}; }
    std::vector<widgets::Cible> _cibles_scene() override;
    std::vector<ReglageNomme> _reglages_nommes() override;
    std::vector<gfx::Recouvert> _panneaux() const override {
        const int r = int(8 * core::u());
        const DispositionSection& d = disposition;
        return {{d.rect_graphe_deforme, r}, {d.rect_graphe_torseur_1, r}, {d.rect_graphe_torseur_2, r}, {d.rect_efforts, r}};
    }

private:
    void _draw_legendes(gfx::Image& surface) const;
    void _draw_efforts(gfx::Image& surface) const;
    // The internal-forces box's texts and where they stand: its title, the
    // three values in columns a third of the box wide (one under the other
    // where the columns are too narrow), and the line of figures that fits;
    // and all the box and they cover.
    struct TextesEfforts {
        int x, haut_titre, haut_ligne;
        std::string titre, suite;  // the title, and its second line where it needs one
        std::array<std::string, 3> valeurs;
        std::array<gfx::Point, 3> places;
        std::string ligne;
    };
    TextesEfforts _textes_efforts() const;
    gfx::Rect _rect_efforts_dessine() const;
    // A view's scale bar in the band under it, left of its name; right of
    // its name, how much more it is enlarged than the other view, when it is
    // ("× 24 par rapport à la vue de côté", shorter where that does not fit):
    // `phrase` and `courte` say it, long and short, "{}" standing for the factor.
    void _draw_echelle(gfx::Image& surface, const gfx::Rect& vue, int haut, double pleine_mpa, int pleine_hr,
                       double rapport, const char* phrase, const char* courte) const;
    void _draw_graphe_deforme(gfx::Image& surface) const;
    void _draw_graphe_torseur_1(gfx::Image& surface) const;
    void _draw_graphe_torseur_2(gfx::Image& surface) const;

    // The beam view's geometry (HR): the clamped end, the free end, the
    // studied section's and the force's abscissae, the dimension lines' heights.
    struct VuePoutre {
        int o_x, o_y, x_end, x_s, x_T, y_cote_x, y_cote_L1;
    };
    VuePoutre _vue_poutre() const;
    // The loads' and the positions' names on the beam view.
    std::vector<Etiquette> _etiquettes_poutre() const;
    // A view's title: in its top-right corner, or its top-left where the y
    // axis's arrow at x_y (HR) stands under that corner.
    gfx::Rect _rect_titre(const gfx::Rect& vue, const char* titre, int haut, int x_y) const;
    // A stress view's placer, holding what every view draws: its title, its
    // y axis at x_y, and its x axis (side view) or z axis (front view).
    PoseEtiquettes _pose_vue(const gfx::Rect& vue, const char* titre, int haut_titre, int x_y, int plot_y, int m_y,
                             bool z) const;
    // The values of the stresses, each beside its area, clear of the arrows,
    // the section and the axes.
    std::vector<Etiquette> _etiquettes_cote() const;
    std::vector<Etiquette> _etiquettes_face() const;
};

}  // namespace scenes
