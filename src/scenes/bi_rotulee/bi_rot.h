#pragma once
// The pinned-pinned beam ("Bi-Rotulée"): a pin at the left end, a sliding
// support at the right end, two point loads and a distributed load that can
// be switched on and off, and a detail mode that splits the curves by load.
#include <map>
#include <memory>

#include "mechanics/bi_rot_model.h"
#include "scenes/graphes.h"
#include "scenes/scene_cas_charge.h"
#include "scenes/section_controls.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace scenes {

class Bi_rot : public SceneCasCharge {
public:
    static constexpr double def_plancher = 10;           // mm
    static constexpr double Y_PLANCHER_TY = 4000;        // N
    static constexpr double Y_PLANCHER_MFZ = 1'500'000;  // N·mm
    // The beam stands this far (screen pixels at 1536) from each side of its graph.
    static constexpr double MARGE_G = 50;
    static constexpr Couleur C_GRISE = core::palette::GRIS_CADRE;  // a switched-off load

    explicit Bi_rot(widgets::Navigator& manager);

    void handle_event(const SDL_Event& event) override;
    void update() override;
    void draw(gfx::Image& surface) override;

    // What a frame samples from the record, once, before anything is drawn:
    // the stress box needs this frame's largest moment.
    struct Courbes {
        mechanics::Deformees deformee;
        Courbe Ty, Ty_1, Ty_12, Mfz, Mfz_1, Mfz_12;  // total, load 1 alone, loads 1 and 2
    };
    Courbes calculer() const;
    double contrainte() const;

    // The sliders in drawing order that hear events: load 1's, load 2's and
    // the distributed load's while they are on, then the shown beam sliders.
    std::vector<widgets::Curseur*> _sliders() const;
    widgets::Curseur& slider_longueur() const { return section.slider("longueur"); }

    gfx::Rect rect_graphe_deforme, rect_toggle_e2, rect_toggle_rep, rect_detail_act, rect_params, rect_igz_pos;
    Encart encart_contrainte, encart_fleche;
    PanneauTorseurs torseurs;
    int bas_graphe, zone_x;

    std::unique_ptr<widgets::Curseur> slider_e1_pos, slider_e1_int, slider_e2_pos, slider_e2_int, slider_rep_int;
    SectionControls section;
    // A Ctrl-drag of the length carries both loads, load 2 even while it is off.
    std::unique_ptr<widgets::LienProportionnel> lien_longueur;
    gfx::Image _img_pivot, _img_gliss;

    mechanics::ParamsPoutre params;
    std::map<std::string, mechanics::FormuleSection> formule_section;
    mechanics::FormulesEfforts formule_Ty_Mfz;
    mechanics::FormulesDeformee formule_def;
    mechanics::TableFormules zones_total, zones_effort_1, zones_efforts_12;
    bool effort2_actif = false, effort_rep_actif = false, detail_actif = false;
    double fleche = 0, Mfz_max = 0;

private:
    void _draw_commandes(gfx::Image& surface);
    void _draw_params(gfx::Image& surface) const;
    void _draw_graphe_deforme(gfx::Image& surface, const Courbes& c);
    void _draw_graphe_torseur_1(gfx::Image& surface, const Courbes& c) const;
    void _draw_graphe_torseur_2(gfx::Image& surface, const Courbes& c) const;
};

}  // namespace scenes
