// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/poutre/scene_poutre.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/langue.h"
#include "gfx/number_format.h"
#include "widgets/illustration.h"

namespace scenes {

namespace {
// A point load gets a position and an intensity slider; any other load is spread over the whole
// beam and has an intensity alone.
bool ponctuelle(const ChargeDecrite& c) { return c.type == ChargeDecrite::Type::Ponctuelle; }

// Every name an overlay shows for a control whose name is composed below: a
// support's group ("Appui " and its letter) and a slider after its support's
// or its load's title. They stay French in the code, since the lessons' files
// name the settings by them; listed whole here, the catalogue holds them and
// the font finds them where they are drawn.
[[maybe_unused]] constexpr const char* NOMS_COMPOSES[] = {
    N_("Appui A"),
    N_("Appui B"),
    N_("Appui C"),
    N_("Appui A — Position"),
    N_("Appui B — Position"),
    N_("Appui C — Position"),
    N_("Effort 1 — Position"),
    N_("Effort 1 — Intensité"),
    N_("Effort 2 — Position"),
    N_("Effort 2 — Intensité"),
    N_("Effort réparti — Résultante"),
};
}  // namespace

// Creates the controls at the places the layout gives, links the positions to the length, then
// runs a first update so that results exist before anything reads them. The body indexes the
// layout's rows by load and by support, so the layout must be built from the same description.
ScenePoutre::ScenePoutre(const Contexte& c, const DescriptionCas& description)
    : SceneCasCharge(c),
      section(description.presentation == DescriptionCas::Presentation::Console ? SectionControls::Variante::Console
                                                                                 : SectionControls::Variante::DeuxAppuis),
      disposition(disposition_poutre(core::settings(), description)),
      description_(description) {
    const DispositionPoutre& d = disposition;
    if (description.longueur) longueur = std::make_unique<widgets::Curseur>(*description.longueur, d.longueur, d.Ls);
    for (std::size_t i = 0; i < description.charges.size(); ++i) {
        const ChargeDecrite& cd = description.charges[i];
        const LigneCharge& l = d.lignes[i];
        Charge ch;
        // A load that has a toggle starts switched off; one without a toggle starts on, and no
        // toggle is offered for it.
        ch.actif = !cd.interrupteur;
        if (ponctuelle(cd)) {
            ch.position = std::make_unique<widgets::Curseur>(cd.position, l.position, d.Ls);
            ch.intensite = std::make_unique<widgets::Curseur>(cd.intensite, l.intensite, d.Ls);
        } else {
            // With no position slider beside it, the intensity takes the middle column. The empty
            // position pointer is what later marks the load as spread.
            ch.intensite = std::make_unique<widgets::Curseur>(cd.intensite, l.intensite_seule, d.Ls);
        }
        charges.push_back(std::move(ch));
    }
    // Places sliders for every shape, not just the chosen one. Some share a place, such as the
    // height and the diameter in the cantilever's layout, because they belong to different shapes.
    for (const auto& [cle, pos] : d.sliders_poutre) section.slider(cle).pos = pos;
    // The layout must offer at least as many places as the section has shape buttons: it gives
    // four for the two-support page and five for the cantilever.
    for (std::size_t i = 0; i < section.boutons_section.size(); ++i) {
        section.boutons_section[i]->pos = d.boutons_section[i];
        section.boutons_section[i]->taille = {d.cote_bouton, d.cote_bouton};
    }
    // The two-support layout leaves its material places empty, so the second bound ends this loop
    // at once there.
    for (std::size_t i = 0; i < section.boutons_materiau.size() && i < d.boutons_materiau.size(); ++i) {
        section.boutons_materiau[i]->pos = d.boutons_materiau[i];
        section.boutons_materiau[i]->taille = d.taille_materiau;
    }
    if (_console()) {
        using mechanics::IdForme;
        images_igz_[IdForme::RectPlein] = widgets::load_illustration("Igz_cube_plein.png");
        images_igz_[IdForme::RectCreux] = widgets::load_illustration("Igz_cube_creux.png");
        images_igz_[IdForme::I] = widgets::load_illustration("Igz_I.png");
        images_igz_[IdForme::CerclePlein] = widgets::load_illustration("Igz_rond_plein.png");
        images_igz_[IdForme::CercleCreux] = widgets::load_illustration("Igz_rond_creux.png");
    }
    // These are plain pointers to sliders owned by the loads. Moving a load into the vector moves
    // only its owning pointer, so the slider's address stays valid; replacing a slider later would
    // leave the link below pointing at nothing.
    std::vector<widgets::Curseur*> suivent = _positions();
    if (!description.appuis_reglables.empty()) {
        choix_appuis = std::make_unique<ChoixAppuis>(description.appuis_reglables);
        for (std::size_t k = 0; k < choix_appuis->reglages.size(); ++k) {
            ChoixAppuis::Reglage& r = *choix_appuis->reglages[k];
            const LigneAppui& l = d.lignes_appuis[k];
            for (std::size_t i = 0; i < r.boutons.size(); ++i) {
                r.boutons[i]->pos = l.boutons[i];
                r.boutons[i]->taille = {l.cote_bouton, l.cote_bouton};
            }
            r.position->pos = l.position;
            r.position->largeur = l.largeur;
            // The starting positions are written for a length of 1000, so they are scaled to the
            // actual one: with a length of 2000, a support at 400 starts at 800.
            r.position->valeur *= slider_longueur().valeur / 1000;
            suivent.push_back(r.position.get());
        }
    }
    // A Ctrl-drag of the length carries the loads and the supports along.
    lien_longueur = std::make_unique<widgets::LienProportionnel>(slider_longueur(), suivent);
    // Comes last because it reads the loads, the supports and the section placed above.
    update();
}

// Gives the supports as set, before any merging, for a beam of length L. Fixed supports are stored
// as fractions of the length and lettered by their order: the second one, at 0.5 on a beam of
// 2000, stands at 1000 and is called B.
std::vector<ScenePoutre::AppuiPose> ScenePoutre::_appuis(double L) const {
    std::vector<AppuiPose> v;
    if (!choix_appuis) {
        for (std::size_t i = 0; i < description_.appuis.size(); ++i)
            v.push_back({description_.appuis[i].type, description_.appuis[i].place * L, std::string(1, char('A' + i))});
        return v;
    }
    // Only the supports the choice reports as active count here. The displayed position is capped
    // at L, so a support cannot stand beyond the beam's end.
    for (const ChoixAppuis::Reglage* r : choix_appuis->actifs())
        v.push_back({r->type(), std::min(r->position->valeur_affichee(), L), r->lettre});
    return v;
}

// Records the kind of each adjustable support, switched-off ones included, in the order of the
// settings. Without adjustable supports the list is empty. _ecrire_choix relies on the same order
// to put the kinds back.
std::vector<int> ScenePoutre::_lire_choix() const {
    std::vector<int> v;
    if (choix_appuis)
        for (const auto& r : choix_appuis->reglages) v.push_back(int(r->type()));
    return v;
}

// Puts back what _lire_choix gave. Surplus entries are ignored, and a number that matches no known
// kind leaves that support as it is. The numbers are the enumeration's values, not places in
// TYPES.
void ScenePoutre::_ecrire_choix(const std::vector<int>& choix) {
    if (!choix_appuis) return;
    for (std::size_t k = 0; k < choix.size() && k < choix_appuis->reglages.size(); ++k)
        for (const mechanics::TypeAppui t : ChoixAppuis::TYPES)
            if (int(t) == choix[k]) choix_appuis->reglages[k]->choisir(t);
}

namespace {
// Runs before the delegated constructor, so a context without a description ends in an exception
// and not in a null dereference.
const DescriptionCas& cas_de(const Contexte& c) {
    if (!c.cas) throw std::logic_error("cas de charge sans description");
    return *c.cas;
}
}  // namespace

ScenePoutre::ScenePoutre(const Contexte& c) : ScenePoutre(c, cas_de(c)) {}

// Switched-off loads are included, so their positions also follow the length and are in proportion
// when the load comes back.
std::vector<widgets::Curseur*> ScenePoutre::_positions() const {
    std::vector<widgets::Curseur*> v;
    for (const Charge& c : charges)
        if (c.position) v.push_back(c.position.get());
    return v;
}

// The sliders that can take an event now: those of switched-off loads are left out. The list is
// built anew at each call, so it must be asked for after the toggles and buttons have acted. A
// spread load adds its intensity alone.
std::vector<widgets::Curseur*> ScenePoutre::_sliders() const {
    std::vector<widgets::Curseur*> v;
    if (longueur) v.push_back(longueur.get());
    for (const Charge& c : charges) {
        if (!c.actif) continue;
        if (c.position) v.push_back(c.position.get());
        v.push_back(c.intensite.get());
    }
    for (widgets::Curseur* s : section._sliders_actifs()) v.push_back(s);
    if (choix_appuis)
        for (widgets::Curseur* s : choix_appuis->curseurs(true)) v.push_back(s);
    return v;
}

// Unlike _sliders, this ignores the toggles and the chosen shape: hidden and greyed sliders are
// listed too.
std::vector<widgets::Curseur*> ScenePoutre::_tous_curseurs() const {
    std::vector<widgets::Curseur*> v;
    if (longueur) v.push_back(longueur.get());
    for (const Charge& c : charges) {
        if (c.position) v.push_back(c.position.get());
        v.push_back(c.intensite.get());
    }
    for (const auto& [cle, s] : section._tous_sliders_section) v.push_back(s.get());
    if (choix_appuis)
        for (widgets::Curseur* s : choix_appuis->curseurs(false)) v.push_back(s);
    return v;
}

// Lists the loads' toggles, the option, the reactions, then the supports' and the detail's. The
// pointers lead into the scene's own fields and into the vector of loads, so they hold only while
// that vector is not resized.
std::vector<bool*> ScenePoutre::_interrupteurs() {
    std::vector<bool*> v;
    for (std::size_t i = 0; i < charges.size(); ++i)
        if (description_.charges[i].interrupteur) v.push_back(&charges[i].actif);
    v.push_back(&option_actif);
    v.push_back(&reactions_actif);
    if (choix_appuis) {
        for (const auto& r : choix_appuis->reglages)
            if (r->interrupteur) v.push_back(&r->actif);
        v.push_back(&detail_actif);
    }
    return v;
}

// The list depends on the current state: switching a load or a support changes which targets
// exist, so a list taken earlier no longer matches.
std::vector<widgets::Cible> ScenePoutre::_cibles_scene() {
    const DispositionPoutre& d = disposition;
    // Row by row: the cantilever's length, each load's toggle before its
    // sliders (greyed ones left out), the display toggles, then the section:
    // the beam panel's sliders before its shapes, or the cantilever's shapes
    // before the sliders and materials of the panel at their right.
    std::vector<widgets::Cible> c;
    if (longueur) c.push_back(cible(*longueur, {lien_longueur.get()}));
    if (choix_appuis) {
        // Each support's toggle, kinds and place, then the detail's toggle.
        for (std::size_t k = 0; k < choix_appuis->reglages.size(); ++k) {
            ChoixAppuis::Reglage& r = *choix_appuis->reglages[k];
            const LigneAppui& l = d.lignes_appuis[k];
            // The composed name must also stand in NOMS_COMPOSES: a fourth support, lettered D,
            // would need its entries there.
            const std::string appui = "Appui " + r.lettre;
            if (r.interrupteur) {
                c.push_back(cible(r.actif, l.interrupteur, l.titre, r.lettre.c_str(), _font_titre));
                c.back().nom = appui;
            }
            // The toggle above stays listed for a support that is off, otherwise it could not be
            // switched on again from this list.
            if (!r.actif) continue;
            for (const auto& b : r.boutons) c.push_back(cible(*b, {}, appui));
            c.push_back(cible(*r.position));
            c.back().nom = appui + " — " + r.position->nom;
        }
        if (description_.titre_detail)
            c.push_back(cible(detail_actif, d.rect_detail, d.titre_detail, description_.titre_detail, _font_titre));
    }
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const ChargeDecrite& cd = description_.charges[i];
        Charge& ch = charges[i];
        if (cd.interrupteur)
            c.push_back(cible(ch.actif, d.lignes[i].interrupteur, d.lignes[i].titre, cd.titre, _font_titre));
        if (!ch.actif) continue;
        // An overlay names the load with its slider ("Effort 1 — Intensité").
        const auto de_la_charge = [&](widgets::Curseur& s) {
            c.push_back(cible(s));
            if (cd.titre) c.back().nom = std::string(cd.titre) + " — " + s.nom;
        };
        if (ch.position) de_la_charge(*ch.position);
        de_la_charge(*ch.intensite);
    }
    c.push_back(cible(reactions_actif, d.rect_toggle_reactions, d.titre_reactions, TITRE_REACTIONS, _font_titre));
    if (description_.titre_option)
        c.push_back(cible(option_actif, d.rect_option, d.titre_option, description_.titre_option, _font_titre));
    // The shapes by their names, the materials under theirs.
    const auto formes = [&] {
        // One index serves both lists, so the buttons and section.formes must keep the same order.
        for (std::size_t i = 0; i < section.boutons_section.size(); ++i) {
            c.push_back(cible(*section.boutons_section[i], {}, N_("Section")));
            const widgets::Bouton* b = section.boutons_section[i].get();
            const char* nom = SectionControls::nom_forme(section.formes[i]);
            // The function reads the button when it is called, not now, so it follows later
            // choices. It keeps the button's address by value because b and nom end with this turn
            // of the loop.
            c.back().etat = [b, nom] {
                return b->actif ? core::trf("{} (choisie)", {core::tr(nom)}) : std::string(nom);
            };
        }
    };
    if (_console()) formes();
    for (widgets::Curseur* s : section.sliders_en_lecture()) {
        std::vector<widgets::LienProportionnel*> liens = section.liens_de(*s);
        // The length also drives the positions, so its target carries that link beside the
        // section's own. A scene with its own length slider has already listed it at the top with
        // the same link.
        if (s == &slider_longueur()) liens.push_back(lien_longueur.get());
        c.push_back(cible(*s, std::move(liens)));
    }
    if (!_console()) formes();
    for (const auto& b : section.boutons_materiau) c.push_back(cible(*b, {}, N_("Matériau")));
    return c;
}

// Each entry has a name and one way to act on it: a slider, a toggle, or a list of choices with a
// function reading the current index and one setting it. Switched-off loads and supports are
// listed as well, unlike in _cibles_scene.
std::vector<SceneCasCharge::ReglageNomme> ScenePoutre::_reglages_nommes() {
    // The section's shape and material and the supports' kinds first: the
    // sliders' bounds follow them; the length before the positions.
    std::vector<ReglageNomme> r;
    std::vector<std::string> formes;
    for (const mechanics::IdForme f : section.formes) formes.push_back(SectionControls::nom_forme(f));
    // The index is a place in section.formes, from which the names were drawn, so names, reader
    // and writer agree by construction.
    r.push_back({"Section", nullptr, nullptr, formes,
                 [this] {
                     const auto i = std::find(section.formes.begin(), section.formes.end(), section.forme());
                     return int(i - section.formes.begin());
                 },
                 [this](int i) { section.choisir(section.formes[std::size_t(i)]); }});
    if (section.materiau()) {
        std::vector<std::string> materiaux;
        for (const mechanics::DescriptionMateriau& m : mechanics::materiaux()) materiaux.push_back(m.nom);
        // The reader takes the material's enumeration value as its index while the writer looks
        // the identifier up in the table, so the enumeration must follow the table's order.
        r.push_back({"Matériau", nullptr, nullptr, materiaux, [this] { return int(*section.materiau()); },
                     [this](int i) { section.choisir(mechanics::materiaux()[std::size_t(i)].id); }});
    }
    if (choix_appuis)
        for (const auto& a : choix_appuis->reglages) {
            const std::string appui = "Appui " + a->lettre;
            if (a->interrupteur) r.push_back({appui, nullptr, &a->actif});
            std::vector<std::string> types;
            for (const auto& b : a->boutons) types.push_back(b->nom);
            // The functions outlive this loop, so they keep the address of the setting itself,
            // which stays put as long as choix_appuis owns it.
            ChoixAppuis::Reglage* p = a.get();
            r.push_back({appui + " — type", nullptr, nullptr, types,
                         [p] {
                             const auto* t = std::find(std::begin(ChoixAppuis::TYPES), std::end(ChoixAppuis::TYPES), p->type());
                             return int(t - std::begin(ChoixAppuis::TYPES));
                         },
                         [p](int i) { p->choisir(ChoixAppuis::TYPES[i]); }});
        }
    r.push_back({slider_longueur().nom, &slider_longueur()});
    // The length has its entry already, ahead of the positions that depend on it, so it is skipped
    // here to avoid listing it twice. The suffix tells the round tube's thickness from the slider
    // under the other thickness key.
    for (const auto& [cle, s] : section._tous_sliders_section)
        if (s.get() != &slider_longueur())
            r.push_back({cle == "epaisseur_cercle" ? s->nom + " (tube)" : s->nom, s.get()});
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const ChargeDecrite& cd = description_.charges[i];
        // A load without a title adds no prefix, so its settings bear the sliders' names alone.
        const std::string avant = cd.titre ? std::string(cd.titre) + " — " : "";
        if (cd.interrupteur) r.push_back({cd.titre, nullptr, &charges[i].actif});
        if (charges[i].position) r.push_back({avant + charges[i].position->nom, charges[i].position.get()});
        r.push_back({avant + charges[i].intensite->nom, charges[i].intensite.get()});
    }
    if (choix_appuis)
        for (const auto& a : choix_appuis->reglages) r.push_back({"Appui " + a->lettre + " — " + a->position->nom, a->position.get()});
    r.push_back({TITRE_REACTIONS, nullptr, &reactions_actif});
    if (description_.titre_option) r.push_back({description_.titre_option, nullptr, &option_actif});
    if (description_.titre_detail) r.push_back({description_.titre_detail, nullptr, &detail_actif});
    return r;
}

// Passes one event down in a fixed order: menu, toggles, buttons, sliders, then the links between
// sliders. It changes the controls only; the beam is recomputed by update.
void ScenePoutre::handle_event(const SDL_Event& e) {
    menu.handle_event(e);
    // The toggles first: a press that switches a load on reaches its sliders.
    const DispositionPoutre& d = disposition;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const ChargeDecrite& cd = description_.charges[i];
        if (cd.interrupteur && _presse_sur(e, d.lignes[i].interrupteur, d.lignes[i].titre, cd.titre))
            charges[i].actif = !charges[i].actif;
    }
    if (_presse_sur(e, d.rect_toggle_reactions, d.titre_reactions, TITRE_REACTIONS)) reactions_actif = !reactions_actif;
    // The comparison and the loads' own detail exclude each other.
    if (description_.titre_option && _presse_sur(e, d.rect_option, d.titre_option, description_.titre_option)) {
        // Switching the comparison on turns the detail off, but switching it off does not bring
        // the detail back.
        option_actif = !option_actif;
        if (option_actif) detail_actif = false;
    }
    if (choix_appuis) {
        for (std::size_t k = 0; k < choix_appuis->reglages.size(); ++k) {
            ChoixAppuis::Reglage& r = *choix_appuis->reglages[k];
            const LigneAppui& l = d.lignes_appuis[k];
            if (r.interrupteur && _presse_sur(e, l.interrupteur, l.titre, r.lettre.c_str())) r.actif = !r.actif;
        }
        if (description_.titre_detail && _presse_sur(e, d.rect_detail, d.titre_detail, description_.titre_detail)) {
            detail_actif = !detail_actif;
            if (detail_actif) option_actif = false;
        }
        choix_appuis->handle_boutons(e);
    }
    // The buttons before the sliders: a new shape's sliders take the event that chose it.
    section.handle_boutons(e);
    // _sliders is called here and not earlier, so that it already reflects the toggles and the
    // shape changed by this event.
    _distribuer(_sliders(), e);
    // Last, so that they see the drags this very event started.
    lien_longueur->handle_event(e);
    section.handle_ratio_dimensions(e);
}

// Turns the controls into the model's input: the length, the section's properties, the supports,
// the compared beam and the loads. update calls it first, since all the results rest on this
// record.
void ScenePoutre::_remplir_params() {
    // The bounds first (thickness caps, positions within the beam), then
    // the record from the bounded values, then the loads from the record.
    section.appliquer(params.dims);
    _suivre_longueur(_positions(), slider_longueur().valeur);
    Params& p = params;
    // The length never falls under 1, which keeps the division by the length below defined even
    // for a slider at zero.
    p.L = std::max(slider_longueur().valeur_affichee(), 1.0);
    if (choix_appuis) choix_appuis->borner(p.L);
    // handle_event keeps the two apart for clicks, but the toggles can also be set through the
    // pointers handed out above. If both are on, the detail wins.
    if (detail_actif && option_actif) option_actif = false;
    const mechanics::ProprietesSection ps = mechanics::proprietes(section.forme(), p.dims);
    p.Igz = ps.Igz;
    p.A = ps.A;
    // A section that offers no choice of material is computed in steel.
    p.materiau = mechanics::materiau(section.materiau().value_or(mechanics::IdMateriau::Acier)).proprietes;
    // Supports that meet act as one: the model gets them merged.
    p.appuis = _appuis(p.L);
    // The model takes the merged supports, while p.appuis keeps them separate, since update draws
    // and counts them from there.
    std::vector<mechanics::Appui> poses;
    for (const AppuiPose& a : p.appuis) poses.push_back({a.type, a.x});
    // The second term is the bending stiffness: a modulus of 210000 MPa with a second moment of
    // 10000 mm⁴ gives 2.1e9 N·mm².
    p.poutre = {p.L, p.materiau.E * p.Igz, fusionner(poses, p.modele)};
    p.poutre_comparee = {};
    // The compared beam has the same length and stiffness and differs only by its supports: either
    // hinges at the merged supports' places, or the description's own supports at fractions of the
    // length. Without a comparison it stays empty from the reset above.
    if (const std::optional<ComparaisonDecrite>& c = description_.comparaison) {
        p.poutre_comparee = {p.L, p.materiau.E * p.Igz, {}};
        if (c->en_rotules)
            for (mechanics::Appui a : p.poutre.appuis) p.poutre_comparee.appuis.push_back({mechanics::TypeAppui::Rotule, a.x});
        else
            for (const AppuiDecrit& a : c->appuis) p.poutre_comparee.appuis.push_back({a.type, a.place * p.L});
    }
    // One part per load at the same index, left empty for a load that is off, so parts and charges
    // can be read side by side.
    p.parts.assign(charges.size(), {});
    p.total = {};
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const Charge& c = charges[i];
        if (!c.actif) continue;
        mechanics::Charges& part = p.parts[i];
        // A spread load's slider gives its resultant, which is divided by the length: 1000 over a
        // beam of 2000 makes 0.5 per unit of length from end to end.
        if (c.position)
            part.forces.push_back({std::min(c.position->valeur_affichee(), p.L), c.intensite->valeur_affichee()});
        else
            part.uniformes.push_back({0, p.L, c.intensite->valeur_affichee() / p.L});
        p.total.forces.insert(p.total.forces.end(), part.forces.begin(), part.forces.end());
        p.total.uniformes.insert(p.total.uniformes.end(), part.uniformes.begin(), part.uniformes.end());
    }
}

// Recomputes everything from the controls: the record, the solution, the drawing's scale, then the
// labels. The results are gathered in a local record and stored in one move; the label steps after
// that read the stored one, so their order matters.
void ScenePoutre::update() {
    _remplir_params();
    // A switched-off load's sliders are greyed.
    const std::optional<Couleur> gris(C_GRISE);
    for (Charge& c : charges) {
        const std::optional<Couleur> teinte = c.actif ? std::nullopt : gris;
        if (c.position) c.position->color = teinte;
        c.intensite->color = teinte;
    }
    Resultats r;
    // Each load's share of its slider's maximum, 250 out of 1000 giving 0.25. A load that is off
    // counts as 0, and so does one whose maximum is not positive, which avoids a division by zero.
    for (const Charge& c : charges)
        r.parts_intensite.push_back(c.actif && c.intensite->val_max > 0 ? c.intensite->valeur / c.intensite->val_max : 0);
    _calculer(r);
    // Square millimetres times millimetres, over 1e9, make cubic metres: 500 mm² over 2000 mm is
    // 0.001 m³, or 7.85 kg at 7850 kg/m³.
    r.masse = params.A * params.L / 1e9 * params.materiau.rho;
    const Repere rep = _repere_deforme();
    // A beam drawn short bends no deeper than half its drawn length.
    double f = std::abs(r.fleche);
    // Both beams are drawn at one scale, so the larger deflection sets the limit.
    if (r.comparaison) f = std::max(f, std::abs(r.comparaison->fleche));
    // A deflection f is drawn A × f / scale high. With A at 100, f at 3 and P at 200, the scale
    // must be at least 3, which draws 100, half the length. The scale is only ever raised here.
    if (f > 0) r.echelle_deformee = std::max(r.echelle_deformee, 2 * rep.A * f / rep.P);
    // The vertical scale over the horizontal one: with A at 100 for a scale of 5 and a length of
    // 1000 drawn over 500, that is 20 against 0.5, so the shape is amplified 40 times. It must
    // follow the correction of the scale above.
    r.amplification = rep.A * params.L / (r.echelle_deformee * rep.P);
    r.echelle = _etiquette_amplification(disposition.rect_graphe_deforme, r.amplification);
    if (choix_appuis) {
        // Counted on the supports as set: a roller on a clamp's place adds one.
        std::vector<mechanics::Appui> poses;
        for (const AppuiPose& a : params.appuis) poses.push_back({a.type, a.x});
        r.degre = degre_hyperstatique(poses, r.solution.stable());
    }
    r.avertissements = _avertissements(r);
    if (choix_appuis) {
        // With adjustable supports the first warning is the degree's, so _avertissements must put
        // it there and never return an empty list. It is copied out before being erased.
        r.etiquette_degre = r.avertissements.front();
        r.avertissements.erase(r.avertissements.begin());
    }
    r.fleches = _fleches(r);
    const double axe = _axe_ecran();
    // The last argument is true for a support at the beam's far end; positions are capped at the
    // length, so that end is reached by equality.
    for (const AppuiPose& a : params.appuis)
        r.appuis.push_back(images_appuis_.placer(a.type, _x_ecran(a.x), axe, a.x >= params.L));
    // From here on r is spent: anything added below must read or write resultats.
    resultats = std::move(r);
    // What depends on the results placed: the reactions' labels, the readout.
    // The reactions' labels stand by their supports first; the loads' then
    // take what is left near their arrows.
    const Encombrement deja = _encombrement(resultats);
    resultats.dessin_reactions = _dessin_reactions(resultats, deja);
    resultats.etiquettes_charges = _etiquettes_charges(resultats, deja);
    _placer_diagrammes(resultats);
    // A mechanism gets no readout. The field is then empty, since the record was new, and
    // _zones_calculees adds no zone for it.
    if (!_mecanisme()) resultats.lecture = _lecture(deja);
}

// Gathers the labels of the last update. The degree's label is added by itself because update took
// it out of the warnings.
std::vector<Etiquette> ScenePoutre::etiquettes() const {
    std::vector<Etiquette> e = resultats.ty.etiquettes;
    e.insert(e.end(), resultats.mfz.etiquettes.begin(), resultats.mfz.etiquettes.end());
    e.push_back(resultats.echelle);
    e.insert(e.end(), resultats.avertissements.begin(), resultats.avertissements.end());
    if (resultats.etiquette_degre) e.push_back(*resultats.etiquette_degre);
    e.insert(e.end(), resultats.etiquettes_charges.begin(), resultats.etiquettes_charges.end());
    e.insert(e.end(), resultats.dessin_reactions.etiquettes.begin(), resultats.dessin_reactions.etiquettes.end());
    return e;
}

std::vector<gfx::Rect> ScenePoutre::_zones_calculees() const {
    std::vector<gfx::Rect> z = SceneCasCharge::_zones_calculees();
    if (_console()) {
        // The section's figures, left-aligned: a long one may pass the block's right.
        const gfx::Rect& Q = disposition.rect_moment_quad;
        // The block is stretched to the window's right edge: in a window 1600 wide, one starting
        // at 1200 becomes 400 wide, whatever its own width.
        z.push_back(gfx::Rect(Q.x, Q.y, core::settings().FENETRE_LARGEUR - Q.x, Q.h));
    }
    // The readout's guides and box move with the results, so their places are taken from the last
    // update and not from the layout.
    if (const std::optional<Lecture>& l = resultats.lecture) {
        z.insert(z.end(), l->guides.begin(), l->guides.end());
        z.push_back(l->boite);
    }
    return z;
}

// Pairs rectangles with a text built from what they show. A support button's text is two digits,
// chosen then hovered: "10" is a chosen button without the pointer on it. Both of the button's
// rectangles are given.
std::vector<SceneCasCharge::Morceau> ScenePoutre::_morceaux_textes() const {
    std::vector<Morceau> m;
    if (!_console()) m.push_back({{disposition.rect_igz_pos}, _texte_igz()});
    // The legend: its names (a presentation's give the compared beam's
    // values) and its remark read the results.
    if (_legende_visible()) {
        const Legende l = _legende();
        std::string vue = l.remarque;
        // The separator keeps neighbouring names apart: without it, "a" then "bc" would read the
        // same as "ab" then "c".
        for (const auto& e : l.entrees) vue += '/' + e.nom;
        m.push_back({{_rect_legende()}, vue});
    }
    // The supports' kind buttons, switched-off ones' too: their look is
    // their state and the pointer over them.
    if (choix_appuis)
        for (const auto& r : choix_appuis->reglages)
            for (const auto& b : r->boutons)
                m.push_back({{b->_rect(), b->_rect(true)}, std::string(1, char('0' + b->actif)) + char('0' + b->_est_survole())});
    return m;
}

}  // namespace scenes
