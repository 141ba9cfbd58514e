#include "scenes/bi_rotulee/bi_rot.h"

#include <cmath>

#include "core/cles_scenes.h"
#include "gfx/number_format.h"
#include "widgets/illustration.h"

namespace scenes {

Bi_rot::Bi_rot(widgets::Navigator& manager_) : SceneDeuxAppuis(manager_, core::CLE_BI_ROT, "Détail des efforts") {
    _img_pivot = widgets::load_illustration("pivot.png");
    _img_gliss = widgets::load_illustration("lineaire.png");
    formule_Ty_Mfz = mechanics::bi_rot::formule_Ty_Mfz(params);
    formule_def = mechanics::bi_rot::formule_def(params);
    zones_total = mechanics::zones(formule_Ty_Mfz, mechanics::Part::Total);
    zones_effort_1 = mechanics::zones(formule_Ty_Mfz, mechanics::Part::Effort1);
    zones_efforts_12 = mechanics::zones(formule_Ty_Mfz, mechanics::Part::Efforts12);
    update();
}

Bi_rot::Courbes Bi_rot::calculer() const {
    const mechanics::Chargement& c = params.charges;
    const auto courbe = [this](const mechanics::TableFormules& t, mechanics::Indice i) { return _courbe(t, i); };
    Courbes k;
    k.deformee = mechanics::deformees(formule_def, c);
    k.Ty = courbe(zones_total, mechanics::Indice::Ty);
    k.Mfz = courbe(zones_total, mechanics::Indice::Mfz);
    if (detail_actif) {
        k.Ty_1 = courbe(zones_effort_1, mechanics::Indice::Ty);
        k.Ty_12 = courbe(zones_efforts_12, mechanics::Indice::Ty);
        k.Mfz_1 = courbe(zones_effort_1, mechanics::Indice::Mfz);
        k.Mfz_12 = courbe(zones_efforts_12, mechanics::Indice::Mfz);
    }
    return k;
}

double Bi_rot::contrainte() const {
    return mechanics::contrainte_max(Mfz_max, section.forme(), params.dims, params.Igz);
}

void Bi_rot::draw(gfx::Image& surface) {
    _draw_fond(surface);
    const Courbes k = calculer();
    // This frame's largest moment, before the stress box shows it.
    Mfz_max = std::abs(k.Mfz.y[mechanics::indice_extreme(k.Mfz.y)]);

    _draw_zone(surface, rect_graphe_deforme);
    _draw_graphe_deforme(surface, k);
    _draw_encart(surface, encart_contrainte, "Sigma max: " + gfx::generale(gfx::arrondi(contrainte(), 4), 4) + " MPa");
    _draw_encart(surface, encart_fleche, "Flèche : " + gfx::generale(gfx::arrondi(fleche, 2), 3) + " mm");

    _draw_panneau_torseurs(surface, torseurs);
    _draw_graphe_torseur_1(surface, k);
    _draw_graphe_torseur_2(surface, k);
    _draw_commandes(surface);
    _draw_params(surface);
    _draw_lettres_x(surface, true);
}

}  // namespace scenes
