// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The beam clamped at both ends ("Bi-Encastrée"), with the same loads as the
// pinned-pinned beam, and a comparison mode that draws that beam in red under
// the same loads, on common scales.
#include "mechanics/bi_enc_model.h"
#include "scenes/commun/scene_deux_appuis.h"

namespace scenes {

class Bi_enc : public SceneDeuxAppuis {
public:
    static constexpr double Y_PLANCHER_TY = 2000;      // N
    static constexpr double Y_PLANCHER_MFZ = 500'000;  // N·mm

    explicit Bi_enc(const Contexte& contexte);
    std::vector<LigneLecture> _valeurs(double x) const override;

    // What a frame samples from the record; the comparison only in comparison mode.
    struct Courbes {
        mechanics::Deformees deformee, deformee_bi_rot;
        Courbe Ty, Mfz, Ty_bi_rot, Mfz_bi_rot;
    };
    Courbes calculer() const;

    bool& comp_actif = option_actif;
    const gfx::Rect& rect_comp = disposition.rect_option;
    gfx::Image _img_enc, _img_enc_flip;
    mechanics::TableFormules formule_Ty_Mfz, formule_Ty_Mfz_bi_rot;
    mechanics::FormulesDeformee formule_def, formule_def_bi_rot;

protected:
    void _calculer(Resultats& r) const override;
    void _draw_appuis(gfx::Image& surface) const override;
    // The two beams in their colours, and how much more the pinned one
    // bears: its stress and its deflection over the clamped beam's.
    Legende _legende() const override;
    Couleur _couleur_effort_1() const override {
        return comp_actif ? core::palette::CHARGE_1_COMPA : core::palette::CHARGE_1;
    }
};

}  // namespace scenes
