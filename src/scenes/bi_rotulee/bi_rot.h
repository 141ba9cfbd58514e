// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pinned-pinned beam ("Bi-Rotulée"): a pin at the left end, a sliding
// support at the right end, two point loads and a distributed load that can
// be switched on and off, and a detail mode that splits the curves by load.
#include "mechanics/bi_rot_model.h"
#include "scenes/commun/scene_deux_appuis.h"

namespace scenes {

class Bi_rot : public SceneDeuxAppuis {
public:
    static constexpr double Y_PLANCHER_TY = 4000;        // N
    static constexpr double Y_PLANCHER_MFZ = 1'500'000;  // N·mm

    explicit Bi_rot(const Contexte& contexte);
    std::vector<LigneLecture> _valeurs(double x) const override;

    // What a frame samples from the record.
    struct Courbes {
        mechanics::Deformees deformee;
        Courbe Ty, Ty_1, Ty_12, Mfz, Mfz_1, Mfz_12;  // total, load 1 alone, loads 1 and 2
    };
    Courbes calculer() const;

    bool& detail_actif = option_actif;
    const gfx::Rect& rect_detail_act = disposition.rect_option;
    gfx::Image _img_pivot, _img_gliss;
    mechanics::FormulesEfforts formule_Ty_Mfz;
    mechanics::FormulesDeformee formule_def;
    mechanics::TableFormules zones_total, zones_effort_1, zones_efforts_12;

protected:
    void _calculer(Resultats& r) const override;
    void _draw_appuis(gfx::Image& surface) const override;
    // The stack's colours: load 1, then what load 2 and the distributed load add.
    Legende _legende() const override {
        Legende l{{{core::palette::CHARGE_1, "Effort 1"}}, ""};
        if (effort2_actif) l.couleurs.push_back({core::palette::CHARGE_2, "+ Effort 2"});
        if (effort_rep_actif) l.couleurs.push_back({core::palette::COURBE, "+ Effort réparti"});
        return l;
    }

private:
    // Outside detail mode, the total. In detail mode the curves stack: load 1
    // in red, loads 1 and 2 in green while load 2 is on, all three in blue
    // while the distributed load is on, the widest drawn first.
    std::vector<CourbeTracee> _courbes(Courbe total, Courbe c12, Courbe c1, Couleur zone_1) const;
};

}  // namespace scenes
