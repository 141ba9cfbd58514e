// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/section_controls.h"

#include <algorithm>
#include <cmath>

#include "core/config.h"
#include "core/langue.h"
#include "scenes/commun/scene_base.h"

namespace scenes {
namespace {

// A dimension slider: its key, label, bounds and initial value.
struct DimensionSlider {
    // The key under which the slider is stored, shared by _sliders_par_section, slider() and the
    // scene's layout.
    const char* cle;
    const char* label;
    // In millimetres, the unit every one of these sliders is given.
    double min, max, init;
};

// Each shape's button picture.
const char* image_forme(mechanics::IdForme f) {
    // The hollow circle leaves the switch to reach the final return, so the function yields a
    // picture name on every path.
    switch (f) {
        case mechanics::IdForme::RectPlein: return "tube_carre.png";
        case mechanics::IdForme::RectCreux: return "tube_carre_creux.png";
        case mechanics::IdForme::I: return "poutre_I.png";
        case mechanics::IdForme::CerclePlein: return "section_tube.png";
        case mechanics::IdForme::CercleCreux: break;
    }
    return "section_tube_creux.png";
}

// Half to even, as the record takes whole millimetres.
double arrondi_pair(double v) { return std::nearbyint(v); }

}  // namespace

SectionControls::SectionControls(Variante v) : variante(v) {
    using mechanics::IdForme;
    const bool console = v == Variante::Console;
    const double Ls = 235 * core::u();
    // One order on every page: the rectangles, the circles, the I.
    formes = console ? std::vector{IdForme::RectPlein, IdForme::RectCreux, IdForme::CerclePlein, IdForme::CercleCreux,
                                   IdForme::I}
                     : std::vector{IdForme::RectPlein, IdForme::RectCreux, IdForme::CercleCreux, IdForme::I};
    // The starting shape must be one of formes, otherwise no button would begin active.
    const IdForme actif = console ? IdForme::RectPlein : IdForme::RectCreux;
    const double cote = core::settings().HAUTEUR_BOUTON;
    // Built in the order of formes: forme() and bouton() pair the two lists by index. The null
    // positions are placeholders for the scene's layout.
    for (const IdForme f : formes)
        boutons_section.push_back(std::make_unique<widgets::Bouton>(
            mechanics::cle(f), gfx::PointF{0, 0}, gfx::PointF{cote, cote}, _groupe_section,
            core::resource_path(std::string("./Logo_illustrations/") + image_forme(f)), f == actif));

    // The thickness bounds are the caps of the initial dimensions; appliquer()
    // keeps them following the section every frame.
    const std::vector<DimensionSlider> dimensions =
        console ? std::vector<DimensionSlider>{{"hauteur", N_("Hauteur"), 10, 200, 100},
                                          {"largeur", N_("Largeur"), 10, 200, 50},
                                          {"epaisseur", N_("Épaisseur"), 1, 25, 10},
                                          {"diametre", N_("Diamètre"), 10, 200, 50},
                                          {"epaisseur_cercle", N_("Épaisseur"), 1, 25, 10}}
                : std::vector<DimensionSlider>{{"longueur", N_("Longueur"), 100, 5000, 1000},
                                          {"hauteur", N_("Hauteur"), 10, 500, 200},
                                          {"largeur", N_("Largeur"), 10, 500, 100},
                                          {"epaisseur", N_("Épaisseur"), 1, 50, 10},
                                          {"diametre", N_("Diamètre"), 10, 200, 75},
                                          {"epaisseur_cercle", N_("Épaisseur"), 1, 37, 10}};
    // All the sliders of the variant are created, whatever the shape shown, because appliquer()
    // reads both the rectangle's and the circle's on each call.
    for (const DimensionSlider& s : dimensions)
        _tous_sliders_section[s.cle] =
            std::make_unique<widgets::Curseur>(widgets::DescriptionCurseur{s.label, s.min, s.max, s.init, {}, "mm"},
                                               gfx::PointF{0, 0}, Ls);

    // Each list gives the keys shown for a shape, and its order is the one _sliders_actifs()
    // returns. The cantilever has no length here, since its scene owns that slider.
    if (console) {
        _sliders_par_section = {{IdForme::RectPlein, {"hauteur", "largeur"}},
                                {IdForme::RectCreux, {"hauteur", "largeur", "epaisseur"}},
                                {IdForme::I, {"hauteur", "largeur", "epaisseur"}},
                                {IdForme::CerclePlein, {"diametre"}},
                                {IdForme::CercleCreux, {"diametre", "epaisseur_cercle"}}};
        // One button per entry of materiaux(), in its order, which materiau() and choisir() rely
        // on. Position and size stay null until the scene sets them.
        for (const mechanics::DescriptionMateriau& m : mechanics::materiaux())
            boutons_materiau.push_back(std::make_unique<widgets::Bouton>(
                m.nom, gfx::PointF{0, 0}, gfx::PointF{0, 0}, _groupe_mat, "", m.id == mechanics::IdMateriau::Acier));
    } else {
        _sliders_par_section = {{IdForme::RectPlein, {"longueur", "hauteur", "largeur"}},
                                {IdForme::RectCreux, {"longueur", "hauteur", "largeur", "epaisseur"}},
                                {IdForme::I, {"longueur", "hauteur", "largeur", "epaisseur"}},
                                {IdForme::CercleCreux, {"longueur", "diametre", "epaisseur_cercle"}}};
    }
    // The links refer to sliders held by pointer in the map, so they must be made after the loop
    // above has filled it; slider() throws on a missing key.
    lien_hauteur = std::make_unique<widgets::LienProportionnel>(slider("hauteur"), std::vector{&slider("largeur")});
    lien_largeur = std::make_unique<widgets::LienProportionnel>(slider("largeur"), std::vector{&slider("hauteur")});
}

// The buttons' own flags are the only record of the choice. With none active, the first shape
// offered stands in, so callers always get a shape they can use.
mechanics::IdForme SectionControls::forme() const {
    for (std::size_t i = 0; i < boutons_section.size(); ++i)
        if (boutons_section[i]->actif) return formes[i];
    return formes.front();
}

// The button's index is also the material's index in materiaux(). Without material buttons the
// loop does not run and the result is empty.
std::optional<mechanics::IdMateriau> SectionControls::materiau() const {
    for (std::size_t i = 0; i < boutons_materiau.size(); ++i)
        if (boutons_materiau[i]->actif) return mechanics::materiaux()[i].id;
    return std::nullopt;
}

// The button stays owned by the controls; the caller only borrows the pointer.
widgets::Bouton* SectionControls::bouton(mechanics::IdForme f) const {
    for (std::size_t i = 0; i < boutons_section.size(); ++i)
        if (formes[i] == f) return boutons_section[i].get();
    return nullptr;
}

// Acts on the button rather than on a stored value, so forme() has nothing else to keep in step.
void SectionControls::choisir(mechanics::IdForme f) {
    if (widgets::Bouton* b = bouton(f)) b->_activer();
}

void SectionControls::choisir(mechanics::IdMateriau m) {
    for (std::size_t i = 0; i < boutons_materiau.size(); ++i)
        if (mechanics::materiaux()[i].id == m) boutons_materiau[i]->_activer();
}

// Looks up the active shape's keys and returns borrowed pointers in table order. A shape without
// an entry gives an empty list, while a listed key without its slider would throw.
std::vector<widgets::Curseur*> SectionControls::_sliders_actifs() const {
    std::vector<widgets::Curseur*> out;
    auto it = _sliders_par_section.find(forme());
    if (it == _sliders_par_section.end()) return out;
    for (const std::string& cle : it->second) out.push_back(_tous_sliders_section.at(cle).get());
    return out;
}

std::vector<widgets::Curseur*> SectionControls::sliders_en_lecture() const {
    std::vector<widgets::Curseur*> v = _sliders_actifs();
    // Compares the positions given by the scene, so it is meaningful only once the layout is
    // applied. Sliders at the same place keep their table order.
    std::stable_sort(v.begin(), v.end(), [](const widgets::Curseur* a, const widgets::Curseur* b) {
        return a->pos.y != b->pos.y ? a->pos.y < b->pos.y : a->pos.x < b->pos.x;
    });
    return v;
}

// Recognises the slider by address, not by key: only the height and the width lead a link, and the
// others get an empty list.
std::vector<widgets::LienProportionnel*> SectionControls::liens_de(const widgets::Curseur& s) const {
    if (&s == lien_hauteur->meneur) return {lien_hauteur.get()};
    if (&s == lien_largeur->meneur) return {lien_largeur.get()};
    return {};
}

// Changes the sliders as well as the record: caps come first, then the clamped values are copied.
// A thickness lowered by a shrinking section does not come back when the section grows again.
void SectionControls::appliquer(mechanics::Dimensions& d) {
    const bool arrondir = variante == Variante::Console;
    widgets::Curseur& h = slider("hauteur");
    widgets::Curseur& b = slider("largeur");
    widgets::Curseur& e = slider("epaisseur");
    widgets::Curseur& D = slider("diametre");
    widgets::Curseur& ec = slider("epaisseur_cercle");

    // Two walls must fit in the smaller side: 85 by 45 gives 22.5, so a cap of 22. With both sides
    // at least 10, the cap stays at 5 or more, above the slider's minimum of 1.
    e.val_max = std::floor(std::min(h.valeur, b.valeur) / 2);
    e.valeur = std::min(e.valeur, e.val_max);
    // Rounded before the cap is taken, so the cap matches the recorded diameter: 49.6 is recorded
    // as 50 and allows 25, where the raw value would allow 24.
    const double D_record = arrondir ? arrondi_pair(D.valeur) : D.valeur;
    ec.val_max = std::floor(D_record / 2);
    ec.valeur = std::min(ec.valeur, ec.val_max);

    d.h = h.valeur;
    d.b = b.valeur;
    // Rounding cannot push the thickness over its cap, because the cap is itself a whole number.
    d.e = arrondir ? arrondi_pair(e.valeur) : e.valeur;
    d.D = D_record;
    d.e_c = arrondir ? arrondi_pair(ec.valeur) : ec.valeur;
}

void SectionControls::handle_boutons(const SDL_Event& e) {
    for (auto& b : boutons_section) b->handle_event(e);
    for (auto& b : boutons_materiau) b->handle_event(e);
}

void SectionControls::handle_ratio_dimensions(const SDL_Event& e) {
    lien_hauteur->handle_event(e);
    lien_largeur->handle_event(e);
}

void SectionControls::draw_boutons(gfx::Image& surface) const {
    for (const auto& b : boutons_section) b->draw(surface);
}

// Hidden sliders are skipped but keep their values, which return with their shape.
void SectionControls::draw_sliders(gfx::Image& surface) const {
    for (const widgets::Curseur* s : _sliders_actifs()) s->draw(surface);
}

void SectionControls::draw_materiaux(gfx::Image& surface) const {
    for (const auto& b : boutons_materiau) b->draw(surface);
}

const char* SectionControls::nom_forme(mechanics::IdForme f) {
    switch (f) {
        case mechanics::IdForme::RectPlein: return N_("rectangle plein");
        case mechanics::IdForme::RectCreux: return N_("rectangle creux");
        case mechanics::IdForme::I: return N_("profilé en I");
        case mechanics::IdForme::CerclePlein: return N_("rond plein");
        case mechanics::IdForme::CercleCreux: break;
    }
    return N_("tube rond");
}

}  // namespace scenes
