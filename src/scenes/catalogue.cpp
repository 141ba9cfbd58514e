// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/catalogue.h"

#include <stdexcept>

#include "core/langue.h"
#include "scenes/accueil/page_accueil.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/section/section.h"

namespace scenes {
namespace {

// Holds the fixed table of pages and derives from it the menu tiles, the scenes and the states
// each tool draws. A row pairs a factory with its modes and, for the beam cases, a description;
// the ScenePoutre rows share one class and differ by that description, which contexte passes to
// the constructor. A mode's function runs on the finished scene and changes its members directly.
// CasDessine keeps pointers into the table, which stay valid because the table is a constant
// static that lives until the program ends.
template <class S>
std::unique_ptr<Scene> fabriquer(const Contexte& c) {
    // The result converts to a pointer to Scene, so every instantiation has the one signature that
    // EntreeCatalogue::fabrique can hold.
    return std::make_unique<S>(c);
}

// Every load on, the third toggle as given.
template <bool option>
void toutes_charges(Scene& s) {
    // A cast to a reference throws std::bad_cast when a row pairs this function with another class
    // of scene.
    auto& d = dynamic_cast<ScenePoutre&>(s);
    for (ScenePoutre::Charge& c : d.charges) c.actif = true;
    // The row's description decides what this toggle is: the detail of the forces for BI_ROT, the
    // comparison for BI_ENC and AU_CHOIX.
    d.option_actif = option;
}

namespace palette = core::palette;
using mechanics::TypeAppui;

// The loads of the two-support cases: two point loads, the second behind its
// toggle, and a uniform load behind its own.
std::vector<ChargeDecrite> charges_deux_appuis() {
    using T = ChargeDecrite::Type;
    const auto curseur = [](const char* nom, double depart, std::optional<double> ratio, const char* unite) {
        return widgets::DescriptionCurseur{nom, 0, 5000, depart, ratio, unite};
    };
    // Modes reach a scene's loads by position, and continue_ takes index 2 for the uniform load:
    // keep this order.
    return {
        {T::Ponctuelle, N_("Effort 1"), false, curseur(N_("Position"), 500, 0.5, "mm"),
         curseur(N_("Intensité"), 2000, {}, "N"), palette::CHARGE_1, 4, palette::CHARGE_1, palette::ZONE_CHARGE_1,
         palette::ZONE_CHARGE_1, N_("Effort 1"), N_("Effort 1"), "F1", Motif::Points},
        {T::Ponctuelle, N_("Effort 2"), true, curseur(N_("Position"), 250, 0.25, "mm"),
         curseur(N_("Intensité"), 1500, {}, "N"), palette::CHARGE_2, 4, palette::CHARGE_2, palette::ZONE_CHARGE_2,
         palette::ZONE_CHARGE_2, N_("+ Effort 2"), N_("Effort 2"), "F2", Motif::Tirets},
        {T::Uniforme, N_("Effort réparti"), true, {}, curseur(N_("Résultante"), 2500, {}, "N"),
         palette::COURBE, 3, palette::COURBE, palette::ZONE_BLEUE, palette::ZONE_BLEUE,
         N_("+ Effort réparti"), N_("Réparti"), "Q"},
    };
}

// Must stay above BI_ROT and BI_ENC: constants of one file are initialised in the order they are
// written, and both read this one.
const std::vector<AppuiDecrit> APPUIS_BI_ROT{{TypeAppui::Rotule, 0}, {TypeAppui::AppuiSimple, 1}};

using Presentation = DescriptionCas::Presentation;
using Zero = Diagramme::Zero;

// A clamp at the left end, a point load, a choice of material.
const DescriptionCas CONSOLE{
    .presentation = Presentation::Console,
    .nom = N_("Encastrée"),
    .appuis = {{TypeAppui::Encastrement, 0}},
    .charges = {{ChargeDecrite::Type::Ponctuelle, nullptr, false, {N_("Position"), 0, 5000, 2500, 0.8, "mm"},
                 {N_("Intensité"), 0, 1000, 500, {}, "N"}, palette::CHARGE_1, 4, palette::CHARGE_1, palette::ZONE_BLEUE,
                 palette::ZONE_BLEUE, N_("Effort"), N_("Effort"), "F"}},
    .diagrammes = {Zero::Haut, Zero::Haut, 750, 2'500'000, false, true, 17},
    .longueur = widgets::DescriptionCurseur{N_("Longueur poutre"), 100, 5000, 2500, {}, "mm"},
};

const DescriptionCas BI_ROT{
    .nom = N_("Bi-Rotulée"),
    .appuis = APPUIS_BI_ROT,
    .charges = charges_deux_appuis(),
    .option = DescriptionCas::Option::Detail,
    .titre_option = N_("Détail des efforts"),
    .diagrammes = {Zero::Milieu, Zero::Bas, 4000, 1'500'000, true, false, 3},
};

// Compared with the very supports of BI_ROT, under the same loads, so the two beams differ by
// their ends alone.
const DescriptionCas BI_ENC{
    .nom = N_("Bi-Encastrée"),
    .appuis = {{TypeAppui::Encastrement, 0}, {TypeAppui::Encastrement, 1}},
    .charges = charges_deux_appuis(),
    .option = DescriptionCas::Option::Comparaison,
    .titre_option = N_("Comparaison bi-rotulé"),
    .comparaison = ComparaisonDecrite{APPUIS_BI_ROT, N_("Bi-Rotulée"), N_("Bi-Rotulée")},
    .diagrammes = {Zero::Milieu, Zero::Milieu, 2000, 500'000, true, false, 3},
};

// The class sets the supports: at start a propped cantilever (a clamp at 0,
// a roller at L), a third support behind its toggle; the comparison makes
// every support a pin where it stands.
const DescriptionCas AU_CHOIX{
    .nom = N_("Appuis au choix"),
    .appuis = {},
    .charges = charges_deux_appuis(),
    .option = DescriptionCas::Option::Comparaison,
    .titre_option = N_("Comparaison rotules"),
    .comparaison = ComparaisonDecrite{{}, N_("Rotules"), N_("Rotules"), true},
    .diagrammes = {Zero::Milieu, Zero::Milieu, 2000, 500'000, true, false, 3},
    .appuis_reglables = {{TypeAppui::Encastrement, 0, false},
                         {TypeAppui::AppuiSimple, 1, false},
                         {TypeAppui::AppuiSimple, 0.5, true}},
    .titre_detail = N_("Détail des efforts"),
};

// A continuous beam: the third support on at mid-span, every support a pin or a roller.
void continue_(Scene& s) {
    auto& p = dynamic_cast<ScenePoutre&>(s);
    // Index 0 is the clamp of AU_CHOIX, made a pin here; index 2 is the support at 0.5 that starts
    // behind its toggle.
    p.choix_appuis->reglages[0]->choisir(TypeAppui::Rotule);
    p.choix_appuis->reglages[2]->actif = true;
    // The second point load is left as it starts; only the uniform one is turned on.
    p.charges[2].actif = true;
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
    // Zero means "not given", so this function cannot put a slider at 0; section_etat can. The
    // mode "au-dela" passes N = 0 to leave N alone and still reach L1: x = 2200 then lies beyond
    // L1 = 1500.
    if (x) v.slider_position_x->valeur = x;
    if (N) v.slider_en_int->valeur = N;
    if (L1) v.slider_et_pos->valeur = L1;
}

// A section's state as a user types it: the length, x, L1, T, N, H and B.
template <int L, int x, int L1, int T, int N, int H, int B, bool totale = false>
void section_etat(Scene& s) {
    auto& v = dynamic_cast<Section&>(s);
    v.slider_longueur->valeur = L;
    // Runs between the length and the positions, so that x and L1 are written on a scene already
    // updated for its new length, as with L1 = 5000 on a length of 5000.
    v.update();
    v.slider_position_x->valeur = x;
    v.slider_et_pos->valeur = L1;
    v.slider_et_int->valeur = T;
    v.slider_en_int->valeur = N;
    v.slider_hauteur->valeur = H;
    v.slider_largeur->valeur = B;
    // Written even when false, unlike the parabolic toggle, which this function leaves as it
    // starts.
    v.totale_actif = totale;
}

void tube_rond(Scene& s) {
    auto& c = dynamic_cast<ScenePoutre&>(s);
    c.section.choisir(mechanics::IdForme::CercleCreux);
    c.charges[0].intensite->valeur = 2000;
}

// The usages are bits: 1 | 2 | 4 gives 7, and cas_dessines tests them with a mask.
constexpr unsigned TOUT = Mode::Capture | Mode::Banc | Mode::Documentation;
const Mode DEPART{"", TOUT, nullptr};
// For the two-support rows, whose benches draw loaded states such as "charges" or "continue"
// instead of the start.
const Mode DEPART_SANS_BANC{"", Mode::Capture | Mode::Documentation, nullptr};

}  // namespace

const std::vector<EntreeCatalogue>& catalogue() {
    // Built on the first call, from the constants above; call it only once static initialisation
    // is over, or they may not exist yet. The order of the rows is that of the tiles and of the
    // drawn cases.
    static const std::vector<EntreeCatalogue> c{
        {IdScene::Accueil, "accueil", "", "", 0, fabriquer<PageAccueil>, {DEPART}},
        {IdScene::Section, "section", N_("Section"), "section.png", 0, fabriquer<Section>,
         {DEPART,
          {"x-1200", Mode::Documentation, section_x_1200},
          {"au-dela", Mode::Capture, section_affichage<false, false, 2200, 0, 1500>},
          {"totale", Mode::Capture, section_affichage<true, false>},
          {"tendue", Mode::Capture, section_affichage<true, false, 2400, 10000>},
          {"parabolique", Mode::Capture, section_affichage<false, true>},
          {"totale-parabolique", TOUT, section_affichage<true, true, 1200, 10000>},
          // Stresses of a few kPa; shear far under bending; a pushing N and
          // an upward T, compression dominant.
          {"petites", Mode::Capture, section_etat<2500, 1100, 1200, 1000, 1000, 400, 200>},
          {"cisaillement-faible", Mode::Capture, section_etat<5000, 0, 5000, 5000, 10000, 500, 500>},
          {"comprimee", Mode::Capture | Mode::Documentation, section_etat<2500, 2300, 2500, -2000, -10000, 400, 200, true>}}},
        {IdScene::Console, "consol", N_("Encastrée"), "poutre_console.png", 0, fabriquer<ScenePoutre>,
         {DEPART, {"tube-rond", Mode::Documentation, tube_rond}}, &CONSOLE},
        {IdScene::BiRot, "bi_rot", N_("Bi-Rotulée"), "logo_bi_rot.png", -16, fabriquer<ScenePoutre>,
         {DEPART_SANS_BANC, {"charges", Mode::Banc, toutes_charges<false>}, {"detail", TOUT, toutes_charges<true>}},
         &BI_ROT},
        {IdScene::BiEnc, "bi_enc", N_("Bi-Encastrée"), "bi_encastree.png", -9, fabriquer<ScenePoutre>,
         {DEPART_SANS_BANC, {"charges", Mode::Banc, toutes_charges<false>}, {"comparaison", TOUT, toutes_charges<true>}},
         &BI_ENC},
        {IdScene::AuChoix, "appuis", N_("Appuis au choix"), "appuis_au_choix.png", -14, fabriquer<ScenePoutre>,
         {DEPART_SANS_BANC, {"continue", TOUT, continue_}, {"comparaison", Mode::Capture, toutes_charges<true>}},
         &AU_CHOIX},
    };
    return c;
}

const EntreeCatalogue& entree(IdScene id) {
    for (const EntreeCatalogue& e : catalogue())
        if (e.id == id) return e;
    // Reached only when an IdScene value has no row in the table.
    throw std::logic_error("scène absente du catalogue");
}

const char* cle_accueil() { return entree(IdScene::Accueil).cle; }

widgets::Carte carte() {
    widgets::Carte c{{}, cle_accueil()};
    // The six rows give five tiles, the home page being skipped.
    for (const EntreeCatalogue& e : catalogue())
        if (e.id != IdScene::Accueil) c.tuiles.push_back({e.titre, e.cle, e.image_tuile, e.decalage_image});
    return c;
}

Contexte contexte(const EntreeCatalogue& e, widgets::Navigator& nav) {
    // The description is null for the home page and the section, whose rows leave it out.
    return Contexte{nav, carte(), e.cle, e.description};
}

std::unique_ptr<Scene> construire(const EntreeCatalogue& e, widgets::Navigator& nav) {
    // The context is a temporary that ends with this statement: a scene must copy what it keeps of
    // it.
    return e.fabrique(contexte(e, nav));
}

std::unique_ptr<Scene> CasDessine::construire(widgets::Navigator& nav) const {
    // The qualifier is needed: inside the member, a plain construire would find the member itself,
    // which takes one argument. Likewise entree is here the row pointer, not the lookup function.
    std::unique_ptr<Scene> s = scenes::construire(*entree, nav);
    if (mode->regler) mode->regler(*s);
    return s;
}

std::vector<CasDessine> cas_dessines(Mode::Usage usage) {
    std::vector<CasDessine> v;
    // Both loops go by reference because the addresses of the row and the mode are kept; copies
    // would leave them dangling. For Banc, the BiRot row gives "bi_rot-charges" and
    // "bi_rot-detail" but no plain "bi_rot".
    for (const EntreeCatalogue& e : catalogue())
        for (const Mode& m : e.modes)
            if (m.usages & usage) v.push_back({m.nom.empty() ? e.cle : std::string(e.cle) + "-" + m.nom, &e, &m});
    return v;
}

}  // namespace scenes
