// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/poutre/choix_appuis.h"

#include <algorithm>

#include "core/config.h"
#include "core/langue.h"

namespace scenes {

using mechanics::TypeAppui;

namespace {

// Each kind's button, in TYPES' order: its name and its picture.
struct Bouton {
    const char* nom;
    const char* image;
};
// The constructor pairs BOUTONS[i] with TYPES[i] by index alone, and type() reads the active
// button's index back through TYPES, so the two tables can only be reordered together.
constexpr Bouton BOUTONS[3] = {{N_("encastrement"), "choix_encastrement.png"},
                               {N_("rotule"), "choix_rotule.png"},
                               {N_("appui simple"), "choix_appui_simple.png"}};

// Clamp over pin over roller.
int force(TypeAppui t) { return t == TypeAppui::Encastrement ? 2 : t == TypeAppui::Rotule ? 1 : 0; }

}  // namespace

// The first active button decides; with none active the support reads as a roller.
TypeAppui ChoixAppuis::Reglage::type() const {
    for (std::size_t i = 0; i < boutons.size(); ++i)
        if (boutons[i]->actif) return TYPES[i];
    return TypeAppui::AppuiSimple;
}

void ChoixAppuis::Reglage::choisir(TypeAppui t) {
    for (std::size_t i = 0; i < boutons.size(); ++i)
        if (TYPES[i] == t) boutons[i]->_activer();
}

// The sliders start on a 0 to 1000 scale until borner() gives them the beam's length. A pin placed
// at 1 starts at 1000, the end of that scale, so the first borner() carries it to the beam's real
// end; one placed at 0.5 starts at 500.
ChoixAppuis::ChoixAppuis(const std::vector<DescriptionCas::AppuiReglable>& depart) {
    for (std::size_t k = 0; k < depart.size(); ++k) {
        auto r = std::make_unique<Reglage>();
        r->lettre = std::string(1, char('A' + k));
        for (std::size_t i = 0; i < 3; ++i)
            r->boutons.push_back(std::make_unique<widgets::Bouton>(
                BOUTONS[i].nom, gfx::PointF{0, 0}, gfx::PointF{0, 0}, r->groupe,
                core::resource_path(std::string("./Logo_illustrations/") + BOUTONS[i].image), TYPES[i] == depart[k].type));
        r->position = std::make_unique<widgets::Curseur>(
            widgets::DescriptionCurseur{N_("Position"), 0, 1000, depart[k].place * 1000, depart[k].place, "mm"},
            gfx::PointF{0, 0}, 100);
        r->interrupteur = depart[k].interrupteur;
        r->actif = !depart[k].interrupteur;
        // actifs() and curseurs() hand out raw pointers into these settings, good only while the
        // entries stay in the list.
        reglages.push_back(std::move(r));
    }
}

void ChoixAppuis::borner(double L) {
    for (const auto& r : reglages) {
        widgets::Curseur& p = *r->position;
        // A support at the beam's end stays at its end as the beam grows.
        const bool au_bout = p.valeur >= p.val_max;
        // The end test above needs the old bound, so it comes before this. When L goes from 1000
        // to 1500, a roller at 1000 moves to 1500 and one at 600 stays at 600.
        p.val_max = L;
        p.valeur = au_bout ? L : std::clamp(p.valeur, 0.0, L);
        // A clamp holds an end of the beam, the nearer one.
        if (r->type() == TypeAppui::Encastrement) p.valeur = p.valeur < L / 2 ? 0 : L;
    }
}

std::vector<const ChoixAppuis::Reglage*> ChoixAppuis::actifs() const {
    std::vector<const Reglage*> v;
    for (const auto& r : reglages)
        if (r->actif) v.push_back(r.get());
    return v;
}

void ChoixAppuis::handle_boutons(const SDL_Event& e) {
    for (const auto& r : reglages)
        if (r->actif)
            for (const auto& b : r->boutons) b->handle_event(e);
}

std::vector<widgets::Curseur*> ChoixAppuis::curseurs(bool actifs_seuls) const {
    std::vector<widgets::Curseur*> v;
    for (const auto& r : reglages)
        if (!actifs_seuls || r->actif) v.push_back(r->position.get());
    return v;
}

// Each entry counts, so the supports must be merged first: two pins at one abscissa would add 2
// unknowns where fusionner() leaves 1. A clamp and a roller give 2 + 1 - 2 = 1.
int degre_hyperstatique(const std::vector<mechanics::Appui>& appuis, bool stable) {
    if (!stable) return -1;
    int inconnues = 0;
    for (const mechanics::Appui& a : appuis) inconnues += a.type == TypeAppui::Encastrement ? 2 : 1;
    return inconnues - 2;
}

std::string texte_degre(int degre) {
    if (degre < 0) return N_("mécanisme : la poutre n'est pas retenue");
    if (degre == 0) return N_("isostatique");
    // A sentence with its number: translated as it is composed.
    return core::trf("hyperstatique de degré {}", {std::to_string(degre)});
}

// The merged list keeps the order of first appearance. A roller at 0, a clamp at 0 and a pin at
// 1000 give a clamp at 0 and a pin at 1000, with modele = {-1, 0, 1}. Between equal kinds the
// first one carries the reactions.
std::vector<mechanics::Appui> fusionner(const std::vector<mechanics::Appui>& appuis, std::vector<int>& modele) {
    std::vector<mechanics::Appui> v;
    modele.assign(appuis.size(), -1);
    std::vector<std::size_t> porteur;  // for each merged support, the support that carries it
    for (std::size_t i = 0; i < appuis.size(); ++i) {
        const auto meme = std::find_if(v.begin(), v.end(), [&](const mechanics::Appui& a) { return a.x == appuis[i].x; });
        if (meme == v.end()) {
            v.push_back(appuis[i]);
            porteur.push_back(i);
        } else if (force(appuis[i].type) > force(meme->type)) {
            meme->type = appuis[i].type;
            porteur[std::size_t(meme - v.begin())] = i;
        }
    }
    // Filled after the loop, since a stronger support met later can still take a carrier's place.
    for (std::size_t k = 0; k < porteur.size(); ++k) modele[porteur[k]] = int(k);
    return v;
}

}  // namespace scenes
