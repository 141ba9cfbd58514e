// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/catalogue.h"

#include <stdexcept>

#include "scenes/accueil/page_accueil.h"
#include "scenes/bi_encastree/bi_enc.h"
#include "scenes/bi_rotulee/bi_rot.h"
#include "scenes/console/console.h"
#include "scenes/section/section.h"

namespace scenes {
namespace {

template <class S>
std::unique_ptr<Scene> fabriquer(const Contexte& c) {
    return std::make_unique<S>(c);
}

// Load 2 and the distributed load on, the third toggle as given.
template <bool option>
void toutes_charges(Scene& s) {
    auto& d = dynamic_cast<SceneDeuxAppuis&>(s);
    d.effort2_actif = d.effort_rep_actif = true;
    d.option_actif = option;
}

void section_x_1200(Scene& s) {
    auto& x = dynamic_cast<Section&>(s);
    x.slider_position_x->valeur = 1200;
    x.slider_en_int->valeur = 10000;
}

// The combined normal stress and the parabolic shear, as given; the
// section where given (0: left where it starts), and N.
template <bool totale, bool parabolique, int x = 0, int N = 0, int L1 = 0>
void section_affichage(Scene& s) {
    auto& v = dynamic_cast<Section&>(s);
    v.totale_actif = totale;
    v.parabolique_actif = parabolique;
    if (x) v.slider_position_x->valeur = x;
    if (N) v.slider_en_int->valeur = N;
    if (L1) v.slider_et_pos->valeur = L1;
}

void tube_rond(Scene& s) {
    auto& c = dynamic_cast<Console&>(s);
    c.section.choisir(mechanics::IdForme::CercleCreux);
    c.slider_intensite->valeur = 2000;
}

constexpr unsigned TOUT = Mode::Capture | Mode::Banc | Mode::Documentation;
const Mode DEPART{"", TOUT, nullptr};
const Mode DEPART_SANS_BANC{"", Mode::Capture | Mode::Documentation, nullptr};

}  // namespace

const std::vector<EntreeCatalogue>& catalogue() {
    static const std::vector<EntreeCatalogue> c{
        {IdScene::Accueil, "accueil", "", "", 0, fabriquer<PageAccueil>, {DEPART}},
        {IdScene::Section, "section", "Section", "section.png", 0, fabriquer<Section>,
         {DEPART,
          {"x-1200", Mode::Documentation, section_x_1200},
          {"au-dela", Mode::Capture, section_affichage<false, false, 2200, 0, 1500>},
          {"totale", Mode::Capture, section_affichage<true, false>},
          {"tendue", Mode::Capture, section_affichage<true, false, 2400, 10000>},
          {"parabolique", Mode::Capture, section_affichage<false, true>},
          {"totale-parabolique", TOUT, section_affichage<true, true, 1200, 10000>}}},
        {IdScene::Console, "consol", "Encastrée", "poutre_console.png", 0, fabriquer<Console>,
         {DEPART, {"tube-rond", Mode::Documentation, tube_rond}}},
        {IdScene::BiRot, "bi_rot", "Bi-Rotulée", "logo_bi_rot.png", -16, fabriquer<Bi_rot>,
         {DEPART_SANS_BANC, {"charges", Mode::Banc, toutes_charges<false>}, {"detail", TOUT, toutes_charges<true>}}},
        {IdScene::BiEnc, "bi_enc", "Bi-Encastrée", "bi_encastree.png", -9, fabriquer<Bi_enc>,
         {DEPART_SANS_BANC, {"charges", Mode::Banc, toutes_charges<false>}, {"comparaison", TOUT, toutes_charges<true>}}},
    };
    return c;
}

const EntreeCatalogue& entree(IdScene id) {
    for (const EntreeCatalogue& e : catalogue())
        if (e.id == id) return e;
    throw std::logic_error("scène absente du catalogue");
}

const char* cle_accueil() { return entree(IdScene::Accueil).cle; }

widgets::Carte carte() {
    widgets::Carte c{{}, cle_accueil()};
    for (const EntreeCatalogue& e : catalogue())
        if (e.id != IdScene::Accueil) c.tuiles.push_back({e.titre, e.cle, e.image_tuile, e.decalage_image});
    return c;
}

std::unique_ptr<Scene> construire(const EntreeCatalogue& e, widgets::Navigator& nav) {
    return e.fabrique(Contexte{nav, carte(), e.cle});
}

std::unique_ptr<Scene> CasDessine::construire(widgets::Navigator& nav) const {
    std::unique_ptr<Scene> s = scenes::construire(*entree, nav);
    if (mode->regler) mode->regler(*s);
    return s;
}

std::vector<CasDessine> cas_dessines(Mode::Usage usage) {
    std::vector<CasDessine> v;
    for (const EntreeCatalogue& e : catalogue())
        for (const Mode& m : e.modes)
            if (m.usages & usage) v.push_back({m.nom.empty() ? e.cle : std::string(e.cle) + "-" + m.nom, &e, &m});
    return v;
}

}  // namespace scenes
