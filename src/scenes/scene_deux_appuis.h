#pragma once
// What the two-support scenes share ("Bi-Rotulée", "Bi-Encastrée"): the
// layout, the three loads with their toggles (load 2 and the distributed load
// greyed and deaf while off), a third toggle of the scene's own (detail or
// comparison), the beam panel with its sliders, shapes and Igz, the record's
// update, the routing of events, and the loaded beam of the deformed graph.
#include <map>
#include <memory>
#include <vector>

#include "mechanics/deux_appuis.h"
#include "scenes/graphes.h"
#include "scenes/scene_cas_charge.h"
#include "scenes/section_controls.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace scenes {

class SceneDeuxAppuis : public SceneCasCharge {
public:
    static constexpr double def_plancher = 10;  // mm
    // The beam stands this far (screen pixels at 1536) from each side of its graph.
    static constexpr double MARGE_G = 50;
    static constexpr Couleur C_GRISE = core::palette::GRIS_CADRE;  // a switched-off load

    // nom_option: the label of the scene's third toggle.
    SceneDeuxAppuis(widgets::Navigator& manager, const char* cle, const char* nom_option);

    void handle_event(const SDL_Event& event) override;
    void update() override;

    // The sliders in drawing order that hear events: load 1's, load 2's and
    // the distributed load's while they are on, then the shown beam sliders.
    std::vector<widgets::Curseur*> _sliders() const;
    widgets::Curseur& slider_longueur() const { return section.slider("longueur"); }

    gfx::Rect rect_graphe_deforme, rect_toggle_e2, rect_toggle_rep, rect_option, rect_params, rect_igz_pos;
    Encart encart_contrainte, encart_fleche;
    PanneauTorseurs torseurs;
    int bas_graphe, zone_x;

    std::unique_ptr<widgets::Curseur> slider_e1_pos, slider_e1_int, slider_e2_pos, slider_e2_int, slider_rep_int;
    SectionControls section;
    // A Ctrl-drag of the length carries both loads, load 2 even while it is off.
    std::unique_ptr<widgets::LienProportionnel> lien_longueur;

    mechanics::ParamsPoutre params;
    std::map<std::string, mechanics::FormuleSection> formule_section;
    bool effort2_actif = false, effort_rep_actif = false, option_actif = false;
    double fleche = 0, Mfz_max = 0;

protected:
    // The loads' titles, toggles and sliders, and the third toggle.
    void _draw_commandes(gfx::Image& surface);
    // The beam panel: its sliders, the shape buttons, the Igz read-out.
    void _draw_params(gfx::Image& surface) const;
    // The letter x at the end of each diagram's horizontal axis.
    void _draw_lettres_x(gfx::Image& surface, bool moment_en_bas) const;

    // The deformed graph's frame: the beam's axis, its start and its length (HR).
    struct Repere {
        int ox, oy, P;
    };
    Repere _repere_deforme() const;
    // The distributed load's band while it is on, the beam, the arrows; then
    // fleche from the deflection samples, and the scale it sets: 10 mm, or
    // the largest deflection above it, lies at 45 % of the graph's height.
    double _draw_poutre_chargee(gfx::Image& hr, const Repere& r, const mechanics::Deformees& d);
    // The deflection samples as HR points: a deflection of dm lies at 45 % of the graph's height.
    std::vector<gfx::Point> _points_deformee(const Repere& r, const std::vector<double>& v, double dm) const;
    // A deflection's marker: dashes from the axis down to its curve's deepest
    // point (no deeper than the graph), under its first largest sample.
    void _draw_repere(gfx::Image& img, const Repere& r, const std::vector<double>& v,
                      const std::vector<gfx::Point>& pts, Couleur couleur) const;
    // The beam's deflection: its round-ended curve, its marker, the axis triad.
    void _draw_deformee(gfx::Image& img, const Repere& r, const std::vector<double>& v, double dm) const;

    // The 201 samples of a zone table along the beam.
    Courbe _courbe(const mechanics::TableFormules& t, mechanics::Indice i) const;
    // The shear diagram's extreme: a negative one always gets its line, on the
    // right; a positive one only below the floor, on the left.
    static void _ligne_extreme_ty(Diagramme& d, double y_ext, double plancher);

private:
    const char* nom_option;
};

}  // namespace scenes
