#pragma once
// The pinned-pinned beam ("Bi-Rotulée"): a pin at the left end, a sliding
// support at the right end, two point loads and a distributed load that can
// be switched on and off, and a detail mode that splits the curves by load.
#include "mechanics/bi_rot_model.h"
#include "scenes/scene_deux_appuis.h"

namespace scenes {

class Bi_rot : public SceneDeuxAppuis {
public:
    static constexpr double Y_PLANCHER_TY = 4000;        // N
    static constexpr double Y_PLANCHER_MFZ = 1'500'000;  // N·mm

    explicit Bi_rot(widgets::Navigator& manager);

    void draw(gfx::Image& surface) override;

    // What a frame samples from the record, once, before anything is drawn:
    // the stress box needs this frame's largest moment.
    struct Courbes {
        mechanics::Deformees deformee;
        Courbe Ty, Ty_1, Ty_12, Mfz, Mfz_1, Mfz_12;  // total, load 1 alone, loads 1 and 2
    };
    Courbes calculer() const;
    double contrainte() const;

    bool& detail_actif = option_actif;
    const gfx::Rect& rect_detail_act = rect_option;
    gfx::Image _img_pivot, _img_gliss;
    mechanics::FormulesEfforts formule_Ty_Mfz;
    mechanics::FormulesDeformee formule_def;
    mechanics::TableFormules zones_total, zones_effort_1, zones_efforts_12;

private:
    void _draw_graphe_deforme(gfx::Image& surface, const Courbes& c);
    void _draw_graphe_torseur_1(gfx::Image& surface, const Courbes& c) const;
    void _draw_graphe_torseur_2(gfx::Image& surface, const Courbes& c) const;
};

}  // namespace scenes
