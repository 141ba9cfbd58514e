#pragma once
// The beam clamped at both ends ("Bi-Encastrée"), with the same loads as the
// pinned-pinned beam, and a comparison mode that draws that beam in red under
// the same loads, on common scales.
#include "mechanics/bi_enc_model.h"
#include "scenes/scene_deux_appuis.h"

namespace scenes {

class Bi_enc : public SceneDeuxAppuis {
public:
    static constexpr double Y_PLANCHER_TY = 2000;      // N
    static constexpr double Y_PLANCHER_MFZ = 500'000;  // N·mm

    explicit Bi_enc(widgets::Navigator& manager);

    void draw(gfx::Image& surface) override;

    // What a frame samples from the record, once, before anything is drawn,
    // so that every box shows this frame's values; the comparison only in
    // comparison mode.
    struct Courbes {
        mechanics::Deformees deformee, deformee_bi_rot;
        Courbe Ty, Mfz, Ty_bi_rot, Mfz_bi_rot;
    };
    Courbes calculer() const;

    bool& comp_actif = option_actif;
    const gfx::Rect& rect_comp = rect_option;
    Encart encart_contrainte_compa, encart_fleche_compa;
    gfx::Image _img_enc, _img_enc_flip;
    mechanics::TableFormules formule_Ty_Mfz, formule_Ty_Mfz_bi_rot;
    mechanics::FormulesDeformee formule_def, formule_def_bi_rot;
    double fleche_bi_rot = 0, Mfz_max_bi_rot = 0;

private:
    void _draw_graphe_deforme(gfx::Image& surface, const Courbes& c);
    void _draw_graphe_torseur_1(gfx::Image& surface, const Courbes& c) const;
    void _draw_graphe_torseur_2(gfx::Image& surface, const Courbes& c) const;
};

}  // namespace scenes
