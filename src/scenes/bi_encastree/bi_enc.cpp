#include "scenes/bi_encastree/bi_enc.h"

#include <cmath>

#include "core/cles_scenes.h"
#include "gfx/number_format.h"
#include "mechanics/bi_rot_model.h"
#include "widgets/illustration.h"

namespace scenes {

Bi_enc::Bi_enc(widgets::Navigator& manager_)
    : SceneDeuxAppuis(manager_, core::CLE_BI_ENC, "Comparaison bi-rotulé") {
    const double M = core::marge(), u = core::u();
    // The comparison's boxes stand under the first two.
    encart_contrainte_compa = encart_contrainte;
    encart_contrainte_compa.rect.y = int(rect_graphe_deforme.y + 2 * M + 35 * u);
    encart_fleche_compa = encart_fleche;
    encart_fleche_compa.rect.y = encart_contrainte_compa.rect.y;

    _img_enc = widgets::load_illustration("encastrement.png");
    _img_enc_flip = gfx::flip(_img_enc, true, true);
    // The same loads on a pinned-pinned beam: that beam's own formulas.
    formule_Ty_Mfz = mechanics::zones(mechanics::bi_enc::formule_Ty_Mfz(params), mechanics::Part::Total);
    formule_def = mechanics::bi_enc::formule_def(params);
    formule_Ty_Mfz_bi_rot = mechanics::zones(mechanics::bi_rot::formule_Ty_Mfz(params), mechanics::Part::Total);
    formule_def_bi_rot = mechanics::bi_rot::formule_def(params);
    update();
}

Bi_enc::Courbes Bi_enc::calculer() const {
    const mechanics::Chargement& c = params.charges;
    const auto courbe = [this](const mechanics::TableFormules& t, mechanics::Indice i) { return _courbe(t, i); };
    Courbes k;
    k.deformee = mechanics::deformees(formule_def, c);
    k.Ty = courbe(formule_Ty_Mfz, mechanics::Indice::Ty);
    k.Mfz = courbe(formule_Ty_Mfz, mechanics::Indice::Mfz);
    if (comp_actif) {
        k.deformee_bi_rot = mechanics::deformees(formule_def_bi_rot, c);
        k.Ty_bi_rot = courbe(formule_Ty_Mfz_bi_rot, mechanics::Indice::Ty);
        k.Mfz_bi_rot = courbe(formule_Ty_Mfz_bi_rot, mechanics::Indice::Mfz);
    }
    return k;
}

void Bi_enc::draw(gfx::Image& surface) {
    _draw_fond(surface);
    const Courbes k = calculer();
    // This frame's moments, before the stress boxes show them.
    Mfz_max = std::abs(k.Mfz.y[mechanics::indice_extreme(k.Mfz.y)]);
    if (comp_actif) Mfz_max_bi_rot = k.Mfz_bi_rot.y[mechanics::indice_extreme(k.Mfz_bi_rot.y)];

    _draw_zone(surface, rect_graphe_deforme);
    _draw_graphe_deforme(surface, k);
    const std::string forme = section.forme();
    const auto sigma = [&](double M) {
        const double s = mechanics::contrainte_max(M, forme, params.dims, params.Igz);
        return "Sigma max: " + gfx::generale(gfx::arrondi(s, 4), 4) + " MPa";
    };
    const auto texte_fleche = [](double f) { return "Flèche : " + gfx::generale(gfx::arrondi(f, 2), 3) + " mm"; };
    _draw_encart(surface, encart_contrainte, sigma(Mfz_max));
    _draw_encart(surface, encart_fleche, texte_fleche(fleche));
    if (comp_actif) {
        _draw_encart(surface, encart_contrainte_compa, sigma(Mfz_max_bi_rot), C_COURBE_COMPA);
        _draw_encart(surface, encart_fleche_compa, texte_fleche(fleche_bi_rot), C_COURBE_COMPA);
    }

    _draw_panneau_torseurs(surface, torseurs);
    _draw_graphe_torseur_1(surface, k);
    _draw_graphe_torseur_2(surface, k);
    _draw_commandes(surface);
    _draw_params(surface);
    _draw_lettres_x(surface, false);
}

}  // namespace scenes
